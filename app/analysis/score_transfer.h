#pragma once

#include "analysis/principal_components.h"

#include <functional>

namespace bandscope {

/// Makes the scores on the first three components the working data, for the points within these depths,
/// which are in single precision like those of the analysis.
/// Once the ranges have passed their check it asks at every how many rows a point is to be taken.
void transferScores(const PcaResult& result, Range depths, const std::function<std::size_t()>& askStep);

} // namespace bandscope
