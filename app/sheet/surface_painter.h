#pragma once

#include "graphics/surface.h"
#include "sheet/sheet_painter.h"

namespace bandscope {

inline constexpr Colour gridGrey = rgb(210, 210, 210);

/// Draws the sheet's elements on a picture or on paper that is scaled in millimetres.
class SurfacePainter : public SheetPainter {
public:
    /// Fonts and extra points are given at their size on paper, and shrink by fontScale.
    SurfacePainter(Surface& surface, double fontScale) : surface_(surface), fontScale_(fontScale) {}

    Surface& surface() const { return surface_; }
    /// Returns the height of a line in it.
    double useFont(Font font);

    void centredText(Point topCentre, std::string_view text) override;
    void depthLabel(Point point, Side side, std::string_view text) override;
    void tick(Point from, Point to) override;
    void gridLine(Point from, Point to) override;
    void columnFrame(const Box& box) override;
    void legendFrame(const Box& box) override { columnFrame(box); }
    void filledBox(const Box& box, Colour colour) override { surface_.fillBox(box, colour); }
    void curveSegment(Point from, Point to, Colour colour) override;
    void curveDot(Point centre, Colour columnColour) override;
    void extraSegment(Point from, Point to) override;
    void extraPoint(Point centre) override;

private:
    Surface& withPen(double pixels);

    Surface& surface_;
    double fontScale_;
};

} // namespace bandscope
