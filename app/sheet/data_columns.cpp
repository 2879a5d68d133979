/*
 * Draws the data part of a sheet in millimetres: bars or curves in the data columns, a mixed
 * colour band beside them, the extra points and the colour legends. A row's depth gives its y
 * through SheetGeometry, coloursOfRow() gives its values and colours, and a SheetPainter puts the
 * shapes on the output. Settings and data are read from the shared model, so the geometry has to
 * be built from the same settings. For a sheet that is cut, the caller hands the row returned by
 * drawDataColumns() to the next call, with yTop moved up by a page height in between.
 */
#include "sheet/data_columns.h"

#include "base/number_text.h"
#include "colour/row_colours.h"
#include "colour/transfer.h"
#include "model/model.h"
#include "model/status.h"

#include <cmath>

namespace bandscope {
namespace {

constexpr std::size_t rowsPerStatus = 250;

/// A value beyond its column's range reaches into the neighbours, and these decide which lies on top.
constexpr PerColumn<std::size_t> barOrder{1, 2, 0};
constexpr PerColumn<std::size_t> curveOrder{1, 0, 2};

constexpr double legendGap = 2;
constexpr double legendHeight = 5;

// The slack lets a gap that exceeds the step by no more than rounding still be joined. A negative
// gap passes as well, so a caller whose depths may run backwards has to test the sign itself.
bool isBridged(double gap, double step)
{
    return gap <= step * (1 + stepSlack);
}

void reportRow(std::size_t row, const SheetPage& page)
{
    const std::string onPage = page.number ? "Page Number - " + std::to_string(page.number) + ".  " : "";
    setStatus(onPage + "Working at " + formatNumber(model.plot.depth(row), "0") + " " +
              model.depthAxis.depthUnits);
}

// The x at which a bar starts; its value gives the other end. With limits of -2 to 8 on a track 20
// mm wide, clipZero starts the bar 4 mm from the left edge, and a value of -1 then runs leftward
// from there to 2 mm. clipMax takes precedence and hangs the bar from the right edge. In both
// cases the box may have its right edge to the left of its left edge.
double barAnchor(const Track& track, const ColumnStyle& style)
{
    const Range limits = track.scale->limits;
    if (style.clipMax)
        return track.right();
    return style.clipZero && limits.min < 0 && limits.max > 0 ? track.xOf(0) : track.left;
}

void drawBars(SheetPainter& painter, const SheetGeometry& sheet, const RowColours& look, Range band)
{
    for (const std::size_t column : barOrder) {
        const Track& track = sheet.tracks[column];
        painter.filledBox(
            {barAnchor(track, model.columnStyle[column]), band.min, track.xOf(look.values[column]), band.max},
            look.columns[column]);
    }
}

void joinToRow(SheetPainter& painter, const SheetGeometry& sheet, const RowColours& look, double y,
               std::size_t earlierRow)
{
    // Worked out anew from the row number, so no state has to be carried from one row to the next.
    const PerColumn<double> earlier = valuesOnScale(earlierRow);
    const double earlierY = sheet.yOf(model.plot.depth(earlierRow));
    for (const std::size_t column : curveOrder) {
        const Track& track = sheet.tracks[column];
        painter.curveSegment({track.xOf(look.values[column]), y}, {track.xOf(earlier[column]), earlierY},
                             model.print.colourLine ? look.columns[column] : colours::black);
    }
}

void drawCurves(SheetPainter& painter, const SheetGeometry& sheet, const RowColours& look, double y,
                std::size_t row, bool hasEarlierRow)
{
    const PrintSettings& print = model.print;
    // hasEarlierRow has to be tested first: row is unsigned, and row - 1 would wrap to a huge
    // index at row 0.
    if (hasEarlierRow && print.drawLine &&
        isBridged(model.plot.depth(row) - model.plot.depth(row - 1), print.lineStep))
        joinToRow(painter, sheet, look, y, row - 1);
    // Drawn after the segments, so this row's dots lie on top of its lines. They keep the column
    // colours even where the lines are black.
    for (const std::size_t column : curveOrder)
        painter.curveDot({sheet.tracks[column].xOf(look.values[column]), y}, look.columns[column]);
}

/// All of a row that has the row's height.
void drawBands(SheetPainter& painter, const SheetGeometry& sheet, const RowColours& look, double y)
{
    // A band hangs down from its row's depth by one plot interval; it is not centred on the depth.
    const Range band{y, y + sheet.rowHeight()};
    if (model.print.colourColumns)
        drawBars(painter, sheet, look, band);
    painter.filledBox(sheet.colourTrack().between(band.min, band.max), look.mixed);
}

/// In single precision, a row that misses a limit only by the rounding of its depth still lies on it.
double sheetDepthOf(std::size_t row)
{
    return toSingle(model.plot.depth(row));
}

bool isInDepthWindow(double depth)
{
    // The limits are rounded in the same way as the row depths. Comparing a single precision depth
    // with a double limit could put a row on the wrong side.
    const Range window{toSingle(model.depthAxis.printDepthMin), toSingle(model.depthAxis.printDepthMax)};
    return window.contains(depth);
}

/// The rest of a band that the page before had to cut off.
void continueRow(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page, std::size_t row)
{
    const double depth = sheetDepthOf(row);
    const double y = sheet.yOf(depth);
    // The band keeps its true top, which may lie above the page, so that its lower end falls in
    // the right place. One that ends exactly on the top edge has nothing left to draw.
    if (y + sheet.rowHeight() > page.edges.min && isInDepthWindow(depth))
        drawBands(painter, sheet, coloursOfRow(row), y);
}

/// None for a point that is not drawn on this page. One on the bottom edge belongs to the next.
std::optional<Point> placeOfExtraPoint(const SheetGeometry& sheet, const SheetPage& page, std::size_t point)
{
    const double depth = model.extra.depth(point);
    const double y = sheet.yOf(depth);
    double value = model.extra.value(point);
    // The sign is tested here because a value of 0 or less has no logarithm to place.
    if (y < page.edges.min || y >= page.edges.max || (model.scales.extraLog && value <= 0))
        return std::nullopt;
    // On a logarithmic axis the limits are logarithms too, so the conversion has to come before
    // both the window test and xOf().
    if (model.scales.extraLog)
        value = std::log(value);
    if (!insideExtraWindow(depth, value))
        return std::nullopt;
    return Point{sheet.extraTrack().xOf(value), y};
}

} // namespace

std::size_t rowsToDraw()
{
    // The count is unsigned, so with no rows at all the subtraction would wrap around instead of
    // giving 0.
    return model.plot.plotLines() ? model.plot.plotLines() - 1 : 0;
}

std::size_t drawDataColumns(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page,
                            std::size_t firstRow)
{
    // The row before firstRow was handled on the page before, but its band may reach across the
    // cut.
    if (firstRow > 0)
        continueRow(painter, sheet, page, firstRow - 1);
    const std::size_t endRow = rowsToDraw();
    for (std::size_t row = firstRow; row < endRow; ++row) {
        // Rows count from 0, so the first report comes at row 249, the next at row 499.
        if ((row + 1) % rowsPerStatus == 0)
            reportRow(row, page);
        const double depth = sheetDepthOf(row);
        const double y = sheet.yOf(depth);
        // Stopping here relies on depths that grow with the row number. A row exactly on the
        // bottom edge is still drawn and counts as done; the next page finds it through
        // continueRow() and draws its band from y = 0.
        if (y > page.edges.max)
            return row;
        // Rows outside the window are passed over without ending the loop, since the window may
        // begin further down.
        if (y < page.edges.min || !isInDepthWindow(depth))
            continue;
        const RowColours look = coloursOfRow(row);
        // At firstRow the flag is false even if an earlier row exists, because that row's place is
        // on another page.
        if (!model.print.colourColumns)
            drawCurves(painter, sheet, look, y, row, row > firstRow);
        drawBands(painter, sheet, look, y);
    }
    return endRow;
}

bool insideExtraWindow(double depth, double value)
{
    return model.depthAxis.printDepthMin < depth && depth < model.depthAxis.printDepthMax &&
           model.extraStyle.extraAxisMin < value && value < model.extraStyle.extraAxisMax;
}

void drawExtraColumn(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page)
{
    const ExtraStyle& style = model.extraStyle;
    if (!style.plotExtra)
        return;
    // The points are in no particular order, so every page looks at all of them.
    std::optional<Point> earlier;
    for (std::size_t point = 0; point < model.extra.extraLines(); ++point) {
        const std::optional<Point> place = placeOfExtraPoint(sheet, page, point);
        if (place && earlier && style.extraLine) {
            // An earlier place exists from the second pass on, so point - 1 is a valid index. A
            // step back up in depth gives a negative gap and is not joined.
            const double gap = model.extra.depth(point) - model.extra.depth(point - 1);
            if (gap >= 0 && isBridged(gap, style.extraLineStep))
                painter.extraSegment(*place, *earlier);
        }
        if (place && style.extraPoint)
            painter.extraPoint(*place);
        // Also stored when empty, so a point that is not drawn breaks the line: its two neighbours
        // are not joined across it.
        earlier = place;
    }
}

void drawColourLegends(SheetPainter& painter, const SheetGeometry& sheet, double yBottom)
{
    // With yBottom at 200 the legends take up 202 to 207.
    const double top = yBottom + legendGap;
    const double bottom = top + legendHeight;
    for (std::size_t column = 0; column < columnCount; ++column)
        painter.legendFrame(sheet.tracks[column].between(top, bottom));
    // Strip v covers the part of the track from v - 1 to v, out of fullIntensity equal parts, so
    // neighbouring strips share an edge and leave no gap. The strips are painted over the frames
    // drawn before.
    for (double v = 1; v <= fullIntensity; ++v) {
        for (std::size_t column = 0; column < columnCount; ++column) {
            const Track& track = sheet.tracks[column];
            painter.filledBox({track.xAt(v / fullIntensity), top, track.xAt((v - 1) / fullIntensity), bottom},
                              columnColour(column, v, 0, fullIntensity));
        }
    }
}

} // namespace bandscope
