/*
 * Draws shapes into a QImage whose pixels are the surface's pixels times a ratio. Boxes and level
 * or upright lines are written straight into the image rows by fillPixels; slanted lines, round
 * shapes, text and pictures go through one QPainter that is kept between calls. That painter has a
 * hard and a smooth mode, which take different coordinates. Both ways call changed() before they
 * draw.
 */
#include "platform/image_surface.h"

#include "platform/conversions.h"
#include "platform/shape_painter.h"

#include <algorithm>

namespace bandscope {

ImageSurface::ImageSurface() : Surface({1, 1}, twipsPerInch / twipsPerPixel) {}

ImageSurface::ImageSurface(QSize pixels, Colour background) : ImageSurface()
{
    resize(pixels, 1, background);
}

// At least 1 by 1 pixel. A surface of 100 by 50 at ratio 1.5 has an image of 150 by 75. When
// neither size nor ratio changes, the picture stays and the background is not used.
void ImageSurface::resize(QSize pixels, double ratio, Colour background)
{
    pixels = pixels.expandedTo({1, 1});
    if (pixels * ratio == image_.size() && ratio == ratio_)
        return;

    // Made and checked before any member changes, so a failure leaves the old picture usable.
    QImage resized(pixels * ratio, QImage::Format_RGB32);
    if (resized.isNull())
        throw std::bad_alloc();
    resized.fill(toQColor(background));
    // The painter works on image_ and must end before that is replaced. The old picture is then
    // scaled by the change of ratio, so it keeps its size in surface pixels.
    painter_.reset();
    QPainter(&resized).drawImage(QRect(QPoint(), image_.size() * (ratio / ratio_)), image_);

    image_ = std::move(resized);
    ratio_ = ratio;
    setSizeInPixels({static_cast<double>(pixels.width()), static_cast<double>(pixels.height())});
}

void ImageSurface::fill(Colour colour)
{
    fillPixels(0, 0, image_.width(), image_.height(), colour);
}

void ImageSurface::restore(const QImage& image)
{
    painter(Edges::hard).drawImage(0, 0, image);
}

void ImageSurface::paint(const shape::Line& line)
{
    const QPoint from(onImage(line.from.x), onImage(line.from.y));
    const QPoint to(onImage(line.to.x), onImage(line.to.y));
    const int width = std::max(onImage(line.width), 1);
    // Both ends are covered: from (10, 5) to (20, 5) with width 1 fills x from 10 to 20. With
    // width 3 it fills x from 9 to 21 and y from 4 to 6, which also closes the corners of a frame.
    if (from.x() == to.x() || from.y() == to.y()) {
        const int left = std::min(from.x(), to.x()) - width / 2;
        const int top = std::min(from.y(), to.y()) - width / 2;
        fillPixels(left, top, left + std::abs(to.x() - from.x()) + width,
                   top + std::abs(to.y() - from.y()) + width, line.colour);
        return;
    }
    QPainter& pen = painter(Edges::hard);
    pen.setPen(QPen(toQColor(line.colour), width));
    pen.drawLine(from, to);
}

void ImageSurface::paint(const shape::Frame& frame)
{
    const auto [left, top, right, bottom] = frame.box;
    for (const double x : {left, right})
        paint(shape::Line{{x, top}, {x, bottom}, frame.width, frame.colour});
    for (const double y : {top, bottom})
        paint(shape::Line{{left, y}, {right, y}, frame.width, frame.colour});
}

// The right and bottom edges belong to the box. At ratio 2, one from 0 to 9 fills image pixels 0
// to 19, and a neighbour that starts at 10 follows without a gap.
void ImageSurface::paint(const shape::FilledBox& box)
{
    const auto [left, top, right, bottom] = box.box;
    fillPixels(onImage(left), onImage(top), onImage(right + 1), onImage(bottom + 1), box.colour);
}

void ImageSurface::paint(const shape::Dot& dot)
{
    // A line from a point to itself is a square as wide as the dot.
    if (dot.width <= widestSquareDot)
        return paint(shape::Line{dot.centre, dot.centre, dot.width, dot.colour});
    QPainter& brush = painter(Edges::smooth);
    brush.setPen(Qt::NoPen);
    brush.setBrush(toQColor(dot.colour));
    brush.drawEllipse(toQPoint(dot.centre), dot.width / 2, dot.width / 2);
}

void ImageSurface::paint(const shape::Ellipse& ellipse)
{
    // Smoothing would let one that is smaller than a pixel fade away.
    if (const Box& box = ellipse.box; box.width() < 1 && box.height() < 1) {
        const Point centre{box.left + box.width() / 2, box.top + box.height() / 2};
        return paint(shape::Dot{centre, ellipse.width, ellipse.outline});
    }
    // A whole pixel of rim would leave a small circle little of its own colour.
    constexpr double widestRimPerDiameter = 0.15;
    shape::Ellipse seen = ellipse;
    // A circle of diameter 4 gets a rim of 0.6, and one of diameter 10 keeps the whole pixel.
    if (ellipse.width == 1 && ellipse.fill && ellipse.fill != ellipse.outline)
        seen.width =
            std::min(1.0, widestRimPerDiameter * std::max(ellipse.box.width(), ellipse.box.height()));
    paintEllipse(painter(Edges::smooth), seen);
}

void ImageSurface::paint(const shape::Text& text)
{
    paintText(painter(Edges::smooth), text, dotsPerInch());
}

Size ImageSurface::measure(std::string_view text, const Font& font) const
{
    return measureText(text, font, dotsPerInch());
}

// Hard mode takes image pixels, already passed through onImage; smooth mode takes surface
// coordinates and scales them itself. Pen and brush stay as the last user left them.
QPainter& ImageSurface::painter(Edges edges)
{
    changed();
    if (!painter_) {
        painter_.emplace(&image_);
        // A new QPainter has no transform and no antialiasing, which is just the hard mode.
        edges_ = Edges::hard;
    }
    if (std::exchange(edges_, edges) != edges) {
        // Smooth shapes are centred on the pixel that a hard one at the same position would cover.
        const bool smooth = edges == Edges::smooth;
        painter_->setTransform(smooth ? QTransform(ratio_, 0, 0, ratio_, 0.5, 0.5) : QTransform());
        painter_->setRenderHint(QPainter::Antialiasing, smooth);
    }
    return *painter_;
}

int ImageSurface::onImage(double length) const
{
    return qRound(length * ratio_);
}

// The right and bottom ends are exclusive. Clipping to the image keeps the writes inside its rows,
// and an area wholly outside draws nothing.
void ImageSurface::fillPixels(int left, int top, int right, int bottom, Colour colour)
{
    changed();
    left = std::max(left, 0);
    right = std::min(right, image_.width());
    if (left >= right)
        return;
    const QRgb pixel = qRgb(redOf(colour), greenOf(colour), blueOf(colour));
    for (int y = std::max(top, 0); y < std::min(bottom, image_.height()); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)) + left, right - left, pixel);
}

} // namespace bandscope
