#pragma once

#include "base/table.h"

#include <functional>
#include <string>
#include <vector>

namespace bandscope {

enum class ViewedData { raw, calculated, working, extra };

/// A rectangle of cells, its last row and column included.
struct CellBlock {
    std::size_t firstRow = 0;
    std::size_t firstColumn = 0;
    std::size_t lastRow = 0;
    std::size_t lastColumn = 0;
};

/// The texts that the data viewer shows: a data set under its titles, thinned to at most 10000 rows.
class DataGrid {
public:
    /// Is told the percentage done, and answers whether to go on.
    using KeepFilling = std::function<bool(int percent)>;

    DataGrid() = default;
    /// It takes what it needs from the model before it first asks, so the model may change meanwhile.
    DataGrid(ViewedData data, const KeepFilling& keepFilling);

    bool isComplete() const { return isComplete_; }
    const std::vector<std::string>& titles() const { return titles_; }
    /// The grid of the working data has a row for each of theirs; those that thinning saves are empty.
    std::size_t rows() const { return rows_; }
    std::string_view cell(std::size_t row, std::size_t column) const;

    /// Tabs between the cells, and carriage returns between the rows.
    std::string clipboardText(const CellBlock& block) const;

private:
    std::vector<std::string> titles_;
    std::vector<std::string> cells_;
    std::size_t rows_ = 0;
    bool isComplete_ = false;
};

} // namespace bandscope
