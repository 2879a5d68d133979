/*
 * Builds random working rows and extra points and writes them to the model, with column ranges and
 * a depth window to match. The extra points go through replaceExtraData; the rows go straight into
 * model.plot, whose isBuilt stays false and whose rawToPlot stays empty.
 */
#include "model/example_data.h"

#include "model/model.h"
#include "model/replace.h"

#include <chrono>
#include <cmath>
#include <random>
#include <utility>

namespace bandscope {
namespace {

constexpr std::size_t exampleRows = 1000;
constexpr int examplePoints = 20;
constexpr Range exampleRange{1, 255};

/// Uniform over 0 <= r < 1, in steps that single precision holds exactly.
double nextFraction(std::mt19937& generator)
{
    return static_cast<double>(generator() >> 8) / (1 << 24);
}

double reflectedIntoRange(double value)
{
    value = std::abs(value);
    if (value == 0)
        return exampleRange.min;
    // Mirrors about 255.5, so 256 becomes 255 and 258 becomes 253. The result stays in range only
    // for values up to 510, which limits how large a step may be.
    return value > exampleRange.max ? 2 * exampleRange.max + 1 - value : value;
}

} // namespace

void makeExampleData(int step)
{
    // The default seed gives the extra points the same values on each run; the clock seed further
    // down makes the walks differ.
    std::mt19937 generator;

    ExtraDataSet extra;
    for (int point = 1; point <= examplePoints; ++point)
        extra.extraData.appendRow({49.0 * point + 1, 0.99 * nextFraction(generator) + 0.01});
    replaceExtraData(std::move(extra));

    generator.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    PerColumn<double> walks;
    for (double& walk : walks)
        walk = std::floor(exampleRange.span() * nextFraction(generator)) + exampleRange.min;

    PlotDataSet plot;
    for (std::size_t row = 1; row <= exampleRows; ++row) {
        // With a step of 4 the move is a whole number from -4 to 3.
        for (double& walk : walks)
            walk = reflectedIntoRange(walk + std::floor(2 * step * nextFraction(generator)) - step);
        plot.plotData.appendRow({static_cast<double>(row), walks[0], walks[1], walks[2]});
    }
    plot.plotInterval = 1;
    plot.dataDepthMin = 1;
    plot.dataDepthMax = exampleRows;

    model.plot = std::move(plot);
    model.scales.columnRange.fill(exampleRange);
    model.depthAxis.printDepthMin = 0;
    model.depthAxis.printDepthMax = exampleRows;
}

} // namespace bandscope
