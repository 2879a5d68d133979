/*
 * Simulates how uncertain rock properties spread the effective stress at each depth of a table.
 * The arguments and the table are checked before the report is started, then the rows are taken in
 * order and either sampled or noted as too low. The sample buffer, the deviates, the report and
 * the console are shared by all depths, so these must be handled one after another.
 */
#include "stressmc/monte_carlo.h"

#include "common/counts.h"
#include "common/failure.h"
#include "common/number_text.h"
#include "stressmc/depth_table.h"
#include "stressmc/report.h"
#include "stressmc/sampling.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <utility>

namespace bandscope::tools::stressmc {

namespace {

constexpr std::size_t argumentCount = 3;

// Progress stays on one line of the console, each text overwriting the one before.
const std::string clearLine = '\r' + std::string(53, ' ') + '\r';
// The 28 backspaces return to the start of "Producing effective stresses", and the blanks wipe
// what "Sorting" leaves of it. The two zeros at the end are the place where selectPercentiles puts
// later percentages.
const std::string sortingText =
    std::string(28, '\b') + "Sorting" + std::string(26, ' ') + std::string(20, '\b') + "\tP00";

/// What every depth of a run shares.
struct Run {
    // One buffer for the whole run, filled anew and then reordered at each depth.
    std::span<float> samples;
    float interval;
    const Report& report;
    Deviates& deviates;
    std::ostream& console;
};

// The check comes after the narrowing to float, so 1e-60 is refused because it becomes 0. Text
// that does not start with a number also gives 0, while text after a number is ignored.
float intervalOf(const std::string& argument)
{
    const auto interval = static_cast<float>(std::strtod(argument.c_str(), nullptr));
    if (!std::isfinite(interval) || interval <= 0)
        throw Failure("the interval must be a single-precision number above 0");
    return interval;
}

std::string rowLabel(std::size_t index, const DepthRow& row)
{
    return std::to_string(index + 1) + " - depth - " + fixedText(row.depth, 2);
}

Percentiles selectPercentiles(std::span<float> samples, std::ostream& console)
{
    console << sortingText << std::flush;
    Percentiles percentiles{};
    // The ranks ascend, so the samples that lie below one need not be searched for the next.
    std::size_t below = 0;
    for (std::size_t i = 0; i < percentiles.size(); ++i) {
        if (i > 0)
            console << "\b\b" << reportedPercents[i] << std::flush;
        const std::size_t rank = rankOf(reportedPercents[i], samples.size());
        // Ranks count from 1 and are made relative to the samples still searched. If the ranks are
        // 10 and 170, the first search covers everything, nine samples are then left out, and the
        // second looks for number 161 of the rest. This needs selectKth to leave the smaller
        // samples in front.
        percentiles[i] = selectKth(rank - below, samples.subspan(below));
        // One less than the rank, so that the sample just found stays in the search and an equal
        // rank after it becomes 1.
        below = rank - 1;
    }
    return percentiles;
}

DepthResult sampleDepth(const DepthRow& row, const Run& run)
{
    try {
        drawStresses(row, run.samples, run.deviates);
        // Members in braces are evaluated in order, so the percentiles have already reordered the
        // samples when the mean and the histogram are taken.
        return {.depth = row.depth,
                .percentiles = selectPercentiles(run.samples, run.console),
                .iterations = run.samples.size(),
                .actualStress = effectiveStress(row.meanRock(), row.bulkDensity().mean),
                .meanStress = meanOf(run.samples),
                .histogram = histogramOf(run.samples, run.interval)};
    } catch (const Failure& failure) {
        // The steps above do not name the depth in their messages, so it is put in front here.
        throw Failure("at depth " + fixedText(row.depth) + ' ' + failure.what());
    }
}

void runDepthMonteCarlo(std::size_t index, const DepthRow& row, const Run& run)
{
    run.console << clearLine << rowLabel(index, row) << "\tProducing effective stresses" << std::flush;
    run.report.add(sampleDepth(row, run));
}

void skipDepth(std::size_t index, const DepthRow& row, const Run& run)
{
    run.console << '\r' << rowLabel(index, row) << " .........  Effective stress too low     " << std::flush;
    run.report.addTooLow(row.depth);
}

void runDepths(const Matrix& table, const Run& run)
{
    for (std::size_t index = 0; index < table.rows(); ++index) {
        const DepthRow row = depthRowOf(table[index]);
        // A stress of exactly the reference value is skipped too. A skipped depth draws no random
        // numbers.
        if (row.stress > referenceStress)
            runDepthMonteCarlo(index, row, run);
        else
            skipDepth(index, row, run);
    }
}

} // namespace

void runMonteCarlo(const std::vector<std::string>& arguments, Random& random, std::ostream& console)
{
    if (arguments.size() != argumentCount)
        throw VerbatimFailure(
            "\n\nRubish! - please supply a file name, number of iterations and interval!\n");
    const std::string& baseName = arguments[0];
    const std::string inputPath = baseName + ".txt";
    console << "Status - Opening file " << inputPath << std::flush;

    NumberReader input = openDepthTable(inputPath);
    const float interval = intervalOf(arguments[2]);
    const std::size_t iterations = checkedCount(leadingWhole(arguments[1]), 1, "the number of iterations");
    const Matrix table = readDepthTable(std::move(input));
    Floats samples = allocFloats(iterations);

    // The constructor overwrites both output files, so whatever can refuse the run beforehand, the
    // allocation of the samples included, has to stay above this line.
    const Report report(baseName, interval);
    Deviates deviates(random);
    runDepths(table, {samples.values(), interval, report, deviates, console});
    report.finish();
    console << clearLine << "Done!\n" << std::flush;
}

} // namespace bandscope::tools::stressmc
