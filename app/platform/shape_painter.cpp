#include "platform/shape_painter.h"

#include "platform/conversions.h"

#include <QFontMetricsF>

namespace bandscope {
namespace {

/// Qt's fonts come in whole pixels. All text is set at this size and scaled, so that it takes the same share
/// of the sheet on the preview as on paper.
constexpr int referencePixels = 100;

QFont referenceFont(const Font& font)
{
    QFont reference(toQt(font.name));
    reference.setStyleHint(QFont::SansSerif);
    reference.setPixelSize(referencePixels);
    reference.setBold(font.bold);
    reference.setHintingPreference(QFont::PreferNoHinting);
    return reference;
}

double scaleOf(const Font& font, double dotsPerInch)
{
    return font.size / pointsPerInch * dotsPerInch / referencePixels;
}

} // namespace

Size measureText(std::string_view text, const Font& font, double dotsPerInch)
{
    const QFontMetricsF metrics(referenceFont(font));
    const double scale = scaleOf(font, dotsPerInch);
    return {metrics.horizontalAdvance(toQt(text)) * scale, metrics.lineSpacing() * scale};
}

void paintText(QPainter& painter, const shape::Text& text, double dotsPerInch)
{
    const QFont font = referenceFont(text.font);
    const double scale = scaleOf(text.font, dotsPerInch);
    painter.save();
    painter.translate(toQPoint(text.topLeft));
    painter.rotate(-text.angle);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(toQColor(text.colour));
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), toQt(text.text));
    painter.restore();
}

void paintEllipse(QPainter& painter, const shape::Ellipse& ellipse)
{
    painter.setPen(QPen(toQColor(ellipse.outline), ellipse.width));
    painter.setBrush(ellipse.fill ? QBrush(toQColor(*ellipse.fill)) : QBrush());
    painter.drawEllipse(toQRect(ellipse.box));
}

} // namespace bandscope
