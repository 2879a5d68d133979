#pragma once

#include "graphics/shapes.h"

#include <string_view>

namespace bandscope {

enum class Side { left, right };

/// How one kind of output draws the sheet's elements. Where they lie is worked out once, for all outputs.
class SheetPainter {
public:
    virtual ~SheetPainter() = default;

    /// In the font that the output has chosen beforehand.
    virtual void centredText(Point topCentre, std::string_view text) = 0;
    /// Level with a point, and to one side of it.
    virtual void depthLabel(Point point, Side side, std::string_view text) = 0;

    virtual void tick(Point from, Point to) = 0;
    virtual void gridLine(Point from, Point to) = 0;
    virtual void columnFrame(const Box& box) = 0;
    virtual void legendFrame(const Box& box) = 0;
    virtual void filledBox(const Box& box, Colour colour) = 0;

    virtual void curveSegment(Point from, Point to, Colour colour) = 0;
    /// The output decides whether the dot takes its column's colour.
    virtual void curveDot(Point centre, Colour columnColour) = 0;
    virtual void extraSegment(Point from, Point to) = 0;
    virtual void extraPoint(Point centre) = 0;
};

} // namespace bandscope
