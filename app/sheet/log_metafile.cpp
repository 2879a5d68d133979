/*
 * Records the whole sheet as a Windows metafile and writes it to a fixed name in the graphics work
 * folder. drawLogMetafile() checks the size first, recordSheet() then runs the shared drawing
 * functions through a MetafilePainter, and the finished record goes to the file. The painter
 * converts millimetres to logical units at the last step, so the layout code knows nothing of the
 * format. Coordinates are 16 bits wide, which limits the size of the sheet.
 */
#include "sheet/log_metafile.h"

#include "graphics/metafile.h"
#include "graphics/metafile_recorder.h"
#include "model/model.h"
#include "model/status.h"
#include "sheet/annotation.h"
#include "sheet/data_columns.h"

#include <algorithm>

namespace bandscope {
namespace {

// A finer unit makes smoother curves but a smaller largest sheet: 32767 units at 500 to the inch
// are 65.5 inches, about 166 cm. The two messages in drawLogMetafile() quote that size and have to
// change with this.
constexpr std::int16_t unitsPerInch = 500;
constexpr double unitsPerMillimetre = unitsPerInch / millimetresPerInch;

// In millimetres. The data area begins at y = 0, and the header lies above it.
constexpr double sideMargin = 20;
constexpr double topMargin = 40;
constexpr double bottomMargin = 20;
// The places from here to scaleValueTop are negative because the header lies above the data area.
// None may go beyond -topMargin, where the picture begins.
constexpr double keyTop = -38;
constexpr double bannerTop = -36;
constexpr double titleTop = -22;
constexpr double columnTitleTop = -13;
constexpr double scaleValueTop = -7;
// Text is placed by its top, so a label is raised by this much to stand beside its tick instead of
// below it.
constexpr double depthLabelRise = 2;

// The header has fixed places, so it cannot follow the fonts of the page settings.
const wmf::Typeface bannerFont{115, 58, wmf::boldWeight};
const wmf::Typeface titleFont{100, 50};
const wmf::Typeface labelFont{76, 38};

constexpr wmf::Pen gridPen{rgb(180, 180, 180), 1};
constexpr wmf::Pen heavyPen{colours::black, 2};

wmf::UnitPoint toUnits(Point point)
{
    return {wmf::toUnit(point.x * unitsPerMillimetre), wmf::toUnit(point.y * unitsPerMillimetre)};
}

/// Some readers leave out a box whose right edge lies to the left, as that of a bar may.
wmf::UnitBox toUnits(const Box& box)
{
    // Only left and right are put in order, so a bar from x = 60 back to 40 becomes 40 to 60. The
    // top is passed on as given and has to lie above the bottom already.
    const auto [left, top] = toUnits(Point{std::min(box.left, box.right), box.top});
    const auto [right, bottom] = toUnits(Point{std::max(box.left, box.right), box.bottom});
    return {left, top, right, bottom};
}

// Unlike a position, the width is in logical units already and is merely rounded.
wmf::Pen penOf(Colour colour, double width)
{
    return {colour, rounded<wmf::Unit>(width)};
}

/// A length in logical units, if the format can hold it.
wmf::Unit extentOf(double millimetres, const char* tooLarge)
{
    // 1000 mm come to 19685.04 units and are cut to 19685.
    const double units = std::floor(millimetres / millimetresPerInch * unitsPerInch);
    // Written as a negated comparison so that a NaN is refused too. The test has to come before
    // the conversion to the narrow unit type.
    if (!(units <= wmf::largestUnit))
        throw TooLarge(tooLarge);
    return wmf::toUnit(units);
}

class MetafilePainter : public SheetPainter {
public:
    explicit MetafilePainter(MetafileRecorder& recorder) : recorder_(recorder) {}

    void centredText(Point topCentre, std::string_view text) override
    {
        write(topCentre, wmf::Align::centre, text);
    }

    void depthLabel(Point point, Side side, std::string_view text) override
    {
        // The text grows away from the point: a label on the left side ends there, one on the
        // right side begins there.
        write({point.x, point.y - depthLabelRise}, side == Side::left ? wmf::Align::right : wmf::Align::left,
              text);
    }

    void tick(Point from, Point to) override { drawPenLine(from, to, heavyPen); }
    void gridLine(Point from, Point to) override { drawPenLine(from, to, gridPen); }

    void columnFrame(const Box& box) override
    {
        // One unit more than the curves have, so a frame stays visible with a line thickness of 0.
        recorder_.rectangle(toUnits(box), penOf(colours::black, model.print.lineThickness + 1),
                            wmf::hollowBrush);
    }

    void legendFrame(const Box& box) override
    {
        recorder_.rectangle(toUnits(box), heavyPen, wmf::hollowBrush);
    }

    void filledBox(const Box& box, Colour colour) override
    {
        // The outline has the colour of the filling, so adjoining bands and legend strips run
        // together without visible edges.
        recorder_.rectangle(toUnits(box), {colour}, {colour});
    }

    void curveSegment(Point from, Point to, Colour colour) override
    {
        drawPenLine(from, to, penOf(colour, model.print.lineThickness));
    }

    void curveDot(Point centre, Colour columnColour) override
    {
        // A pixel has no width of its own, so the line thickness does not affect the dots.
        recorder_.setPixel(toUnits(centre), columnColour);
    }

    void extraSegment(Point from, Point to) override
    {
        drawPenLine(from, to, penOf(model.extraStyle.extraLineColour, model.extraStyle.extraLineWidth));
    }

    void extraPoint(Point centre) override
    {
        const ExtraStyle& style = model.extraStyle;
        // The point width is a diameter in millimetres and is scaled with the box, while the width
        // of the extra line goes to the pen as logical units.
        const double r = style.extraPointWidth / 2;
        const wmf::BrushStyle fill = style.extraFill ? wmf::BrushStyle::solid : wmf::BrushStyle::hollow;
        recorder_.ellipse(toUnits(Box{centre.x - r, centre.y - r, centre.x + r, centre.y + r}),
                          {style.extraPointColour}, {style.extraPointColour, fill});
    }

private:
    void drawPenLine(Point from, Point to, const wmf::Pen& pen)
    {
        recorder_.line(toUnits(from), toUnits(to), pen);
    }

    void write(Point top, wmf::Align align, std::string_view text)
    {
        recorder_.setTextAlign(align);
        recorder_.textOut(toUnits(top), text);
    }

    // Not owned: the recorder has to outlive the painter, and recordColourKey() writes to the same
    // one.
    MetafileRecorder& recorder_;
};

void recordColourKey(MetafileRecorder& recorder, Point topCentre)
{
    constexpr int step = 5;
    constexpr int unitsBefore = 6;
    constexpr int unitsAfter = 5;
    forEachKeyCell(topCentre, step, [&](Point centre, Colour colour) {
        const auto [x, y] = toUnits(centre);
        // A cell spans 11 units around its centre: at x = 100 it runs from 94 to 105.
        recorder.rectangle({wmf::toUnit(x - unitsBefore), wmf::toUnit(y - unitsBefore),
                            wmf::toUnit(x + unitsAfter), wmf::toUnit(y + unitsAfter)},
                           {colour, 1, wmf::PenStyle::dashed}, {colour});
    });
}

// Later records cover earlier ones, so the order here is the stacking order: the frames and the
// grid lie below the data.
void recordSheet(MetafileRecorder& recorder, const SheetGeometry& sheet)
{
    MetafilePainter painter(recorder);
    const SheetPage page = uncutPage(sheet);
    const auto inFont = [&](const wmf::Typeface& font, auto write) {
        // Held in a variable so that it lives until write() has returned; as a temporary it would
        // be gone before the text is drawn.
        const auto fontInUse = recorder.use(font);
        write();
    };

    // Comes before the banner, whose text begins 2 mm lower and has to lie on top of the key.
    recordColourKey(recorder, {sheet.cx, keyTop});
    inFont(bannerFont, [&] { painter.centredText({sheet.cx, bannerTop}, bannerText); });
    inFont(titleFont, [&] { painter.centredText({sheet.cx, titleTop}, model.print.sheetTitle); });
    inFont(labelFont, [&] {
        drawColumnTitles(painter, sheet, columnTitleTop);
        drawScaleValues(painter, sheet, scaleValueTop);
        drawDepthScale(painter, sheet, page, Ticks::onScaledTracks);
    });
    drawFramesAndGrid(painter, sheet, page);
    drawDataColumns(painter, sheet, page);
    drawExtraColumn(painter, sheet, page);
    drawColourLegends(painter, sheet, sheet.yBottom());
    inFont(labelFont, [&] { drawFooter(painter, sheet, sheet.yBottom()); });
}

} // namespace

Path drawLogMetafile()
{
    constexpr const char* tooWide = "The sheet is too wide for a metafile, which holds about 166 cm. "
                                    "In Page Setup, reduce the column widths.";
    constexpr const char* tooLong = "The sheet is too long for a metafile, which holds about 166 cm. "
                                    "In Page Setup, raise the depth scale or narrow the depth range.";
    const SheetGeometry sheet(sideMargin);
    setStatus("Plotting PCA metafile");
    // The origin lies above the data area, so that the negative y of the header falls inside the
    // picture.
    const wmf::UnitPoint origin = toUnits(Point{0, -topMargin});
    // Both extents are checked here, before anything is recorded, so a sheet that is too large
    // costs no drawing.
    const wmf::UnitPoint extent{extentOf(sheetWidth() + 2 * sideMargin, tooWide),
                                extentOf(sheet.length() + topMargin + bottomMargin, tooLong)};

    MetafileRecorder recorder(origin, extent);
    recordSheet(recorder, sheet);

    const Path path = graphicsWorkFolder() / "LastBdsc.WMF";
    // The extent is a size, but the bounds are edges. For a data area of 200 mm the extent is 260
    // mm high, while the bounds run from -40 to 220. The width can serve as the right edge because
    // the origin's x is 0.
    const wmf::UnitBox bounds{origin.x, origin.y, extent.x, extentOf(sheet.length() + bottomMargin, tooLong)};
    finishPlaceableMetafile(path, std::move(recorder).finish(), bounds, unitsPerInch);
    return path;
}

} // namespace bandscope
