/*
 * Draws the elements of the sheet on a Surface by setting its state just before using it. The
 * surface keeps one font and one pen width: useFont sets the font for the texts that follow, while
 * withPen sets the width anew for each line, frame or dot. Pen widths and colours of curves and
 * extra points come from the model at the moment of drawing.
 */
#include "sheet/surface_painter.h"

#include "model/model.h"

namespace bandscope {
namespace {

constexpr double thinPen = 1;
constexpr double framePen = 2;

} // namespace

double SurfacePainter::useFont(Font font)
{
    font.size *= fontScale_;
    surface_.setFont(std::move(font));
    return surface_.textHeight();
}

void SurfacePainter::centredText(Point topCentre, std::string_view text)
{
    surface_.centredText(topCentre, text);
}

void SurfacePainter::depthLabel(Point point, Side side, std::string_view text)
{
    // The surface places text by its top left corner, so a label on the left starts its own width
    // before the point.
    const double left = side == Side::left ? point.x - surface_.textWidth(text) : point.x;
    const double height = surface_.textHeight();
    // With a height of 4 and a page from 0 to 290, a point at 1 gives a top of -1, which is held
    // to 0. A label whose point lies off the page is not moved, so it does not pile up at the
    // edge.
    double top = point.y - height / 2;
    // One that a page's edge would cut in two steps aside.
    if (const Box edges = surface_.scale(); Range{edges.top, edges.bottom}.contains(point.y))
        top = heldTo(top, edges.top, edges.bottom - height);
    surface_.text({left, top}, text);
}

void SurfacePainter::tick(Point from, Point to)
{
    withPen(thinPen).line(from, to);
}

void SurfacePainter::gridLine(Point from, Point to)
{
    withPen(thinPen).line(from, to, gridGrey);
}

void SurfacePainter::columnFrame(const Box& box)
{
    withPen(framePen).frame(box);
}

void SurfacePainter::curveSegment(Point from, Point to, Colour colour)
{
    withPen(model.print.lineThickness).line(from, to, colour);
}

void SurfacePainter::curveDot(Point centre, Colour columnColour)
{
    withPen(model.print.lineThickness).dot(centre, model.print.colourLine ? columnColour : colours::black);
}

void SurfacePainter::extraSegment(Point from, Point to)
{
    withPen(model.extraStyle.extraLineWidth).line(from, to, model.extraStyle.extraLineColour);
}

void SurfacePainter::extraPoint(Point centre)
{
    const ExtraStyle& style = model.extraStyle;
    // The width is a diameter, hence the halving. fontScale shrinks the circle but not its
    // outline.
    withPen(style.extraLineWidth)
        .circle(centre, style.extraPointWidth * fontScale_ / 2, style.extraPointColour,
                style.extraFill ? std::optional(style.extraPointColour) : std::nullopt);
}

Surface& SurfacePainter::withPen(double pixels)
{
    surface_.setDrawWidth(pixels);
    return surface_;
}

} // namespace bandscope
