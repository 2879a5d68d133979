#pragma once

#include "model/replace.h"

namespace bandscope {

/// The rows on either side of a row that a moving average of this order takes in: 0 to 50.
std::size_t halfWidthOf(double order);

/// Replaces each value by the mean of its neighbours, but never of those beyond a gap in depth.
/// A null of the extra track stays one, and is nobody's neighbour.
SmoothingBackup smoothWorkingData(std::size_t halfWidth, bool alsoExtraData);

/// Refuses a backup that is not current.
void revertSmoothing(SmoothingBackup backup);

} // namespace bandscope
