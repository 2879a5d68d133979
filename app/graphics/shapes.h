#pragma once

#include "graphics/colour.h"

#include <optional>
#include <string>

namespace bandscope {

inline constexpr double twipsPerInch = 1440;
inline constexpr double millimetresPerInch = 25.4;
inline constexpr double pointsPerInch = 72;

/// On the screen and in bitmaps.
inline constexpr int twipsPerPixel = 15;

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

/// A rectangle by its edges. They may be given in either order, except where a box is a scale.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

struct Font {
    std::string name = "Arial";
    double size = 10; ///< In points.
    bool bold = false;

    bool operator==(const Font&) const = default;
};

/// What a device is asked to paint. Positions and widths are device pixels, all finite and of moderate
/// size, and the edges of boxes are in order.
namespace shape {

struct Line {
    Point from;
    Point to;
    double width;
    Colour colour;
};

struct Frame {
    Box box;
    double width;
    Colour colour;
};

/// Covers both its edges, so it is never thinner than one pixel.
struct FilledBox {
    Box box;
    Colour colour;
};

struct Dot {
    Point centre;
    double width;
    Colour colour;
};

struct Ellipse {
    Box box;
    double width;
    Colour outline;
    std::optional<Colour> fill;
};

struct Text {
    Point topLeft;
    std::string text;
    Font font;
    Colour colour;
    double angle; ///< Degrees anticlockwise about the top left corner.
};

} // namespace shape
} // namespace bandscope
