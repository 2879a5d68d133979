#pragma once

#include "graphics/surface.h"
#include "model/colour_settings.h"

namespace bandscope {

/// Sets c0 and c1 to those of the straight line, rising or falling. The other two stay.
void setLinearPair(ColumnCurve& curve, bool reversed);
void makeStraight(ColumnCurve& curve, bool reversed);

/// Fits the quadratic through the corners and a middle point. Changes nothing if there is none.
bool placeQuadraticPoint(ColumnCurve& curve, CurvePoint point, bool reversed);

/// Collects the two points of a sigmoid, click by click.
class SigmoidPoints {
public:
    enum class Outcome { ignored, placed, fitted };

    void restart() { nextSigmoidPoint_ = 0; }

    /// A second point in line with the first fits nothing, and the next one takes its place.
    Outcome place(ColumnCurve& curve, CurvePoint point);

private:
    std::size_t nextSigmoidPoint_ = 0;
};

// These three draw on a surface whose scale is the unit square with y upwards.
inline constexpr Box curveScale{0, 1, 1, 0};
void drawControlPoint(Surface& surface, CurvePoint point, Colour colour);
void drawCubicCurve(Surface& surface, const ColumnCurve& curve, Colour pointColour);
void drawSigmoidCurve(Surface& surface, const ColumnCurve& curve, Colour pointColour);

/// Covers the surface, from left to right, with the colours that the curve gives to its range.
void drawColourScale(Surface& surface, ColumnCurve curve, ColourEnds ends);

} // namespace bandscope
