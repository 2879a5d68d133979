/*
 * Turns the page settings into positions in millimetres: the tracks from left to right, and a
 * linear map from depth to y. The tracks, the centre and the depth scale are fixed when a
 * SheetGeometry is built, while the depth window, the tick count and the row height are read from
 * the model at each call. The settings must therefore not change while a geometry is in use.
 * Moving yTop shifts the vertical positions together, which is how one sheet is spread over
 * several pages.
 */
#include "sheet/geometry.h"

#include "model/model.h"

#include <limits>

namespace bandscope {

// The depth scale is in depth units per centimetre: 5 gives 2 mm per unit. It must not be 0. The
// order of the addTrack() calls matters, since colourTrack() and extraTrack() find their tracks by
// index.
SheetGeometry::SheetGeometry(double leftEdge)
    : cx(leftEdge + sheetWidth() / 2),
      mmPerDepth(toSingle(millimetresPerCentimetre / model.depthAxis.depthScale))
{
    const PrintSettings& print = model.print;
    const auto addTrack = [&](double centimetres, const std::string& title, std::optional<ValueScale> scale) {
        const double left = tracks.empty()
                                ? leftEdge
                                : tracks.back().right() + millimetresPerCentimetre * print.columnSpacing;
        tracks.push_back({toSingle(left), millimetresPerCentimetre * centimetres, title, std::move(scale)});
    };

    for (std::size_t column = 0; column < columnCount; ++column) {
        const ColumnStyle& style = model.columnStyle[column];
        addTrack(print.dataWidth, style.columnTitle,
                 ValueScale{model.scales.columnRange[column], model.scales.columnLog[column],
                            style.columnFormat, style.columnTicks});
    }
    addTrack(print.colourWidth, "Bandscope", std::nullopt);
    if (const ExtraStyle& extra = model.extraStyle; extra.plotExtra) {
        const Range limits{extra.extraAxisMin, extra.extraAxisMax};
        addTrack(print.extraWidth, extra.extraTitle,
                 ValueScale{limits, model.scales.extraLog, extra.extraFormat, extra.extraTicks});
    }
}

double SheetGeometry::length() const
{
    return (model.depthAxis.printDepthMax - model.depthAxis.printDepthMin) * mmPerDepth;
}

double SheetGeometry::yOf(double depth) const
{
    return yTop + (depth - model.depthAxis.printDepthMin) * mmPerDepth;
}

// The cast keeps the division from being done in integers, which would put the ticks above the
// last one at the top. Tick 3 of 10 on a length of 200 lies 60 mm below yTop.
double SheetGeometry::yOfTick(int tick) const
{
    return yTop + length() * (static_cast<double>(tick) / model.depthAxis.depthTicks);
}

double SheetGeometry::rowHeight() const
{
    return model.plot.plotInterval * mmPerDepth;
}

// Added up from the settings because the constructor needs the width before any track exists, so
// it has to follow the same layout. Three data columns of 3 cm, spacings of 0.5 cm and a colour
// column of 2 cm give 125 mm.
double sheetWidth()
{
    const PrintSettings& print = model.print;
    const double extra = model.extraStyle.plotExtra ? print.extraWidth + print.columnSpacing : 0;
    return toSingle(millimetresPerCentimetre *
                    (columnCount * (print.columnSpacing + print.dataWidth) + print.colourWidth + extra));
}

SheetPage uncutPage(const SheetGeometry& sheet)
{
    // Infinite edges let every finite y pass the page tests, so the drawing code needs no separate
    // case for an uncut sheet.
    constexpr double endless = std::numeric_limits<double>::infinity();
    return {.edges = {-endless, endless}, .dataArea = {sheet.yTop, sheet.yBottom()}};
}

} // namespace bandscope
