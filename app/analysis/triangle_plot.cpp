/*
 * Draws the working rows as a triangle plot in a metafile. ternaryPosition turns three shares into
 * a place in a triangle of width and height 1, inUnits scales that and turns it upside down, and
 * the recorder takes the rounded outcome. Grid, outline and points are recorded in that order, so
 * that the points end up on top.
 */
#include "analysis/triangle_plot.h"

#include "model/model.h"
#include "model/status.h"

#include <numbers>

namespace bandscope {
namespace {

/// The picture is 10 cm square, and leaves a margin of a fifth of the triangle's width around it.
constexpr wmf::Unit extent = 5511;
constexpr float plotMin = -0.2f;
constexpr float plotMax = 1.2f;
// About 3936 units to the triangle's width, from 5511 / 1.4.
constexpr float scale = extent / (plotMax - plotMin);

using Shares = PerColumn<double>;

Point inUnits(const Shares& shares)
{
    const Point position = ternaryPosition(shares[0], shares[1], shares[2]);
    // The picture's y runs downwards, so the sign is turned. The bounds in plotTriangle do the
    // same, which is why their top comes from plotMax.
    return {scale * position.x, -scale * position.y};
}

void recordLine(MetafileRecorder& recorder, const Shares& from, const Shares& to)
{
    recorder.line(toUnits(inUnits(from)), toUnits(inUnits(to)));
}

void recordGrid(MetafileRecorder& recorder)
{
    constexpr double step = 0.1;
    constexpr int linesEachWay = 9;
    const auto pen = recorder.use(wmf::Pen{rgb(127, 127, 127)});
    // Takes the values 0.1 to 0.9. Each of the three lines holds one share at v while the other
    // two trade places along it.
    double v = 0;
    for (int line = 0; line < linesEachWay; ++line) {
        v += step;
        recordLine(recorder, {v, 0, 1 - v}, {v, 1 - v, 0});
        recordLine(recorder, {0, v, 1 - v}, {1 - v, v, 0});
        recordLine(recorder, {1 - v, 0, v}, {0, 1 - v, v});
    }
}

void recordOutline(MetafileRecorder& recorder)
{
    const auto pen = recorder.use(wmf::Pen{.width = 3});
    recordLine(recorder, {1, 0, 0}, {0, 1, 0});
    recordLine(recorder, {1, 0, 0}, {0, 0, 1});
    recordLine(recorder, {0, 1, 0}, {0, 0, 1});
}

void recordPoints(MetafileRecorder& recorder, Range depths, Colouring colouring)
{
    const auto pen = recorder.use(wmf::Pen{});
    for (std::size_t row = 0; row < model.plot.plotLines(); ++row) {
        if (!depths.contains(model.plot.depth(row)))
            continue;
        const auto brush = recorder.use(wmf::Brush{workingRowColour(row, colouring, depths)});
        recorder.ellipse(markerAround(inUnits(fractionsOfRow(row))));
    }
}

} // namespace

Point ternaryPosition(double a, double b, double c)
{
    // Three zeros have no proportions, so they get a fixed place on the middle line instead of a
    // division by zero.
    const double total = a + b + c;
    if (total == 0)
        return {0.5, 0.5 / std::numbers::sqrt2};
    a /= total;
    b /= total;
    c /= total;
    // At the top corner b and c are both 0, and c / (c + b) would be 0 / 0.
    const bool isAtTop = a == 1 || c + b == 0;
    // The shares 2, 0 and 2 become 0.5, 0 and 0.5. Then c / (c + b) is 1, x is 0.5 * 0.5 + 0.5 =
    // 0.75 and y is 0.5, halfway between the corners of a and c.
    return {isAtTop ? 0.5 : (c / (c + b) - 0.5) * (1 - a) + 0.5, a / (a + b + c)};
}

Metafile plotTriangle(Range depths, Colouring colouring)
{
    setStatus("Plotting Triangle metafile");
    const wmf::UnitBox bounds{wmf::toUnit(plotMin * scale), wmf::toUnit(plotMax * -scale),
                              wmf::toUnit(plotMax * scale), wmf::toUnit(plotMin * -scale)};
    MetafileRecorder recorder({bounds.left, bounds.top}, {extent, extent});
    recordGrid(recorder);
    recordOutline(recorder);
    recordPoints(recorder, depths, colouring);
    return finishPlot("LastTrgl.WMF", std::move(recorder), bounds);
}

} // namespace bandscope
