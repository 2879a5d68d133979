/*
 * Keeps a grid of doubles in a single vector and finds cells and rows by index arithmetic. The
 * column count is settled at construction, while the row count follows from the vector's size, so
 * appending a row needs no other bookkeeping.
 */
#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace bandscope {

/// Rows of numbers, all of one length, stored row after row. Rows and columns count from 0.
class Table {
public:
    Table() = default;
    Table(std::size_t rows, std::size_t columns) : columns_(columns)
    {
        // Must come before the resize, which writes zeros to the memory: the advice on large pages
        // has to precede the first touch.
        reserveRows(rows);
        values_.resize(rows * columns);
    }
    Table(std::initializer_list<std::initializer_list<double>> rows)
        : columns_(rows.size() ? rows.begin()->size() : 0)
    {
        reserveRows(rows.size());
        for (const auto& values : rows)
            appendRow(values);
    }

    // A table without columns reports no rows, whatever row count it was built with.
    std::size_t rows() const { return columns_ ? values_.size() / columns_ : 0; }
    std::size_t columns() const { return columns_; }

    double& operator()(std::size_t row, std::size_t column) { return values_[row * columns_ + column]; }
    double operator()(std::size_t row, std::size_t column) const { return values_[row * columns_ + column]; }

    // The span views the table's own storage, so growing the table can leave it dangling.
    std::span<double> row(std::size_t index) { return {&values_[index * columns_], columns_}; }
    std::span<const double> row(std::size_t index) const { return {&values_[index * columns_], columns_}; }

    /// Also the quickest way to come by the memory of a large table.
    void reserveRows(std::size_t rows);
    void appendRow(std::initializer_list<double> values)
    {
        appendRow(std::span(values.begin(), values.end()));
    }
    void appendRow(std::span<const double> values)
    {
        assert(values.size() == columns_);
        values_.insert(values_.end(), values.begin(), values.end());
    }

    bool operator==(const Table&) const = default;

private:
    std::size_t columns_ = 0;
    std::vector<double> values_;
};

} // namespace bandscope
