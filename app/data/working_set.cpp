/*
 * Builds the working data by sampling raw or calculated logs at a fixed stride and keeping the
 * rows whose depth and columns all lie within the filter's ranges. The raw route first puts the
 * raw rows in depth order; the calculated one first requires that the chosen channels are defined.
 * Either way the finished set goes to replaceWorkingData in one piece.
 */
#include "data/working_set.h"

#include "data/logs.h"
#include "model/model.h"
#include "model/replace.h"
#include "model/status.h"

#include <algorithm>

namespace bandscope {
namespace {

/// The rows at the foot of the logs that a build never looks at, in steps of its frequency.
constexpr std::size_t rawStepsLeftOut = 2;
constexpr std::size_t calculatedStepsLeftOut = 3;

/// Returns the stride of a filter that can be used.
std::size_t checkFilter(const RowFilter& filter)
{
    setStatus("Filtering data");
    requireUsableRanges(filter.ranges, filter.depths);
    return rowStride(filter.frequency);
}

WorkingSet filterRows(WorkingSource source, const LogSet& logs, std::size_t depthChannel,
                      const RowFilter& filter, std::size_t stride)
{
    WorkingSet set{.source = source, .ranges = filter.ranges};
    for (std::size_t column = 0; column < columnCount; ++column)
        set.titles[column] = logs.titles[filter.channels[column]];

    // With 1000 rows and a stride of 10 there are 100 steps. Raw logs are then read at rows 9, 19
    // and so on to 979, calculated ones to 969.
    const std::size_t steps = logs.rows.rows() / stride;
    const std::size_t leftOut = source == WorkingSource::raw ? rawStepsLeftOut : calculatedStepsLeftOut;
    set.rows.reserveRows(steps);
    // The sum avoids steps - leftOut, which would wrap round when there are fewer steps than that.
    for (std::size_t step = 1; step + leftOut <= steps; ++step) {
        const std::size_t row = step * stride - 1;
        std::array<double, PlotDataSet::width> values{logs.rows(row, depthChannel)};
        bool accepted = filter.depths.contains(values[0]);
        for (std::size_t column = 0; column < columnCount; ++column) {
            values[1 + column] = logs.rows(row, filter.channels[column]);
            accepted = accepted && filter.ranges[column].contains(values[1 + column]);
        }
        if (accepted) {
            set.rows.appendRow(values);
            // Pushed together with the values, so both lists keep the same length and order.
            set.rawRows.push_back(static_cast<std::int32_t>(row));
        }
    }
    return set;
}

} // namespace

void buildFromRawLogs(const RowFilter& filter, std::size_t depthChannel)
{
    const LogSet logs = rawLogs();
    // Done before the reordering, so a refused filter leaves the raw rows as they were.
    const std::size_t stride = checkFilter(filter);
    putRawRowsInDepthOrder(depthChannel);
    setStatus("Filtering data");
    replaceWorkingData(filterRows(WorkingSource::raw, logs, depthChannel, filter, stride));
}

void buildFromCalculatedLogs(const RowFilter& filter)
{
    const LogSet logs = calculatedLogs();
    const auto isDefined = [](std::size_t channel) { return model.calc.calcDefined[channel]; };
    if (!std::ranges::all_of(filter.channels, isDefined))
        throw Refusal("Not all these logs were defined using the last calculation step.", Icon::none);
    // Calculated logs have their depth in channel 0, so the caller has none to choose.
    replaceWorkingData(filterRows(WorkingSource::calculated, logs, 0, filter, checkFilter(filter)));
}

} // namespace bandscope
