#include "analysis/score_transfer.h"

#include "model/replace.h"
#include "model/status.h"

#include <algorithm>

namespace bandscope {

void transferScores(const PcaResult& result, Range depths, const std::function<std::size_t()>& askStep)
{
    setStatus("Filtering data");
    WorkingSet set{.source = WorkingSource::principalComponents, .titles = {"PC1", "PC2", "PC3"}};
    std::copy_n(result.scoreRanges.begin(), std::min(result.varCount(), columnCount), set.ranges.begin());
    requireUsableRanges(set.ranges, depths);

    const std::size_t step = askStep();
    const Sample& sample = result.sample;
    for (std::size_t point = 0; point < sample.size(); ++point) {
        // Rejected rows are counted too, and the last multiple of the step is not taken.
        const std::size_t ordinal = sample.rows[point] - sample.firstRow + 1;
        const bool isSampled = ordinal % step == 0 && step <= sample.spanRows - ordinal;
        if (!isSampled || !depths.contains(sample.depth(point)))
            continue;
        const std::span scores = result.pcScores.row(point);
        set.rows.appendRow({sample.depth(point), scores[0], scores[1], scores[2]});
        set.clusters.push_back(result.pointCluster[point]);
    }
    replaceWorkingData(std::move(set));
}

} // namespace bandscope
