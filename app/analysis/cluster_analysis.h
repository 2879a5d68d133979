#pragma once

#include "analysis/sample.h"

#include <functional>

namespace bandscope {

struct ClusterRequest {
    /// Of the raw or the calculated logs.
    Selection selection;
    /// As typed: it is rounded, and may be anything.
    double clusters = 0;
    bool normalise = false;
};

/// Groups the selected rows, reports the groups and gives every raw row its cluster number.
///
/// It yields before each merge, and stops when `keepRunning` says no or the rows have been replaced. Only a
/// run that completes changes the model.
void performClusterAnalysis(const ClusterRequest& request, const Report& report,
                            const std::function<bool()>& keepRunning);

} // namespace bandscope
