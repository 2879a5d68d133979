/*
 * Keeps a drawing in an image and copies that image to the screen whenever the widget is painted.
 * Drawing, clearing and reading the image first fit it to the box's current size and pixel ratio.
 * The underlay is what clearDrawing puts back over the plain background: a played metafile, or the
 * picture as it stood when persistence was turned off.
 */
#include "platform/picture.h"

#include "platform/conversions.h"

#include <QBuffer>
#include <QPaintEvent>

namespace bandscope {

void Picture::Canvas::refresh()
{
    throttle_.paintSoon();
}

void Picture::Canvas::changed()
{
    throttle_.paintLater();
}

Picture::Picture(QWidget* parent, Colour background) : QWidget(parent), background_(background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Surface& Picture::surface()
{
    fitCanvas();
    return canvas_;
}

const QImage& Picture::image()
{
    fitCanvas();
    return canvas_.image();
}

void Picture::clear()
{
    underlay_ = {};
    clearDrawing();
}

void Picture::clearDrawing()
{
    fitCanvas();
    canvas_.fill(background_);
    if (!underlay_.isNull())
        canvas_.restore(underlay_);
}

void Picture::showMetafile(const Metafile& metafile)
{
    clear();
    const Box scale = canvas_.scale();
    metafile.play(canvas_);
    canvas_.setScale(scale);
    underlay_ = canvas_.image().copy();
}

void Picture::setPersistent(bool persistent)
{
    // Only a change from persistent to not persistent takes the snapshot. Repeating false leaves
    // the underlay alone, so later drawing does not become part of it.
    if (std::exchange(persistent_, persistent) && !persistent)
        underlay_ = image().copy();
}

void Picture::saveBitmap(const Path& path)
{
    QImage bitmap = image().scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // BMP stores its resolution per metre: 96 dots per inch become 96 / 25.4 * 1000, rounded to
    // 3780.
    const int dotsPerMetre = qRound(canvas_.dotsPerInch() / millimetresPerInch * 1000);
    bitmap.setDotsPerMeterX(dotsPerMetre);
    bitmap.setDotsPerMeterY(dotsPerMetre);

    QBuffer bytes;
    if (!bitmap.save(&bytes, "BMP"))
        throw std::bad_alloc();
    writeFile(path, {bytes.data().constData(), static_cast<std::size_t>(bytes.size())});
}

void Picture::paintEvent(QPaintEvent* event)
{
    const Size pixels = canvas_.sizeInPixels();
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(background_));
    painter.drawImage(QRectF(0, 0, pixels.width, pixels.height), canvas_.image());
}

void Picture::showEvent(QShowEvent*)
{
    if (!persistent_)
        clearDrawing();
}

void Picture::fitCanvas()
{
    canvas_.resize(size(), bitmapPixels_ ? 1 : devicePixelRatioF(), background_);
}

} // namespace bandscope
