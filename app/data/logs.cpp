/*
 * Presents the raw, calculated and working data in one shape, and holds the checks on rows that go
 * with them. The rows and extremes in a set refer to the model, while the titles are copies.
 * Sorting is left to the model, and is asked for only after a pass has found a row out of order.
 */
#include "data/logs.h"

#include "base/number_text.h"
#include "base/rounding.h"
#include "model/model.h"
#include "model/replace.h"
#include "model/status.h"

namespace bandscope {

std::string valueText(double value)
{
    std::string text;
    appendFixed(text, value, valuePlaces);
    return text;
}

LogSet rawLogs()
{
    if (!model.raw.isLoaded())
        throw Refusal("No data have been loaded.  Please open a wireline or binary file first.");
    return {model.raw.rawData, model.raw.rawMinMax, model.raw.rawTitles};
}

LogSet calculatedLogs()
{
    if (!model.calc.isPerformed())
        throw Refusal("Calculations have not been performed!");
    return {model.calc.calcData, model.calc.calcMinMax, {calcNames.begin(), calcNames.end()}};
}

LogSet workingLogs()
{
    // Depth leads because it is column 0 of the working rows, ahead of the styled columns.
    std::vector<std::string> titles{"Depth"};
    for (const ColumnStyle& style : model.columnStyle)
        titles.push_back(style.columnTitle);
    return {model.plot.plotData, {}, std::move(titles)};
}

std::size_t rowStride(double frequency)
{
    // Copying to the extra track divides by the stride and steps by it, so it must not become 0.
    if (frequency < 1)
        throw Refusal("The frequency must be 1 or more.");
    return floored<std::uint32_t>(frequency);
}

Range depthExtent(const Table& rows, std::size_t depthChannel)
{
    // Starting from the first row, not from 0, keeps out a depth that no row has.
    Range extent{rows(0, depthChannel), rows(0, depthChannel)};
    for (std::size_t row = 1, count = rows.rows(); row < count; ++row)
        extent.include(rows(row, depthChannel));
    return extent;
}

bool isInDepthOrder(const Table& rows, std::size_t depthChannel)
{
    for (std::size_t row = 1, count = rows.rows(); row < count; ++row) {
        // Equal depths pass: 5, 5, 6 is in order, but 5, 6, 5 is not.
        if (rows(row, depthChannel) < rows(row - 1, depthChannel))
            return false;
    }
    return true;
}

void putRawRowsInDepthOrder(std::size_t depthChannel)
{
    if (isInDepthOrder(model.raw.rawData, depthChannel))
        return;
    notify("Depth data not sorted.  Sorting!");
    setStatus("Sorting data");
    sortRawRows(depthChannel);
}

} // namespace bandscope
