/*
 * Works out the size of a bitmap for the whole sheet or for the colour column alone, and draws the
 * latter. Both use millimetres with the tracks' top left corner at the origin, so margins to the
 * left and above have negative coordinates. The layout's edges must be the surface's scale before
 * drawColourColumn runs.
 */
#include "sheet/bitmaps.h"

#include "base/refusal.h"
#include "colour/row_colours.h"
#include "model/model.h"
#include "sheet/annotation.h"
#include "sheet/data_columns.h"
#include "sheet/surface_painter.h"

namespace bandscope {
namespace {

// In pixels. The longest side is about 8.6 m of paper.
constexpr double longestSide = 32767;
constexpr double largestArea = 100e6;

/// How far the picture reaches beyond each edge of its tracks, in millimetres.
struct Margins {
    double left;
    double top;
    double right;
    double bottom;
};

constexpr Margins sheetMargins{20, 40, 20, 45};
constexpr Margins wideColumnMargins{15, 20, 5, 10};
constexpr Margins narrowColumnMargins{2.5, 20, 2.5, 10};

BitmapLayout layoutAround(double width, const Margins& margins)
{
    // A column 20 mm wide with narrow margins runs from -2.5 to 22.5. Those 25 mm make about 1417
    // twips, or 94.5 pixels at 15 twips each.
    const Box edges{-margins.left, -margins.top, width + margins.right,
                    SheetGeometry(0).length() + margins.bottom};
    const Size twips{edges.width() / millimetresPerInch * twipsPerInch,
                     edges.height() / millimetresPerInch * twipsPerInch};
    const Size pixels{twips.width / twipsPerPixel, twips.height / twipsPerPixel};
    // Both limits are needed: 5000 by 30000 pixels passes on its sides but not on its area.
    // Written as a negated test, it also refuses a size that is not a number.
    if (!(pixels.width <= longestSide && pixels.height <= longestSide &&
          pixels.width * pixels.height <= largestArea))
        throw TooLarge("The sheet is too large for a bitmap. In Page Setup, raise the depth scale, "
                       "narrow the depth range or reduce the column widths.");
    return {edges, twips};
}

double colourColumnWidth()
{
    return millimetresPerCentimetre * model.print.colourWidth;
}

void drawRuling(Surface& surface, const SheetGeometry& sheet, const Track& track)
{
    constexpr double divisions = 10;
    const int depthTicks = model.depthAxis.depthTicks;
    surface.setDrawWidth(model.print.colourColumns ? 1 : model.print.lineThickness);
    // Nine lines split the width into tenths. The outer edges are left to the frame, which is
    // drawn last and so lies over the ends of the grid lines.
    for (double i = 1; i < divisions; ++i) {
        const double x = track.xAt(i / divisions);
        surface.line({x, sheet.yTop}, {x, sheet.yBottom()}, gridGrey);
    }
    for (int tick = 1; tick < depthTicks; ++tick)
        surface.line({track.left, sheet.yOfTick(tick)}, {track.right(), sheet.yOfTick(tick)}, gridGrey);
    for (int tick = 0; tick <= depthTicks; ++tick) {
        const double y = sheet.yOfTick(tick);
        surface.line({track.left, y}, {track.left - tickLength, y});
        surface.line({track.right() + tickLength, y}, {track.right(), y});
    }
    surface.setDrawWidth(model.print.lineThickness);
    surface.frame(track.between(sheet.yTop, sheet.yBottom()));
    // The draw width stays set on the surface, so it is put back to 1 for whatever is drawn next.
    surface.setDrawWidth(1);
}

} // namespace

BitmapLayout sheetBitmapLayout()
{
    return layoutAround(sheetWidth(), sheetMargins);
}

BitmapLayout colourColumnBitmapLayout()
{
    return layoutAround(colourColumnWidth(),
                        model.options.printDataValues ? wideColumnMargins : narrowColumnMargins);
}

void drawColourColumn(Surface& surface)
{
    const SheetGeometry sheet(0);
    const Track track{.left = 0, .width = colourColumnWidth()};
    drawRuling(surface, sheet, track);

    const Range window{model.depthAxis.printDepthMin, model.depthAxis.printDepthMax};
    for (std::size_t row = 0; row < rowsToDraw(); ++row) {
        // A row counts by its own depth, which is the top of its box. The boxes come after the
        // ruling and cover the grid wherever there is data.
        if (const double depth = model.plot.depth(row); window.contains(depth)) {
            const double y = sheet.yOf(depth);
            surface.fillBox(track.between(y, y + sheet.rowHeight()), coloursOfRow(row).mixed);
        }
    }
}

} // namespace bandscope
