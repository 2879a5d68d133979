#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace bandscope::tools {

/// The largest number of rows, columns or iterations; the same on every platform.
constexpr long long largestCount = std::numeric_limits<std::int32_t>::max();

/// The whole number that a command-line argument begins with, or 0 if it begins with none.
long long leadingWhole(const std::string& argument);

/// Fails, calling the value `name`, unless it lies between `least` and `largestCount`.
std::size_t checkedCount(long long value, long long least, const std::string& name);

} // namespace bandscope::tools
