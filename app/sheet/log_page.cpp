/*
 * Draws the sheet on a surface scaled in millimetres, for the screen, a bitmap or a printer.
 * drawHeader() has to come first: it fixes the geometry, with yTop below the heading, and leaves
 * the scale font in use for the depth labels. The data area follows, then the legends and the
 * footer. printLogSheet() measures the height and chooses between one page and several; for
 * several, the same geometry is moved up by a page height at a time and the row reached is carried
 * along.
 */
#include "sheet/log_page.h"

#include "model/model.h"
#include "model/status.h"
#include "sheet/annotation.h"
#include "sheet/data_columns.h"
#include "sheet/surface_painter.h"

namespace bandscope {
namespace {

// 1440 twips to the inch, divided by 25.4 mm, rounded to one decimal.
constexpr double twipsPerMillimetre = 56.7;
constexpr int mostPages = 1000;

// The header of a page, from its top edge, and that of a bitmap, which lies above y = 0.
constexpr double pageKeyTop = 20;
constexpr double pageBannerTop = 21;
constexpr double pageTitleTop = 35;
constexpr double bitmapKeyTop = -35;
constexpr double bitmapBannerTop = -32.5;

// The rows of the header, in lines of their fonts.
constexpr double titleLines = 1.5;
constexpr double columnTitleLines = 1.25;
constexpr double scaleValueLines = 1.5;

/// What a sheet on one page needs below its data area, besides the footer's own line.
constexpr double legendAndMargin = 20;
/// What the legends and the footer need at the end of a sheet that is cut.
constexpr double legendBlockHeight = 25;

// Fixed fonts, whereas the title and scale fonts are built at each call from the current page
// settings.
const Font bannerFont{"Arial", 14, true};
const Font footerFont{"Arial", 8};

Font titleFont()
{
    return {model.print.titleFont, model.print.titleFontSize};
}

Font scaleFont()
{
    return {model.print.scaleFont, model.print.scaleFontSize};
}

/// Between the top of the column titles and the data area.
double headingLines()
{
    // Shared by drawHeader() and neededHeight(), so the measured height agrees with the drawn one.
    // With data values it is 2.75 lines, which is 11 mm for a line of 4 mm.
    return columnTitleLines + (model.options.printDataValues ? scaleValueLines : 0);
}

void drawColourKey(Surface& surface, Point topCentre)
{
    constexpr int step = 4;
    constexpr double dotWidth = 2;
    // A dot takes its size from the draw width, so this has to be set before the cells are drawn.
    surface.setDrawWidth(dotWidth);
    forEachKeyCell(topCentre, step, [&](Point centre, Colour colour) { surface.dot(centre, colour); });
}

/// Returns the geometry with the data area below the header, and leaves the scale font in use.
SheetGeometry drawHeader(SurfacePainter& painter, SheetMode mode)
{
    const bool isBitmap = mode == SheetMode::bitmap;
    const Box edges = painter.surface().scale();
    // A sheet 125 mm wide on a page of 210 mm begins at 42.5. One that is wider than the page gets
    // a left edge outside it and is cut equally on both sides.
    SheetGeometry sheet(isBitmap ? 0 : edges.left + (edges.width() - sheetWidth()) / 2);

    drawColourKey(painter.surface(), {sheet.cx, isBitmap ? bitmapKeyTop : pageKeyTop});
    painter.useFont(bannerFont);
    painter.centredText({sheet.cx, isBitmap ? bitmapBannerTop : pageBannerTop}, bannerText);

    // useFont() both selects the font and gives the height of its line, so the calls have to stay
    // in step with the text that follows them.
    const double titleHeight = titleLines * painter.useFont(titleFont());
    // A bitmap's title ends at y = 0, where its column titles begin. On a page the title begins at
    // a fixed 35 mm, and a line of 6 mm puts the column titles at 44.
    const double titleTop = isBitmap ? -titleHeight : pageTitleTop;
    painter.centredText({sheet.cx, titleTop}, model.print.sheetTitle);

    const double headingTop = titleTop + titleHeight;
    const double line = painter.useFont(scaleFont());
    drawColumnTitles(painter, sheet, headingTop);
    drawScaleValues(painter, sheet, headingTop + columnTitleLines * line);
    // Until here yTop is 0, and depths would land in the header. The titles and scale values above
    // do not depend on it, since they are given their own top.
    sheet.yTop = headingTop + headingLines() * line;
    return sheet;
}

/// Returns the first row that is left for the next page.
std::size_t drawDataArea(SurfacePainter& painter, const SheetGeometry& sheet, const SheetPage& page,
                         SheetMode mode, std::size_t firstRow)
{
    drawDepthScale(painter, sheet, page, Ticks::onAllTracks);
    drawFramesAndGrid(painter, sheet, page);
    // Shows the frames and the grid before the rows, which may take a while. A printer has nothing
    // to show in between.
    if (mode != SheetMode::printer)
        painter.surface().refresh();
    const std::size_t nextRow = drawDataColumns(painter, sheet, page, firstRow);
    drawExtraColumn(painter, sheet, page);
    return nextRow;
}

void drawLegendBlock(SurfacePainter& painter, const SheetGeometry& sheet, double yBottom)
{
    drawColourLegends(painter, sheet, yBottom);
    painter.useFont(footerFont);
    drawFooter(painter, sheet, yBottom);
    painter.surface().setDrawWidth(1);
}

// Follows the layout of drawLogPage() at font scale 1, so a change to the header has to be made
// here too. The paper must have its millimetre scale by then, because the line heights are added
// to millimetres. A data area of 200 with lines of 6, 4 and 4 mm for title, scale and footer needs
// 200 + 35 + 20 + 9 + 11 + 4 = 279 mm.
float neededHeight(Surface& paper)
{
    SurfacePainter painter(paper, 1);
    float height = toSingle(SheetGeometry(0).length() + pageTitleTop + legendAndMargin);
    height = toSingle(height + titleLines * painter.useFont(titleFont()));
    height = toSingle(height + headingLines() * painter.useFont(scaleFont()));
    return toSingle(height + painter.useFont(footerFont));
}

} // namespace

void drawLogPage(Surface& surface, double fontScale, SheetMode mode)
{
    SurfacePainter painter(surface, fontScale);
    const SheetGeometry sheet = drawHeader(painter, mode);
    drawDataArea(painter, sheet, uncutPage(sheet), mode, 0);
    drawLegendBlock(painter, sheet, sheet.yBottom());
}

void printLogPages(Surface& surface, double fontScale, SheetMode mode, double pageHeight)
{
    SurfacePainter painter(surface, fontScale);
    SheetGeometry sheet = drawHeader(painter, mode);
    // Tested before the first data area is drawn. The negated form also refuses a NaN, and a page
    // height of 0, with which the loop would never end.
    if (!(sheet.yBottom() + legendBlockHeight <= mostPages * pageHeight))
        throw TooLarge("The sheet would need more than " + std::to_string(mostPages) +
                       " pages. In Page Setup, raise the depth scale or narrow the depth range.");

    std::size_t nextRow = 0;
    for (int pageNumber = 1;; ++pageNumber) {
        setStatus("Starting page " + std::to_string(pageNumber));
        // The data area's share of this page. With pages of 280, yTop at 50 and a length of 600,
        // the pages get 50 to 280, 0 to 280 and 0 to 90.
        const Range dataArea{clampShift(sheet.yTop, pageHeight, 0),
                             clampShift(sheet.yTop, pageHeight, sheet.length())};
        nextRow = drawDataArea(painter, sheet, {{0, pageHeight}, dataArea, pageNumber}, mode, nextRow);
        // A data area that ends exactly on the bottom edge goes on to another page, where its end
        // lies at y = 0.
        if (sheet.yBottom() < pageHeight)
            break;
        // Moves the sheet up under the paper, so the row that lay at y = 280 on this page lies at
        // 0 on the next.
        sheet.yTop -= pageHeight;
        surface.newPage();
    }

    // The block is not split. With pages of 280 it still fits below a data area that ends at 90,
    // but one that ends at 260 would need 285, and the block starts at the top of a new page.
    const bool needsOwnPage = sheet.yBottom() + legendBlockHeight > pageHeight;
    if (needsOwnPage)
        surface.newPage();
    drawLegendBlock(painter, sheet, needsOwnPage ? 0 : sheet.yBottom());
}

void printLogSheet(Surface& paper)
{
    const Size twips = paper.sizeInTwips();
    const double pageHeight = twips.height / twipsPerMillimetre;
    // Has to come before neededHeight(), which measures fonts, and before any drawing, which is in
    // millimetres.
    paper.setScale({0, 0, twips.width / twipsPerMillimetre, pageHeight});
    if (neededHeight(paper) * twipsPerMillimetre <= twips.height)
        drawLogPage(paper, 1, SheetMode::printer);
    else
        printLogPages(paper, 1, SheetMode::printer, pageHeight);
}

double clampShift(double a, double limit, double b)
{
    return heldTo(a + b, 0, limit);
}

} // namespace bandscope
