#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>

namespace bandscope::tools {

/// A block of single-precision numbers, made by `allocFloats`.
class Floats {
public:
    std::span<float> values() { return {block_.get(), size_}; }
    std::span<const float> values() const { return {block_.get(), size_}; }

private:
    friend Floats allocFloats(std::size_t n);

    struct Free {
        void operator()(float* block) const { std::free(block); }
    };

    std::unique_ptr<float, Free> block_;
    std::size_t size_ = 0;
};

/// A table of single-precision numbers held row after row in one block, made by `allocMatrix`.
class Matrix {
public:
    std::size_t rows() const { return rows_; }
    std::span<const float> operator[](std::size_t row) const
    {
        return cells_.values().subspan(row * columns_, columns_);
    }
    /// Every cell, in reading order.
    std::span<float> cells() { return cells_.values(); }

private:
    friend Matrix allocMatrix(std::size_t rows, std::size_t columns);

    Floats cells_;
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
};

/// `n` zeros. Throws `std::bad_alloc` if they do not fit in memory.
Floats allocFloats(std::size_t n);

/// `rows` by `columns` zeros. Throws `std::bad_alloc` if they do not fit in memory.
Matrix allocMatrix(std::size_t rows, std::size_t columns);

} // namespace bandscope::tools
