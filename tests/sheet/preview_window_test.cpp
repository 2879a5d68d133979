/*
 * Drives the print preview window as a user would, and prints to PDF files that are read back with
 * the Poppler command-line tools. The fixture opens the preview before each test body, so a change
 * to the model shows only after a redraw. Pictures of the page are compared whole to tell whether
 * it was redrawn. For prints, the positions of depth labels are measured on the paper and compared
 * with the depth scale.
 */
#include "base/number_text.h"
#include "platform/picture.h"
#include "support/window_test.h"

#include <QTabWidget>

#include <regex>

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreviewWindow : public WindowTest {
protected:
    PreviewWindow() { choose("mnuFilePrint"); }

    static QImage page() { return pictureIn("frmPrintPreview.Picture1"); }

    // The answer must be in place before the click, because the click is what opens the printer
    // dialog. Earlier statuses are dropped so that a test sees those of this print alone.
    void print()
    {
        feedback.statuses.clear();
        dialogs.answerPrinter(pdf);
        click("frmPrintPreview.Command1");
    }

    // The tail follows the file name, where pdftotext expects its output; "-" sends the text to
    // standard output.
    std::string poppler(const std::string& tool, const std::string& tail = "") const
    {
        return outputOf(tool + " '" + pdf.string() + "' " + tail);
    }

    /// In centimetres from the top of its page.
    double topOfWord(int pageNumber, const std::string& word) const
    {
        const std::string number = std::to_string(pageNumber);
        const std::string words = poppler("pdftotext -bbox -f " + number + " -l " + number, "-");
        std::smatch found;
        // The pattern stays within one tag and needs the word to fill the element, so "200.0" is
        // not found inside "1200.0".
        if (!std::regex_search(words, found, std::regex("yMin=\"([-0-9.]+)\"[^>]*>" + word + "<")))
            throw std::runtime_error(word + " is not on page " + number);
        // Poppler gives yMin in points: 72 points are one inch, or 2.54 cm.
        return leadingNumber(found.str(1)) / pointsPerInch * 2.54;
    }

    const Path pdf = folder / "sheet.pdf";
};

TEST_F(PreviewWindow, TakesTheMainWindowsPlaceAndKeepsItsPageUntilRefreshed)
{
    EXPECT_FALSE(isShown("frmMain"));
    EXPECT_EQ(feedback.statuses.front(), "Drawing print preview");
    EXPECT_EQ(feedback.statuses.back(), "Ready");
    EXPECT_THAT(layoutFaults(window("frmPrintPreview")), IsEmpty());
    const QImage first = page();
    EXPECT_EQ(first.size(), QSize(296, 399));
    EXPECT_NE(toColour(first.pixelColor(225, 150)), colours::white);

    clickCloseBox("frmPrintPreview");
    // The window was only closed, so reopening it must show the old picture in spite of this
    // change. The double click is what redraws it.
    model.print.colourColumns = false;
    choose("mnuFilePrint");
    EXPECT_EQ(page(), first);
    doubleClick("frmPrintPreview.Picture1");
    EXPECT_NE(page(), first);
    click("frmPrintPreview.Command2");
    EXPECT_TRUE(isShown("frmMain") && !isShown("frmPrintPreview"));
}

TEST_F(PreviewWindow, FollowsTheSetupAndTheColourWindows)
{
    click("frmPrintPreview.Command3");
    control<QTabWidget>("frmPrintSetup.TabStrip1").setCurrentIndex(1);
    click("frmPrintSetup.chkPortrait");
    click("frmPrintSetup.cmdOK");
    const QImage landscape = page();
    // Turning the page swaps its sides, and the window is fitted to the new width.
    EXPECT_EQ(landscape.size(), QSize(399, 296));
    EXPECT_EQ(window("frmPrintPreview").width(), 408);
    EXPECT_TRUE(window("frmPrintPreview").isActiveWindow());

    choose("frmPrintPreview.mnuPopUpMix");
    click("frmColourRanges.optMixAve");
    click("frmColourRanges.cmdOK");
    EXPECT_NE(page(), landscape);
}

TEST_F(PreviewWindow, EachExportButtonWritesItsKindOfBitmap)
{
    // The widths are 60 mm for the colour column and 185 mm for the sheet at 96 pixels to the
    // inch: 60 / 25.4 * 96 = 226.8 and 185 / 25.4 * 96 = 699.2.
    for (const auto& [button, width] :
         {std::pair{"frmPrintPreview.Command4", 227}, {"frmPrintPreview.Command5", 699}}) {
        dialogs.answerFile(folder / "sheet.bmp");
        click(button);
        dialogs.takeMessages();
        EXPECT_EQ(QImage(toQt(pathText(folder / "sheet.bmp"))).width(), width) << button;
    }
}

TEST_F(PreviewWindow, ShowsTheMetafileUntilTheNextRefresh)
{
    const QImage drawn = page();
    choose("frmPrintPreview.mnuWMF");
    EXPECT_TRUE(exists(folder / "zevko/LastBdsc.WMF"));
    EXPECT_NE(page(), drawn);
    EXPECT_EQ(feedback.statuses.back(), "Ready");
    click("frmPrintPreview.Command6");
    // The model has not changed, so the refreshed page must equal the first one pixel for pixel.
    EXPECT_EQ(page(), drawn);
}

TEST_F(PreviewWindow, PrintsOnePageTrueToScale)
{
    print();
    EXPECT_THAT(feedback.statuses,
                ElementsAre("Preparing print file", "Working at 250 Metres", "Working at 500 Metres",
                            "Working at 750 Metres", "Sending file to printer", "Ready"));
    EXPECT_THAT(poppler("pdfinfo"), testing::ContainsRegex("Pages: +1\n"));
    EXPECT_THAT(poppler("pdftotext", "-"), HasSubstr("Depth unit and datum - Metres"));
    // At 100 depth units to the centimetre, the 800 between the labels take 8 cm.
    EXPECT_NEAR(topOfWord(1, "1000.0") - topOfWord(1, "200.0"), 8, 0.01);
}

TEST_F(PreviewWindow, PrintsALongSheetOverLandscapePagesTrueToScale)
{
    model.options.portrait = false;
    // At 20 units to the centimetre the same 800 take 40 cm, more than one landscape page can
    // hold.
    model.depthAxis.depthScale = 20;
    print();
    const std::string info = poppler("pdfinfo");
    std::smatch size;
    // The class [^] also matches line ends, which lets the pattern run from the page count down to
    // the page size.
    ASSERT_TRUE(
        std::regex_search(info, size, std::regex("Pages: +3\n[^]*Page size: +([0-9.]+) x ([0-9.]+)")));
    EXPECT_GT(leadingNumber(size.str(1)), leadingNumber(size.str(2)));
    // In points, which Qt's dialog offers for a file.
    constexpr double margin = 10;
    // The part of a page that carries the sheet. For a page 595 points high it is 575 / 72 * 2.54
    // = 20.28 cm.
    const double pageHeight = (leadingNumber(size.str(2)) - 2 * margin) / pointsPerInch * 2.54;
    // The third page continues two such heights below the first. Both labels are measured from the
    // top of their own page, so the margin cancels out.
    EXPECT_NEAR(2 * pageHeight + topOfWord(3, "1000.0") - topOfWord(1, "200.0"), 40, 0.04);
}

TEST_F(PreviewWindow, APrintThatIsCancelledRefusedOrFailsLeavesNoFile)
{
    // A cancelled dialog must add no message: the list checked below holds one for the full disk
    // and one for the page count.
    dialogs.cancel();
    click("frmPrintPreview.Command1");
    {
        const FullDisk fullDisk(2000);
        print();
    }
    EXPECT_EQ(dialogs.lastIcon, Icon::exclamation);
    // 1000 units at 0.01 to the centimetre would make a sheet a kilometre long.
    model.depthAxis.depthScale = 0.01;
    print();
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Problem with Printer", HasSubstr("1000 pages")));
    EXPECT_EQ(feedback.statuses.back(), "Ready");
    EXPECT_FALSE(exists(pdf));
}

TEST_F(PreviewWindow, SurvivesAbsurdSettings)
{
    // The settings go round the checks of the setup window. The range has no width to divide by,
    // and 1e308 less -1e308 overflows to infinity, yet the refresh has to finish.
    model.scales.columnRange[0] = {5, 5};
    model.print = {
        .titleFontSize = 1e300, .colourColumns = false, .lineThickness = 1e30f, .dataWidth = 1e308};
    model.depthAxis = {.printDepthMin = -1e308, .printDepthMax = 1e308, .depthScale = 1e-300};
    model.extraStyle = {.plotExtra = true, .extraPointWidth = 1e30f};
    click("frmPrintPreview.Command6");
    EXPECT_EQ(feedback.statuses.back(), "Ready");
}

} // namespace
} // namespace bandscope
