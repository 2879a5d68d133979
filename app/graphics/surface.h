#pragma once

#include "graphics/shapes.h"

#include <optional>
#include <string_view>

namespace bandscope {

/// What can be drawn on: a picture in a window, a bitmap, a printer page.
///
/// Positions are in the units of a scale that the caller chooses; only pen widths are device pixels.
/// Any coordinate may be passed: one far outside is clamped, and one that is not a number lies far outside.
class Surface {
public:
    virtual ~Surface() = default;

    /// The coordinates of the surface's four edges. Either axis may run backwards.
    void setScale(const Box& edges) { scale_ = edges; }
    /// Device pixels until a scale is set.
    Box scale() const { return scale_.value_or(Box{0, 0, size_.width, size_.height}); }

    Size sizeInPixels() const { return size_; }
    Size sizeInTwips() const;
    double dotsPerInch() const { return dotsPerInch_; }

    Point toDevice(Point point) const;
    Point fromDevice(Point pixel) const;

    /// The pen of lines, frames, dots and outlines: a whole number of device pixels, at least one.
    void setDrawWidth(double pixels);
    void setFont(Font font);

    void line(Point from, Point to, Colour colour = colours::black);
    void frame(const Box& box, Colour colour = colours::black);
    void fillBox(const Box& box, Colour colour);
    void dot(Point centre, Colour colour = colours::black);
    /// Round on the device whatever the scale; the radius is measured along x.
    void circle(Point centre, double radius, Colour outline, std::optional<Colour> fill = {});
    void ellipse(const Box& box, Colour outline, std::optional<Colour> fill = {});

    /// One line of text, with nothing painted behind it. The angle is in degrees anticlockwise.
    void text(Point topLeft, std::string_view text, Colour colour = colours::black, double angle = 0);
    void centredText(Point topCentre, std::string_view text);
    double textWidth(std::string_view text) const;
    /// The height of a line in the current font.
    double textHeight() const;

    /// Lets what has been drawn so far be seen, on a surface that anyone is looking at.
    virtual void refresh() {}
    /// Ends a printer page and starts the next one. Scale, pen and font stay as they are.
    virtual void newPage() {}

    // What a device provides.
    virtual void paint(const shape::Line& line) = 0;
    virtual void paint(const shape::Frame& frame) = 0;
    virtual void paint(const shape::FilledBox& box) = 0;
    virtual void paint(const shape::Dot& dot) = 0;
    virtual void paint(const shape::Ellipse& ellipse) = 0;
    virtual void paint(const shape::Text& text) = 0;
    /// The width of a text and the height of its line, in device pixels.
    virtual Size measure(std::string_view text, const Font& font) const = 0;

protected:
    Surface(Size pixels, double dotsPerInch) : size_(pixels), dotsPerInch_(dotsPerInch) {}

    void setSizeInPixels(Size pixels) { size_ = pixels; }

private:
    Box toDevice(const Box& box) const;

    Size size_;
    double dotsPerInch_;
    std::optional<Box> scale_;
    double drawWidth_ = 1;
    Font font_;
};

} // namespace bandscope
