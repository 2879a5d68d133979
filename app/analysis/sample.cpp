/*
 * Turns the user's selection into a table of points and standardises it. gatherSample narrows the
 * source to one stretch of rows and copies those that pass into the sample, where rows and values
 * grow together so that one index serves both. standardise then overwrites that copy in place, so
 * the statistics have to be taken and reported first. Both break off through Report::refuse, which
 * throws, when the values cannot be analysed.
 */
#include "analysis/sample.h"

#include "base/rounding.h"
#include "base/text.h"
#include "data/logs.h"
#include "model/model.h"
#include "model/status.h"

#include <algorithm>
#include <cmath>

namespace bandscope {
namespace {

/// Anything lower is taken for a null of one kind or another.
constexpr double lowestValue = -900;
/// Up to here no sum of squares can overflow.
constexpr double highestValue = 1e100;

LogSet logsOf(DataSource source)
{
    switch (source) {
    case DataSource::raw: return rawLogs();
    case DataSource::calculated: return calculatedLogs();
    default: return workingLogs();
    }
}

bool isWithinDepths(const Selection& selection, const Table& source, std::size_t row)
{
    // The depth is narrowed because the limits are in single precision. A double 0.1 lies just
    // below the single-precision 0.1, so without this a row exactly at a minimum of 0.1 would be
    // left out.
    return selection.depths.contains(toSingle(source(row, selection.depthChannel)));
}

void findSpan(const Selection& selection, const Table& source, Sample& sample)
{
    // The two ends close in on a half-open stretch. If rows 2 to 5 of 8 are within the depths,
    // first stops at 2 and end at 6, which gives 4 rows. If none is, first reaches end, the second
    // loop does not run and the stretch is empty.
    std::size_t first = 0;
    std::size_t end = source.rows();
    while (first < end && !isWithinDepths(selection, source, first))
        ++first;
    while (first < end && !isWithinDepths(selection, source, end - 1))
        --end;
    sample.firstRow = first;
    sample.spanRows = end - first;
}

std::vector<double> sumsOver(const Sample& sample, const auto& term)
{
    // Sized by the variables, so the depth in the last column is never summed. The term is also
    // given the variable's index, which the second pass needs to look up the mean.
    std::vector<double> sums(sample.varCount());
    for (std::size_t point = 0; point < sample.size(); ++point) {
        for (std::size_t k = 0; k < sums.size(); ++k)
            sums[k] += term(sample.values(point, k), k);
    }
    return sums;
}

VariableStats statsOf(const Sample& sample)
{
    const auto count = static_cast<double>(sample.size());
    setStatus("Calculating averages");
    std::vector<double> means = sumsOver(sample, [](double value, std::size_t) { return value; });
    for (double& mean : means)
        mean /= count;

    setStatus("Calculating standard deviations");
    std::vector<double> deviations = sumsOver(
        sample, [&](double value, std::size_t k) { return (value - means[k]) * (value - means[k]); });
    // Dividing by count - 1 takes at least two points; one alone would give 0 / 0. The values 1, 2
    // and 3 have the mean 2 and squares that add up to 2, so their deviation is sqrt(2 / 2) = 1.
    for (double& deviation : deviations)
        deviation = std::sqrt(deviation / (count - 1));
    return {std::move(means), std::move(deviations)};
}

/// The deviation does not tell: the mean of equal values may be rounded to a different one.
bool isConstant(const Sample& sample, std::size_t variable)
{
    for (std::size_t point = 1; point < sample.size(); ++point) {
        if (sample.values(point, variable) != sample.values(0, variable))
            return false;
    }
    return true;
}

void reportStats(const Sample& sample, const VariableStats& stats, const Report& report)
{
    const std::string lineEnd = std::string("\t").append(crlf);
    report.addOutputText("Descriptive statistics of input logs" + endOfParagraph + tabbed(sample.varNames) +
                         lineEnd + "Average" + tabbed(stats.means, report.separators) + lineEnd + "Std dev" +
                         tabbed(stats.deviations, report.separators) + "\t" + endOfParagraph);
}

} // namespace

std::vector<std::string> channelNames(DataSource source)
{
    return logsOf(source).titles;
}

Sample gatherSample(const Selection& selection, const Report& report)
{
    setStatus("Preparing data");
    // One column more than there are channels, for the depth that goes last.
    Sample sample{.values = Table(0, selection.channels.size() + 1)};
    const std::vector<std::string> names = channelNames(selection.source);
    for (const std::size_t channel : selection.channels)
        sample.varNames.push_back(names.at(channel));
    const Table& source = logsOf(selection.source).rows;
    findSpan(selection, source, sample);
    sample.rows.reserve(sample.spanRows);
    sample.values.reserveRows(sample.spanRows);

    std::vector<double> point(sample.values.columns());
    // A view of the buffer without its depth. The buffer is refilled for each row and never
    // resized, so the view stays valid, and the checks below leave the depth out.
    const std::span variables = std::span(point).first(sample.varCount());
    for (std::size_t row = sample.firstRow; row < sample.firstRow + sample.spanRows; ++row) {
        std::ranges::transform(selection.channels, point.begin(),
                               [&](std::size_t channel) { return source(row, channel); });
        // A NaN fails the comparison too and is rejected like a null. This comes before the check
        // for size, so a huge value in a rejected row does not end the run.
        if (!isWithinDepths(selection, source, row) ||
            !std::ranges::all_of(variables, [](double value) { return value >= lowestValue; }))
            continue;
        if (std::ranges::max(variables) > highestValue)
            report.refuse("The data hold a value that is too large to be analysed.");
        point.back() = source(row, selection.depthChannel);
        sample.values.appendRow(point);
        sample.rows.push_back(row);
    }
    return sample;
}

void reportCounts(const Sample& sample, const Report& report)
{
    // Only rows inside the stretch count as rejected: a stretch of 40 rows with 38 points reports
    // 2, however many rows lie outside it.
    report.addOutputText(std::to_string(sample.size()) + " out of " + signedNumber(model.raw.rawLines()) +
                         " data points taken. " + signedNumber(sample.spanRows - sample.size()) +
                         " rejected." + endOfParagraph);
}

VariableStats standardise(Sample& sample, const Report& report)
{
    VariableStats stats = statsOf(sample);
    reportStats(sample, stats, report);
    for (std::size_t k = 0; k < sample.varCount(); ++k) {
        // The first test also catches values that differ by so little that their squares come to
        // 0, which would mean a division by zero below. Every variable is checked before any value
        // is changed.
        if (stats.deviations[k] == 0 || isConstant(sample, k))
            report.refuse('"' + sample.varNames[k] +
                          "\" is constant over this depth range and cannot be normalised.");
    }

    setStatus("Normalising vectors");
    for (std::size_t point = 0; point < sample.size(); ++point) {
        // With a mean of 2 and a deviation of 0.5, the value 3 becomes 2. The depth column keeps
        // its own unit.
        for (std::size_t k = 0; k < sample.varCount(); ++k)
            sample.values(point, k) = (sample.values(point, k) - stats.means[k]) / stats.deviations[k];
    }
    return stats;
}

} // namespace bandscope
