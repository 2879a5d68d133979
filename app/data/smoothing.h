#pragma once

#include "base/table.h"
#include "model/model.h"

namespace bandscope {

/// The rows on either side of a row that a moving average of this order takes in: 0 to 50.
std::size_t halfWidthOf(double order);

/// The working data and the extra track as they were before a smoothing.
struct SmoothingBackup {
    Table plotBackup;
    Table extraBackup;
    Revisions revisions;

    /// Neither has been replaced since.
    bool isCurrent() const;
};

/// Replaces each value by the mean of its neighbours, but never of those beyond a gap in depth.
/// A null of the extra track stays one, and is nobody's neighbour.
SmoothingBackup smoothWorkingData(std::size_t halfWidth, bool alsoExtraData);

/// The backup must be current.
void revertSmoothing(SmoothingBackup backup);

} // namespace bandscope
