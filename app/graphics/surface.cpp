/*
 * Translates drawing calls in the units of the current scale into shapes in device pixels, which
 * the virtual paint functions receive. Pen width and font are state: they are copied into each
 * shape when it is made, so changing them affects later calls only. Positions, widths and font
 * sizes are clamped on the way, so painters get moderate numbers however far out a caller draws.
 */
#include "graphics/surface.h"

#include "base/range.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bandscope {
namespace {

/// Far beyond any surface, yet well inside what painters can compute with.
constexpr double farthestPixel = 1e6;
constexpr double widestPen = 1000;
constexpr Range fontSizes{0.1, 2000};

double withinReach(double pixel)
{
    return heldTo(pixel, -farthestPixel, farthestPixel);
}

} // namespace

Size Surface::sizeInTwips() const
{
    return {size_.width * twipsPerInch / dotsPerInch_, size_.height * twipsPerInch / dotsPerInch_};
}

Point Surface::toDevice(Point point) const
{
    const Box edges = scale();
    return {withinReach(Range{edges.left, edges.right}.fractionOf(point.x) * size_.width),
            withinReach(Range{edges.top, edges.bottom}.fractionOf(point.y) * size_.height)};
}

Point Surface::fromDevice(Point pixel) const
{
    const Box edges = scale();
    return {edges.left + pixel.x / size_.width * edges.width(),
            edges.top + pixel.y / size_.height * edges.height()};
}

// The scale may run upwards or to the left, which swaps the corners, so the edges are put in order
// after the conversion.
Box Surface::toDevice(const Box& box) const
{
    const Point a = toDevice(Point{box.left, box.top});
    const Point b = toDevice(Point{box.right, box.bottom});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void Surface::setDrawWidth(double pixels)
{
    // A width of 0.2 becomes 1, so a thin pen never vanishes.
    drawWidth_ = heldTo(roundHalfEven(pixels), 1, widestPen);
}

void Surface::setFont(Font font)
{
    font_ = std::move(font);
    font_.size = heldTo(font_.size, fontSizes.min, fontSizes.max);
}

void Surface::line(Point from, Point to, Colour colour)
{
    paint(shape::Line{toDevice(from), toDevice(to), drawWidth_, colour});
}

void Surface::frame(const Box& box, Colour colour)
{
    paint(shape::Frame{toDevice(box), drawWidth_, colour});
}

void Surface::fillBox(const Box& box, Colour colour)
{
    paint(shape::FilledBox{toDevice(box), colour});
}

void Surface::dot(Point centre, Colour colour)
{
    paint(shape::Dot{toDevice(centre), drawWidth_, colour});
}

void Surface::circle(Point centre, double radius, Colour outline, std::optional<Colour> fill)
{
    const Point at = toDevice(centre);
    // The radius is measured on the horizontal scale and used in both directions, which keeps the
    // circle round when the two scales differ. A negative radius or a mirrored scale gives the
    // same result.
    const double r = heldTo(std::abs(radius / scale().width()) * size_.width, 0, farthestPixel);
    paint(shape::Ellipse{{at.x - r, at.y - r, at.x + r, at.y + r}, drawWidth_, outline, fill});
}

void Surface::ellipse(const Box& box, Colour outline, std::optional<Colour> fill)
{
    paint(shape::Ellipse{toDevice(box), drawWidth_, outline, fill});
}

void Surface::text(Point topLeft, std::string_view text, Colour colour, double angle)
{
    paint(shape::Text{toDevice(topLeft), std::string(text), font_, colour, angle});
}

void Surface::centredText(Point topCentre, std::string_view words)
{
    text({topCentre.x - textWidth(words) / 2, topCentre.y}, words);
}

double Surface::textWidth(std::string_view text) const
{
    // From pixels to a share of the surface to units: 40 pixels of 800 on a scale 4000 wide are
    // 200. The result is negative when the scale runs to the left.
    return measure(text, font_).width / size_.width * scale().width();
}

double Surface::textHeight() const
{
    // An empty string is measured, so the height depends on the font and not on any words.
    return measure({}, font_).height / size_.height * scale().height();
}

} // namespace bandscope
