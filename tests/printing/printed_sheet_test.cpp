/*
 * Prints a small sheet to a PDF, renders it at 300 dots per inch and checks the colours at places
 * given in millimetres and metres. In a test print() has to come first, because it fills in the
 * page and finds the top of the data area, and at() and countAround() work from these.
 */
#include "analysis/wells.h"
#include "sheet/surface_painter.h"
#include "support/printed_pages.h"
#include "support/window_test.h"

namespace bandscope {
namespace {

constexpr int dotsPerInch = 300;

/// Three beds of 20 m, at 1 mm for each metre: red, then blue, then yellow.
class PrintedSheet : public WindowTest {
protected:
    PrintedSheet()
    {
        Table rows(0, 4);
        for (double depth = 0; depth <= 60; ++depth)
            rows.appendRow({depth, depth < 20 || depth >= 40 ? 10.0 : 0, depth >= 40 ? 10.0 : 0,
                            depth >= 20 && depth < 40 ? 10.0 : 0});
        loadRows(std::move(rows));
        buildWorkingRows();
        model.depthAxis = {.printDepthMax = 60, .depthScale = 10, .depthTicks = 2};
        choose("mnuFilePrint");
    }

    void print()
    {
        dialogs.answerPrinter(folder / "sheet.pdf");
        click("frmPrintPreview.Command1");
        page = printedPages(folder / "sheet.pdf", dotsPerInch).at(0);
        top = 0;
        // Moves top down a pixel at a time until the point at depth 0 in the mixed colour column
        // is red. A failed assertion returns from print() but not from the test, so the tests wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        while (toColour(page.pixelColor(at(140, 0))) != colours::red)
            ASSERT_LT(++top, page.height()) << "no red bed";
    }

    static int pixelsOf(double millimetres) { return qRound(millimetres / millimetresPerInch * dotsPerInch); }

    /// By millimetres from the left edge of the first column, and by depth.
    QPoint at(double x, double depth) const
    {
        // The sheet is 145 mm wide and centred, so its middle is at 72.5: an x of 125 lies 52.5
        // mm, or 620 pixels, right of the page's middle.
        return {page.width() / 2 + pixelsOf(x - 72.5), top + pixelsOf(depth)};
    }

    int countAround(QPoint centre, Colour colour) const
    {
        // The rectangle of one pixel grows to 11 by 11, so a line straight across it covers at
        // least 11.
        return countPixels(page, QRect(centre, centre) + QMargins(5, 5, 5, 5), colour);
    }

    QImage page;
    /// Of the data area, in pixels.
    int top = 0;
};

TEST_F(PrintedSheet, HasEachBedInItsColourAtItsDepthOverTheGrid)
{
    ASSERT_NO_FATAL_FAILURE(print());
    const std::tuple<double, double, Colour> spots[] = {
        {125, 19.8, colours::red},     {125, 20.2, colours::blue}, {125, 39.8, colours::blue},
        {125, 40.2, rgb(255, 255, 0)}, {125, 61, colours::white},  {11, 10, colours::red},
        {11, 25, colours::white},      {46, 50, colours::green},   {81, 25, colours::blue},
    };
    for (const auto& [x, depth, colour] : spots)
        EXPECT_EQ(toColour(page.pixelColor(at(x, depth))), colour) << x << " mm, " << depth << " m";
    EXPECT_GE(countAround(at(12.5, 25), gridGrey), 11);
    EXPECT_GE(countAround(at(11, 30), gridGrey), 11);
}

TEST_F(PrintedSheet, HasEveryDotOfItsCurvesAndOfItsColourKey)
{
    model.print.colourColumns = model.print.drawLine = false;
    // Zero then lies at 11/50 of the column's 25 mm, which is 5.5 mm from its left edge at 35,
    // hence the 40.5 below.
    model.scales.columnRange[1] = {-11, 39};
    model.mix.colourEnds[1].high = colours::black;
    // The thinnest dots are square and the others round.
    for (const auto& [width, leastPixels] : {std::pair{1.0f, 1}, {2.0f, 4}, {6.0f, 25}}) {
        model.print.lineThickness = width;
        ASSERT_NO_FATAL_FAILURE(print());
        // The second column is 0 above 40 m, so its curve runs straight down through these depths.
        for (int depth = 1; depth < 40; ++depth)
            ASSERT_GE(countAround(at(40.5, depth), colours::black), leastPixels) << width << ", " << depth;
    }

    const QRect key(at(68, 0).x(), inkedPart(page).top() + 2, pixelsOf(9), pixelsOf(9));
    EXPECT_EQ(countPixels(page, key, colours::white), 0);
}

} // namespace
} // namespace bandscope
