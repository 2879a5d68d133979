/*
 * Maps a value to an intensity along a polynomial, logistic or banded curve, and an intensity to a
 * colour. Each curve first reduces the value to a fraction of its range. curveIntensity picks the
 * curve from the column's settings, and steps take precedence over the curve's kind.
 */
#include "colour/transfer.h"

#include <algorithm>
#include <cmath>

namespace bandscope {
namespace {

double wholeIntensity(double intensity)
{
    return std::isnan(intensity) ? 0 : std::floor(intensity);
}

} // namespace

double scaleFraction(double min, double max, double x)
{
    return heldTo(Range{min, max}.fractionOf(x), 0, 1);
}

double polynomialAt(const CurveCoefficients& c, double f)
{
    return c[3] * (f * f * f) + c[2] * (f * f) + c[1] * f + c[0];
}

double logisticAt(const CurveCoefficients& c, double f)
{
    return 1 / (1 + std::exp(c[1] - c[0] * f));
}

double cubicIntensity(double min, double max, double c3, double c2, double c1, double c0, double x)
{
    return wholeIntensity(polynomialAt({c0, c1, c2, c3}, scaleFraction(min, max, x)) * fullIntensity);
}

double logisticIntensity(double min, double max, double c0, double c1, double x)
{
    return wholeIntensity(fullIntensity / (1 + std::exp(c1 - c0 * scaleFraction(min, max, x))));
}

double bandedIntensity(double min, double max, std::int16_t& n, double x)
{
    n = std::clamp<std::int16_t>(n, 1, mostBands);
    double lowerEdge = std::floor(n * scaleFraction(min, max, x)) / n;
    // At the top of the range the fraction is 1, which would open a band beyond the last. With n =
    // 4 the edge goes back from 1 to 0.75, and the centre 0.875 gives 223.
    if (lowerEdge == 1)
        lowerEdge -= 1.0 / n;
    return std::floor((1.0 / (2 * n) + lowerEdge) * fullIntensity);
}

double curveIntensity(ColumnCurve& curve, double x, double lo, double hi)
{
    // Only the bands read curveReversed here. The other kinds need their direction in the
    // coefficients already.
    if (curve.curveStepped)
        return curve.curveReversed ? bandedIntensity(hi, lo, curve.curveSteps, x)
                                   : bandedIntensity(lo, hi, curve.curveSteps, x);
    const auto [c0, c1, c2, c3] = curve.curveCoef;
    if (curve.isPolynomial())
        return std::abs(cubicIntensity(lo, hi, c3, c2, c1, c0, x));
    return logisticIntensity(lo, hi, c0, c1, x);
}

Colour blendColour(double intensity, Colour lo, Colour hi)
{
    const double share = intensity / fullIntensity;
    const auto blend = [share](int from, int to) {
        return from == to ? from : std::floor(share * (to - from)) + from;
    };
    return rgb(blend(redOf(lo), redOf(hi)), blend(greenOf(lo), greenOf(hi)), blend(blueOf(lo), blueOf(hi)));
}

} // namespace bandscope
