#pragma once

#include "graphics/shapes.h"

#include <QPainter>

#include <string_view>

namespace bandscope {

// What pictures and paper paint in the same way. Lengths are the device pixels of a Surface.

/// Square dots that are set side by side leave no gaps.
inline constexpr double widestSquareDot = 2;

Size measureText(std::string_view text, const Font& font, double dotsPerInch);
void paintText(QPainter& painter, const shape::Text& text, double dotsPerInch);
void paintEllipse(QPainter& painter, const shape::Ellipse& ellipse);

inline QRectF toQRect(const Box& box)
{
    return {box.left, box.top, box.width(), box.height()};
}

inline QPointF toQPoint(Point point)
{
    return {point.x, point.y};
}

} // namespace bandscope
