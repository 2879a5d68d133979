#include "colour/curve_fit.h"

#include <algorithm>
#include <cmath>

namespace bandscope {
namespace {

/// Points that admit no curve all end in a division by zero or a logarithm that does not exist.
std::optional<CurveCoefficients> ifFinite(const CurveCoefficients& curveFit)
{
    if (!std::ranges::all_of(curveFit, [](double c) { return std::isfinite(c); }))
        return std::nullopt;
    return curveFit;
}

double exponentAtHeight(double y)
{
    // A sigmoid never quite reaches 1.
    constexpr double nearlyOne = 0.99999;
    return std::log(1 / (y == 1 ? nearlyOne : y) - 1);
}

} // namespace

std::optional<CurveCoefficients> fitQuadratic(CurvePoint p1, CurvePoint p2, CurvePoint p3)
{
    const double squares12 = p1.x * p1.x - p2.x * p2.x;
    const double squares13 = p1.x * p1.x - p3.x * p3.x;
    const double c2 = ((p1.y - p2.y) / (p1.x - p2.x) - (p1.y - p3.y) / (p1.x - p3.x)) /
                      (squares12 / (p1.x - p2.x) - squares13 / (p1.x - p3.x));
    const double c1 = ((p1.y - p2.y) - squares12 * c2) / (p1.x - p2.x);
    const double c0 = p1.y - p1.x * p1.x * c2 - p1.x * c1;
    return ifFinite({c0, c1, c2, 0});
}

std::optional<CurveCoefficients> fitLogistic(CurvePoint p1, CurvePoint p2)
{
    const double c0 = (exponentAtHeight(p1.y) - exponentAtHeight(p2.y)) / (p2.x - p1.x);
    const double c1 = exponentAtHeight(p1.y) + p1.x * c0;
    return ifFinite({c0, c1, 0, 0});
}

} // namespace bandscope
