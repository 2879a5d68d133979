#include "shell/artwork.h"

#include <QPainter>

#include <array>

namespace bandscope {
namespace {

struct Bed {
    double thickness;
    std::array<float, 3> logs;
};

/// Each bed's three logs are its red, green and blue. The thicknesses add up to 1.
constexpr Bed beds[] = {
    {0.14, {0.95f, 0.78f, 0.20f}}, {0.10, {0.90f, 0.40f, 0.18f}}, {0.18, {0.25f, 0.65f, 0.35f}},
    {0.07, {0.95f, 0.88f, 0.45f}}, {0.21, {0.18f, 0.50f, 0.85f}}, {0.12, {0.62f, 0.28f, 0.68f}},
    {0.18, {0.15f, 0.25f, 0.50f}},
};

/// Fills the unit square: the logs as blocky curves on the left, the strip from stripLeft on.
void paintWell(QPainter& painter, double stripLeft, double penWidth)
{
    constexpr std::array<Qt::GlobalColor, 3> logColours{Qt::red, Qt::darkGreen, Qt::blue};
    const double trackWidth = stripLeft / logColours.size();
    std::array<QPolygonF, 3> curves;
    double top = 0;
    for (const auto& [thickness, logs] : beds) {
        painter.fillRect(QRectF(stripLeft, top, 1 - stripLeft, 1 - top),
                         QColor::fromRgbF(logs[0], logs[1], logs[2]));
        for (std::size_t track = 0; track < curves.size(); ++track) {
            const double x = (static_cast<double>(track) + 0.1 + 0.8 * logs[track]) * trackWidth;
            curves[track] << QPointF(x, top + thickness * 0.2) << QPointF(x, top + thickness * 0.8);
        }
        top += thickness;
    }
    for (std::size_t track = 0; track < curves.size(); ++track) {
        painter.setPen(QPen(logColours[track], penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(curves[track]);
    }
}

QPixmap well(QSize size, double opacity, double stripLeft, double penWidth)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width(), size.height());
    paintWell(painter, stripLeft, penWidth);
    painter.setOpacity(1 - opacity);
    painter.fillRect(QRectF(0, 0, 1, 1), Qt::white);
    return picture;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128})
        icon.addPixmap(well({side, side}, 1, 0.55, 0.045));
    return icon;
}

QPixmap splashLogo(QSize size, double pixelRatio)
{
    QPixmap logo = well(size * pixelRatio, 0.45, 0.36, 0.012);
    logo.setDevicePixelRatio(pixelRatio);
    return logo;
}

} // namespace bandscope
