/*
 * Converts between the program's twips, UTF-8 text, colours and paths and the Qt types for them.
 * The functions keep no state and can be called in any order.
 */
#pragma once

#include "base/files.h"
#include "graphics/colour.h"
#include "graphics/shapes.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace bandscope {

/// Where a control stands in its window or frame, in twips.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Twips {
    int width = 0;
    int height = 0;
};

inline int toPixels(int twips)
{
    // The cast avoids an integer division, which would drop the fraction before qRound() sees it.
    // Whole pixels turned into twips by toTwips() come back unchanged.
    return qRound(static_cast<double>(twips) / twipsPerPixel);
}

inline QSize toPixels(Twips size)
{
    return {toPixels(size.width), toPixels(size.height)};
}

inline QRect toPixels(Place place)
{
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}

inline Twips toTwips(QSize size)
{
    return {size.width() * twipsPerPixel, size.height() * twipsPerPixel};
}

inline QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor toQColor(Colour colour)
{
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}

inline Colour toColour(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

inline Path toPath(const QString& name)
{
    const std::string bytes = name.toStdString();
    // The char8_t string marks the bytes as UTF-8, whatever the narrow encoding is.
    return std::u8string(bytes.begin(), bytes.end());
}

} // namespace bandscope
