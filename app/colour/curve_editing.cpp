/*
 * Turns clicked points into curve coefficients and draws the resulting curves and colour scale.
 * Quadratic and sigmoid placement store the points in the curve and replace its coefficients only
 * when a fit succeeds. The quadratic needs one click, since its ends are fixed corners;
 * SigmoidPoints remembers between clicks which of its two points comes next.
 */
#include "colour/curve_editing.h"

#include "colour/curve_fit.h"
#include "colour/transfer.h"

namespace bandscope {
namespace {

void drawCurve(Surface& surface, const ColumnCurve& curve,
               double (*heightAt)(const CurveCoefficients&, double), std::size_t pointCount,
               Colour pointColour)
{
    constexpr int segments = 99;
    constexpr double step = 0.01;
    const auto pointAt = [&](int i) { return Point{i * step, heightAt(curve.curveCoef, i * step)}; };
    // The last segment ends at 0.99, just short of the right edge.
    for (int i = 0; i < segments; ++i)
        surface.line(pointAt(i), pointAt(i + 1), colours::white);
    for (std::size_t i = 0; i < pointCount; ++i)
        drawControlPoint(surface, curve.curvePoints[i], pointColour);
}

} // namespace

void setLinearPair(ColumnCurve& curve, bool reversed)
{
    curve.curveCoef[0] = reversed ? 1 : 0;
    curve.curveCoef[1] = reversed ? -1 : 1;
}

void makeStraight(ColumnCurve& curve, bool reversed)
{
    // Clears the higher coefficients too, which setLinearPair leaves alone.
    curve.curveCoef = {};
    setLinearPair(curve, reversed);
}

bool placeQuadraticPoint(ColumnCurve& curve, CurvePoint point, bool reversed)
{
    const CurvePoint start{reversed ? 1.0 : 0.0, 0};
    const CurvePoint end{reversed ? 0.0 : 1.0, 1};
    // A point at x = 0 or x = 1 shares its x with a corner, so there is no fit and the curve keeps
    // its old points.
    const auto curveFit = fitQuadratic(start, end, point);
    if (!curveFit)
        return false;
    curve.curvePoints = {start, end, point};
    curve.curveCoef = *curveFit;
    return true;
}

SigmoidPoints::Outcome SigmoidPoints::place(ColumnCurve& curve, CurvePoint point)
{
    // No sigmoid passes through height 0; as a first point it would defeat every second one.
    if (point.y <= 0)
        return Outcome::ignored;

    curve.curvePoints[nextSigmoidPoint_] = point;
    const CurvePoint first = curve.curvePoints[0];
    // Set before the checks, so that after a first point or a failed second one the next click
    // fills slot 1. A first point equals itself and leaves by the comparison below.
    nextSigmoidPoint_ = 1;
    if (toSingle(first.x) == toSingle(point.x) || toSingle(first.y) == toSingle(point.y))
        return Outcome::placed;

    const auto curveFit = fitLogistic(first, point);
    if (!curveFit)
        return Outcome::placed;
    curve.curveCoef = *curveFit;
    restart();
    return Outcome::fitted;
}

void drawControlPoint(Surface& surface, CurvePoint point, Colour colour)
{
    constexpr double radius = 0.03;
    surface.circle({point.x, point.y}, radius, colour);
}

void drawCubicCurve(Surface& surface, const ColumnCurve& curve, Colour pointColour)
{
    drawCurve(surface, curve, polynomialAt, 3, pointColour);
}

void drawSigmoidCurve(Surface& surface, const ColumnCurve& curve, Colour pointColour)
{
    drawCurve(surface, curve, logisticAt, 2, pointColour);
}

void drawColourScale(Surface& surface, ColumnCurve curve, ColourEnds ends)
{
    surface.setScale({0, 0, fullIntensity, 1});
    // Each box is twice as wide as the step, so neighbours overlap and leave no gaps.
    for (double v = 0; v <= fullIntensity; v += 0.5)
        surface.fillBox({v, 0, v + 1, 1},
                        blendColour(curveIntensity(curve, v, 0, fullIntensity), ends.low, ends.high));
}

} // namespace bandscope
