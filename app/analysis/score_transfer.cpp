#include "analysis/score_transfer.h"

#include "model/replace.h"
#include "model/status.h"

#include <algorithm>

namespace bandscope {
namespace {

/// In order of depth, which the rows of a well that was loaded but never filtered need not be in.
std::vector<std::size_t> sampledPoints(const Sample& sample, Range depths, std::size_t step)
{
    std::vector<std::size_t> points;
    for (std::size_t point = 0; point < sample.size(); ++point) {
        // Rejected rows are counted too, and the last multiple of the step is not taken.
        const std::size_t ordinal = sample.rows[point] - sample.firstRow + 1;
        if (ordinal % step == 0 && step <= sample.spanRows - ordinal &&
            depths.contains(toSingle(sample.depth(point))))
            points.push_back(point);
    }
    std::ranges::stable_sort(points, {}, [&](std::size_t point) { return sample.depth(point); });
    return points;
}

} // namespace

void transferScores(const PcaResult& result, Range depths, const std::function<std::size_t()>& askStep)
{
    setStatus("Filtering data");
    WorkingSet set{.source = WorkingSource::principalComponents,
                   .titles = {"PC1", "PC2", "PC3"},
                   .fileTitle = result.fileTitle};
    std::copy_n(result.scoreRanges.begin(), std::min(result.varCount(), columnCount), set.ranges.begin());
    requireUsableRanges(set.ranges, depths);

    const std::vector<std::size_t> points = sampledPoints(result.sample, depths, askStep());
    for (const std::size_t point : points) {
        const std::span scores = result.pcScores.row(point);
        set.rows.appendRow({result.sample.depth(point), scores[0], scores[1], scores[2]});
    }
    set.clusters = result.pointCluster.pick(points);
    replaceWorkingData(std::move(set));
}

} // namespace bandscope
