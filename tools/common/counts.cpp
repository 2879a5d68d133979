/*
 * Turns count arguments into numbers and checks their range.
 */
#include "common/counts.h"

#include "common/failure.h"

#include <cstdlib>

namespace bandscope::tools {

long long leadingWhole(const std::string& argument)
{
    // Text beyond the range of `long long` gives its nearest limit, which `checkedCount` then
    // refuses as too large.
    return std::strtoll(argument.c_str(), nullptr, 10);
}

std::size_t checkedCount(long long value, long long least, const std::string& name)
{
    if (value < least)
        throw Failure(name + " must be at least " + std::to_string(least));
    if (value > largestCount)
        throw Failure(name + " is too large: the limit is " + std::to_string(largestCount));
    return static_cast<std::size_t>(value);
}

} // namespace bandscope::tools
