/*
 * Replaces values by the mean of their neighbours within a reach that is limited both in rows and
 * in depth. An order becomes a half width in rows, the working interval turns that into a depth,
 * and one averaging pass serves both the working rows and the extra points. Both new tables go
 * into the model together at the end, in exchange for the backup that reverting needs.
 */
#include "data/smoothing.h"

#include "base/rounding.h"
#include "data/mean.h"
#include "data/progress.h"

#include <algorithm>
#include <utility>

namespace bandscope {
namespace {

constexpr double widestHalf = 50;
constexpr std::size_t rowsPerReport = 100;

/// How far from a row, either way, its neighbours may lie.
struct Reach {
    std::size_t rows;
    double depth;
};

Reach reachOf(std::size_t halfWidth, double depthStep)
{
    const double depth = static_cast<double>(halfWidth) * depthStep;
    // The slack keeps a neighbour at the very edge from being lost to rounding. With 2 rows of 0.5
    // the reach is 1 and the slack at most 0.25, so a row 1.5 away stays outside.
    return {halfWidth, depth + std::min(stepSlack * depth, depthStep / 2)};
}

/// Of a table of so many value columns after its depth. Rows that do not take part keep their values.
template <std::size_t valueColumns>
Table movingAverage(const Table& rows, Reach reach, std::string_view task, auto takesPart)
{
    const RowProgress progress{task, rows.rows(), rowsPerReport};
    progress.show(0);
    // Means are read from rows and written to this copy, so values already smoothed do not feed
    // into later ones.
    Table smoothed = rows;
    for (std::size_t row = 0; row < progress.rows; ++row) {
        progress.reach(row);
        if (reach.rows == 0 || !takesPart(row))
            continue;
        // Across a gap in the depths, rows that are near by number can be far away; this range
        // leaves them out.
        const Range depths{rows(row, 0) - reach.depth, rows(row, 0) + reach.depth};
        const std::size_t end = std::min(row + reach.rows + 1, progress.rows);
        std::array<Mean, valueColumns> means;
        // Row 1 with a reach of 3 starts at row 0; a plain subtraction would wrap below zero.
        for (std::size_t other = row - std::min(row, reach.rows); other < end; ++other) {
            if (!depths.contains(rows(other, 0)) || !takesPart(other))
                continue;
            for (std::size_t column = 0; column < valueColumns; ++column)
                means[column].add(rows(other, 1 + column));
        }
        for (std::size_t column = 0; column < valueColumns; ++column)
            smoothed(row, 1 + column) = means[column].value();
    }
    return smoothed;
}

} // namespace

std::size_t halfWidthOf(double order)
{
    // An order of 5 gives 2 rows either way, 4 gives 1, and 0 or 1 gives none, which leaves the
    // values alone. Orders from 101 up give 50, and a negative whole order counts like its
    // positive.
    return floored<std::size_t>(heldTo((std::abs(std::floor(order)) - 1) / 2, 0, widestHalf));
}

SmoothingBackup smoothWorkingData(std::size_t halfWidth, bool alsoExtraData)
{
    setStatus("Copying Data");
    const Reach reach = reachOf(halfWidth, model.plot.plotInterval);
    const Table& points = model.extra.extraData;
    const Table& rows = model.plot.plotData;

    const auto hasValue = [](std::size_t point) { return !isNull(model.extra.value(point)); };
    Table newPoints =
        alsoExtraData ? movingAverage<1>(points, reach, "Smoothing extra data - ", hasValue) : points;
    Table newRows = movingAverage<columnCount>(rows, reach, "Smoothing - ", [](std::size_t) { return true; });
    return replaceWithSmoothedValues(std::move(newRows), std::move(newPoints));
}

void revertSmoothing(SmoothingBackup backup)
{
    setStatus("Copying Data");
    restoreUnsmoothedValues(std::move(backup));
}

} // namespace bandscope
