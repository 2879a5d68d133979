#include "model/row_sort.h"

#include "model/status.h"

#include <algorithm>
#include <array>

namespace bandscope {
namespace {

constexpr std::size_t mostRowsForInsertion = 7;

/// The larger part always waits while the smaller is sorted, so this serves 2^50 rows.
constexpr std::size_t mostWaitingSegments = 50;

/// Rows first to last, both included.
struct Segment {
    std::size_t first;
    std::size_t last;

    std::size_t size() const { return last + 1 - first; }
};

void exchange(Table& table, std::size_t a, std::size_t b)
{
    std::ranges::swap_ranges(table.row(a), table.row(b));
}

void putInOrder(Table& table, std::size_t a, std::size_t b)
{
    if (table(a, 0) > table(b, 0))
        exchange(table, a, b);
}

void sortByInsertion(Table& table, Segment segment)
{
    for (std::size_t next = segment.first + 1; next <= segment.last; ++next) {
        for (std::size_t row = next; row > segment.first && table(row - 1, 0) > table(row, 0); --row)
            exchange(table, row - 1, row);
    }
}

/// Splits about the median of the first, middle and last keys; returns the two parts still to be sorted.
std::array<Segment, 2> partition(Table& table, Segment segment)
{
    const std::size_t pivotRow = segment.first + 1;
    exchange(table, (segment.first + segment.last) / 2, pivotRow);
    putInOrder(table, segment.first, segment.last);
    putInOrder(table, pivotRow, segment.last);
    putInOrder(table, segment.first, pivotRow);

    // The first and the last row now stop the two scans, which therefore need no bounds.
    const double pivot = table(pivotRow, 0);
    std::size_t up = pivotRow;
    std::size_t down = segment.last;
    for (;;) {
        while (table(++up, 0) < pivot) {
        }
        while (table(--down, 0) > pivot) {
        }
        if (down < up)
            break;
        exchange(table, up, down);
    }
    exchange(table, pivotRow, down);
    return {{{segment.first, down - 1}, {up, segment.last}}};
}

} // namespace

void sortRows(Table& table)
{
    if (table.rows() < 2)
        return;

    std::array<Segment, mostWaitingSegments> waiting;
    std::size_t waitingCount = 0;
    Segment segment{0, table.rows() - 1};
    for (;;) {
        if (segment.size() <= mostRowsForInsertion) {
            sortByInsertion(table, segment);
            if (waitingCount == 0)
                return;
            segment = waiting[--waitingCount];
            continue;
        }
        const auto [left, right] = partition(table, segment);
        if (waitingCount == waiting.size()) {
            notify("Sort failed - stack too small", Icon::exclamation);
            return;
        }
        const bool rightWaits = right.size() > left.size();
        waiting[waitingCount++] = rightWaits ? right : left;
        segment = rightWaits ? left : right;
    }
}

} // namespace bandscope
