/*
 * Draws the parts of a sheet that surround the data, in the sheet's millimetres, through a
 * SheetPainter. Positions across come from the tracks of the SheetGeometry, positions down from
 * its ticks. Where a page is given, it decides which ticks appear, so one geometry can serve
 * several pages. The printDataValues option switches off the scale values and the depth scale
 * together.
 */
#include "sheet/annotation.h"

#include "base/number_text.h"
#include "model/model.h"

#include <cmath>

namespace bandscope {
namespace {

constexpr double keySide = 10;
constexpr int fullComponent = 255;
constexpr double depthLabelGap = 3;
constexpr double footerGap = 15;

Colour keyColour(int red, int green)
{
    // Blue grows with the distance from the nearer of the black and the yellow corner. Red 100 and
    // green 100 give hypot(100, 100), or 141, while red 255 and green 0 give the full 255. The
    // split along the diagonal keeps blue from exceeding 255.
    const bool nearerBlack = red + green < fullComponent;
    const double blue =
        nearerBlack ? std::hypot(red, green) : std::hypot(fullComponent - red, fullComponent - green);
    return rgb(red, green, roundHalfEven(blue));
}

std::string limitText(const ValueScale& scale, double limit)
{
    // Limits of a logarithmic scale are held as natural logarithms, so exp turns them back into
    // the values to print.
    return formatNumber(scale.logarithmic ? std::exp(limit) : limit, scale.format);
}

/// A logarithmic track shows one cycle with its tick count for a base, whatever its limits are.
void drawValueLines(SheetPainter& painter, const Track& track, Range dataArea)
{
    const bool logarithmic = track.scale->logarithmic;
    const double ticks = track.scale->ticks;
    // Lines on the track's own edges are left out. Five linear ticks give lines at 0.2, 0.4, 0.6
    // and 0.8 of the width. Ten logarithmic ones start at 2, since log(1) is the left edge, and
    // put it at log(2) / log(10), about 0.3.
    for (int i = logarithmic ? 2 : 1; i < ticks; ++i) {
        const double x = track.xAt(logarithmic ? std::log(i) / std::log(ticks) : i / ticks);
        painter.gridLine({x, dataArea.min}, {x, dataArea.max});
    }
}

} // namespace

void forEachKeyCell(Point topCentre, int step, const std::function<void(Point, Colour)>& draw)
{
    constexpr double stepsPerMillimetre = fullComponent / keySide;
    // The step must be positive or the loop never ends. A step of 51 gives six values each way, 2
    // mm apart; full red and green are reached only when the step divides 255.
    for (int red = 0; red <= fullComponent; red += step) {
        const double x = red / stepsPerMillimetre + topCentre.x - keySide / 2;
        for (int green = 0; green <= fullComponent; green += step)
            draw({x, topCentre.y + green / stepsPerMillimetre}, keyColour(red, green));
    }
}

void drawColumnTitles(SheetPainter& painter, const SheetGeometry& sheet, double top)
{
    for (const Track& track : sheet.tracks)
        painter.centredText({track.xAt(0.5), top}, track.title);
}

void drawScaleValues(SheetPainter& painter, const SheetGeometry& sheet, double top)
{
    if (!model.options.printDataValues)
        return;
    for (const Track& track : sheet.tracks) {
        if (const auto& scale = track.scale) {
            painter.centredText({track.left, top}, limitText(*scale, scale->limits.min));
            painter.centredText({track.right(), top}, limitText(*scale, scale->limits.max));
        }
    }
}

void drawDepthScale(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page, Ticks ticks)
{
    if (!model.options.printDataValues)
        return;
    const DepthAxis& axis = model.depthAxis;
    for (int tick = 0; tick <= axis.depthTicks; ++tick) {
        const double y = sheet.yOfTick(tick);
        if (!page.edges.contains(y))
            continue;
        for (const Track& track : sheet.tracks) {
            if (track.scale || ticks == Ticks::onAllTracks) {
                painter.tick({track.left, y}, {track.left - tickLength, y});
                painter.tick({track.right(), y}, {track.right() + tickLength, y});
            }
        }
        // With depths from 100 to 200 and four ticks, tick 1 is labelled 125. The labels stand
        // outside the first and last track, whether or not those have a scale, so there must be at
        // least one track.
        const double below = (axis.printDepthMax - axis.printDepthMin) * tick / axis.depthTicks;
        const std::string label = formatNumber(axis.printDepthMin + below, axis.depthFormat);
        painter.depthLabel({sheet.tracks.front().left - depthLabelGap, y}, Side::left, label);
        painter.depthLabel({sheet.tracks.back().right() + depthLabelGap, y}, Side::right, label);
    }
}

void drawFramesAndGrid(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page)
{
    for (const Track& track : sheet.tracks)
        painter.columnFrame(track.between(page.dataArea.min, page.dataArea.max));
    for (const Track& track : sheet.tracks) {
        if (track.scale)
            drawValueLines(painter, track, page.dataArea);
    }
    // The first and last tick get no line here, as they are the ends of the depth range.
    for (int tick = 1; tick < model.depthAxis.depthTicks; ++tick) {
        const double y = sheet.yOfTick(tick);
        if (!page.edges.contains(y))
            continue;
        for (const Track& track : sheet.tracks)
            painter.gridLine({track.left, y}, {track.right(), y});
    }
}

void drawFooter(SheetPainter& painter, const SheetGeometry& sheet, double yBottom)
{
    painter.centredText({sheet.cx, yBottom + footerGap},
                        "Depth unit and datum - " + model.depthAxis.depthUnits);
}

} // namespace bandscope
