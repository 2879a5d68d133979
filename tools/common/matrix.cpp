#include "common/matrix.h"

#include <limits>
#include <new>

namespace bandscope::tools {

namespace {

constexpr std::size_t mostFloats = std::numeric_limits<std::ptrdiff_t>::max() / sizeof(float);

} // namespace

Floats allocFloats(std::size_t n)
{
    // Unlike a vector, calloc takes pages only as they are written: a mistyped count does not fill the
    // machine's memory before the input is found to be too short for it.
    Floats floats;
    floats.block_.reset(static_cast<float*>(std::calloc(n, sizeof(float))));
    if (!floats.block_ && n > 0)
        throw std::bad_alloc();
    floats.size_ = n;
    return floats;
}

Matrix allocMatrix(std::size_t rows, std::size_t columns)
{
    if (columns > 0 && rows > mostFloats / columns)
        throw std::bad_alloc();
    Matrix matrix;
    matrix.cells_ = allocFloats(rows * columns);
    matrix.rows_ = rows;
    matrix.columns_ = columns;
    return matrix;
}

} // namespace bandscope::tools
