#include "base/table.h"

#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace bandscope {
namespace {

/// Taking a large table's memory a small page at a time costs more than working out its values.
/// It is only advice, so a failure does not matter.
void preferLargePages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t size)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t largePage = 2 << 20;
    if (std::align(largePage, largePage, memory, size))
        madvise(memory, size - size % largePage, MADV_HUGEPAGE);
#endif
}

} // namespace

void Table::reserveRows(std::size_t rows)
{
    values_.reserve(rows * columns_);
    preferLargePages(values_.data(), values_.capacity() * sizeof(double));
}

} // namespace bandscope
