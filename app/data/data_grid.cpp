/*
 * Fills the viewer's grid within the constructor: it picks a data set, copies every so many of its
 * rows, and turns the copied values into one flat list of texts, row after row. Later lookups find
 * a cell in that list by its position, so each row must supply as many values as there are titles.
 * A refusal from the chosen set passes out of the constructor.
 */
#include "data/data_grid.h"

#include "data/logs.h"
#include "model/model.h"

namespace bandscope {
namespace {

constexpr std::size_t mostShownRows = 10000;
constexpr std::size_t rowsPerReport = 200;

LogSet logsOf(ViewedData data)
{
    switch (data) {
    case ViewedData::raw: return rawLogs();
    case ViewedData::calculated: return calculatedLogs();
    case ViewedData::working: return workingLogs();
    default: return {model.extra.extraData, {}, {"Depth", "Data"}};
    }
}

Table thinned(const Table& rows, std::size_t stride)
{
    Table kept(0, rows.columns());
    for (std::size_t row = 0; row < rows.rows(); row += stride)
        kept.appendRow(rows.row(row));
    return kept;
}

} // namespace

DataGrid::DataGrid(ViewedData data, const KeepFilling& keepFilling)
{
    const LogSet logs = logsOf(data);
    const std::size_t total = logs.rows.rows();
    // The stride is 1 up to 9999 rows; 25000 rows give 3, so 8334 are shown. An empty set also
    // gives 1, and the loop below then does not run, so it does not divide by a total of 0.
    const std::size_t stride = total / mostShownRows + 1;
    const Table shown = thinned(logs.rows, stride);
    titles_ = logs.titles;

    bool goesOn = true;
    for (; goesOn && rows_ < shown.rows(); ++rows_) {
        for (const double value : shown.row(rows_))
            cells_.push_back(valueText(value));
        if (rows_ % rowsPerReport == 0)
            goesOn = keepFilling(static_cast<int>(100 * (rows_ * stride + 1) / total));
    }
    isComplete_ = rows_ == shown.rows();
    // The rows past the filled ones get their empty texts from the bounds test in cell().
    if (data == ViewedData::working)
        rows_ = total;
}

std::string_view DataGrid::cell(std::size_t row, std::size_t column) const
{
    const std::size_t index = row * titles_.size() + column;
    return index < cells_.size() ? cells_[index] : std::string_view();
}

std::string DataGrid::clipboardText(const CellBlock& block) const
{
    std::string text;
    for (std::size_t row = block.firstRow; row <= block.lastRow; ++row) {
        for (std::size_t column = block.firstColumn; column <= block.lastColumn; ++column)
            text.append(cell(row, column)).push_back(column < block.lastColumn ? '\t' : '\r');
    }
    text.pop_back();
    return text;
}

} // namespace bandscope
