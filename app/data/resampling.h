#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace bandscope {

enum class ResampleMethod { average, spline };

struct Resampled {
    std::size_t linesBefore = 0;
    /// With none, the data have stayed as they were.
    std::size_t linesAfter = 0;

    std::string message() const;
};

// Both cut the depths into bins of a positive interval, the first centred on the first working depth rounded
// down, and make one row of each bin that is not empty. The last row is in no bin.

Resampled resampleWorkingData(ResampleMethod method, double interval);

/// The points are taken in order of depth, and nulls are left out. Does nothing, and has nothing to tell,
/// when no point reaches the first bin.
std::optional<Resampled> resampleExtraData(ResampleMethod method, double interval);

} // namespace bandscope
