#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace bandscope {

/// The nearest whole number; halves go to the even neighbour.
inline double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

/// The value held to low..high. Unlike std::clamp it gives a number for NaN too, namely low.
constexpr double heldTo(double value, double low, double high)
{
    return value > low ? (value < high ? value : high) : low;
}

/// A whole number as an integer type, or the nearest one that the type can hold. NaN gives 0.
template <std::integral Integer>
Integer saturated(double whole)
{
    using Limits = std::numeric_limits<Integer>;
    if (whole >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (whole <= static_cast<double>(Limits::min()))
        return Limits::min();
    return std::isnan(whole) ? Integer{0} : static_cast<Integer>(whole);
}

template <std::integral Integer>
Integer floored(double value)
{
    return saturated<Integer>(std::floor(value));
}

template <std::integral Integer>
Integer rounded(double value)
{
    return saturated<Integer>(roundHalfEven(value));
}

/// The nearest finite single-precision number.
inline float toSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(value > largest ? largest : value < -largest ? -largest : value);
}

} // namespace bandscope
