#pragma once

#include <span>

namespace bandscope {

struct Interpolated {
    double value = 0;
    /// The last correction made, which estimates the error.
    double error = 0;
};

/// The value at x of the polynomial through one or more points, by Neville's scheme. It stops at the order
/// at which it meets two equal abscissae, and takes the nearest point's value if it overflows.
Interpolated polyInterpolate(std::span<const double> xs, std::span<const double> ys, double x);

} // namespace bandscope
