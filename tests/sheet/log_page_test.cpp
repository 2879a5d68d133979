/*
 * Checks how the whole log sheet is laid out and cut into pages, by the shapes recorded for each
 * page. onePage() draws the sheet uncut, and pagesOf() prints it on paper of a given height. At a
 * depth scale of 10, 1 m takes 1 mm, so with data values shown a row at depth d lies at 61 + d on
 * the sheet; on page n, counted from 0, it lies at that less n times the paper's height.
 */
#include "sheet/log_page.h"
#include "sheet/surface_painter.h"
#include "sheet_test.h"

#include <numeric>

namespace bandscope {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// A line of the title font is 10 mm high and one of the scale font 4 mm, so the data area begins at 61.
class LogPage : public SheetTest {
protected:
    LogPage()
    {
        model.print.titleFontSize = 10 * pointsPerInch / millimetresPerInch;
        model.print.scaleFontSize = 4 * pointsPerInch / millimetresPerInch;
    }

    static RecordingSurface onePage(SheetMode mode = SheetMode::printer, double fontScale = 1)
    {
        RecordingSurface paper = paperOf(200, 290);
        drawLogPage(paper, fontScale, mode);
        return paper;
    }

    static RecordingSurface pagesOf(double height)
    {
        RecordingSurface paper = paperOf(200, height);
        printLogPages(paper, 1, SheetMode::printer, height);
        return paper;
    }

    static std::vector<double> bandTops(const RecordingSurface& paper, std::size_t page)
    {
        std::vector<double> tops;
        for (const shape::FilledBox& band : paper.all<shape::FilledBox>(page)) {
            // The mixed colour column is 40 mm wide and a data column 25, so the width tells bands
            // from bars.
            if (band.box.width() > 39)
                tops.push_back(std::round(band.box.top));
        }
        return tops;
    }
};

TEST_F(LogPage, CentresTheSheetBelowItsHeader)
{
    model.depthAxis.depthTicks = 1;
    model.depthAxis.depthFormat = "0";
    model.scales.columnLog[1] = true;
    model.scales.columnRange[1] = {std::log(0.2), std::log(2000)};
    model.columnStyle[1].columnFormat = "#,##0.0";
    const RecordingSurface paper = onePage();

    ASSERT_THAT(textsOn(paper), ElementsAre("Bandscope", "Title", "Red", "Green", "Blue", "Bandscope", "0.0",
                                            "100.0", "0.2", "2,000.0", "0.0", "100.0", "0", "0", "100", "100",
                                            "Depth unit and datum - Metres"));
    const auto texts = paper.all<shape::Text>();
    EXPECT_EQ(texts[0].font, (Font{"Arial", 14, true}));
    // The sheet of 145 mm starts at 27.5 on paper 200 wide. The recorded texts count a character
    // as half as wide as its line is high, so "Title" takes 25 mm and starts at 100 - 12.5.
    EXPECT_THAT(texts[1].topLeft, IsAt(87.5, 35));
    EXPECT_THAT(texts[2].topLeft, IsAt(37, 50));
    EXPECT_THAT(texts[7].topLeft, IsAt(47.5, 55));
    EXPECT_THAT(texts[14].topLeft, IsAt(18.5, 159));
    EXPECT_THAT(texts[15].topLeft, IsAt(175.5, 159));
    EXPECT_NEAR(texts[16].topLeft.y, 176, hair);
    EXPECT_THAT(paper.all<shape::Frame>()[0], Spans(27.5, 61, 52.5, 161));
    EXPECT_THAT(paper.all<shape::Frame>()[3], Spans(132.5, 61, 172.5, 161));
    EXPECT_THAT(linesIn(colours::black, paper), SizeIs(2 * 8));

    const auto key = paper.all<shape::Dot>();
    ASSERT_THAT(key, SizeIs(64 * 64));
    EXPECT_THAT(key[0].centre, IsAt(95, 20));
    EXPECT_EQ(key[3 * 64 + 4].colour, rgb(12, 16, 20));
    EXPECT_EQ(key.back().colour, rgb(252, 252, 4));
}

TEST_F(LogPage, TheExtraColumnWidensItAndDataValuesMayBeLeftOut)
{
    model.extraStyle.plotExtra = true;
    EXPECT_THAT(onePage().all<shape::Frame>()[4], Spans(157.5, 61, 197.5, 161));
    EXPECT_THAT(textsOn(onePage()), Contains("40.0"));

    model.options.printDataValues = false;
    const RecordingSurface paper = onePage();
    EXPECT_THAT(textsOn(paper), ElementsAre("Bandscope", "Title", "Red", "Green", "Blue", "Bandscope",
                                            "Extra Data", HasSubstr("Depth unit")));
    EXPECT_THAT(paper.all<shape::Frame>()[0], Spans(2.5, 55, 27.5, 155));
    EXPECT_THAT(linesIn(colours::black, paper), SizeIs(0));
    // Nine inner lines in each of the four columns with values, and four depth lines in each of
    // the five frames.
    EXPECT_THAT(linesIn(gridGrey, paper), SizeIs(4 * 9 + 5 * 4));
}

TEST_F(LogPage, ABitmapHasItsTitleAboveTheOriginAndAPreviewSmallerFonts)
{
    const RecordingSurface bitmap = onePage(SheetMode::bitmap);
    EXPECT_THAT(bitmap.all<shape::Dot>()[0].centre, IsAt(67.5, -35));
    EXPECT_THAT(bitmap.all<shape::Text>()[1].topLeft, IsAt(60, -15));
    EXPECT_THAT(bitmap.all<shape::Frame>()[0], Spans(0, 11, 25, 111));

    const auto texts = onePage(SheetMode::preview, 0.5).all<shape::Text>();
    EXPECT_EQ(texts.front().font.size, 7);
    EXPECT_EQ(texts.back().font.size, 4);
}

TEST_F(LogPage, GridLinesAreEvenOrOneLogarithmicCycle)
{
    model.depthAxis.depthTicks = 2;
    model.columnStyle[0].columnTicks = 2;
    model.columnStyle[1].columnTicks = 4;
    model.columnStyle[2].columnTicks = -1;
    model.scales.columnLog[1] = true;
    // The logarithmic column has lines at log 2 / log 4 and log 3 / log 4 of its 25 mm, or 12.5
    // and 19.812 from its left edge at 62.5. The -1 gives no line, and the last four lines cross
    // the frames at half depth.
    const auto lines = linesIn(gridGrey, onePage());
    ASSERT_THAT(lines, SizeIs(3 + 4));
    EXPECT_THAT(lines[0].from, IsAt(40, 61));
    EXPECT_THAT(lines[1].to, IsAt(75, 161));
    EXPECT_THAT(lines[2].to, IsAt(82.312, 161));
    EXPECT_THAT(lines[6].to, IsAt(172.5, 111));
}

TEST_F(LogPage, CutsRowsFramesAndLabelsAtThePageEdges)
{
    model.print.colourColumns = false;
    model.print.colourLine = true;
    model.print.lineStep = 100;
    model.depthAxis = {.printDepthMax = 200, .depthScale = 10, .depthTicks = 2};
    // The sheet is cut at 100 and 200, which are the depths 39 and 139. So 38 lies at 99 on the
    // first page, and 40 at 101, which is 1 on the second. The row at 195 is last and draws no
    // band.
    useDepths({10, 38, 40, 41, 138, 190, 195});
    const RecordingSurface paper = pagesOf(100);

    ASSERT_THAT(paper.pages(), SizeIs(3));
    EXPECT_THAT(bandTops(paper, 0), ElementsAre(71, 99));
    EXPECT_THAT(bandTops(paper, 1), ElementsAre(1, 2, 99));
    EXPECT_THAT(bandTops(paper, 2), ElementsAre(51));
    EXPECT_THAT(linesIn(rgb(51, 0, 0), paper, 1), SizeIs(2));
    EXPECT_THAT(paper.all<shape::Frame>(0)[0], Spans(27.5, 61, 52.5, 100));
    EXPECT_THAT(paper.all<shape::Frame>(1)[0], Spans(27.5, 0, 52.5, 100));
    EXPECT_THAT(paper.all<shape::Frame>(2)[0], Spans(27.5, 0, 52.5, 61));
    EXPECT_THAT(textsOn(paper, 1), ElementsAre("100.0", "100.0"));
    EXPECT_THAT(textsOn(paper, 2), ElementsAre("200.0", "200.0", HasSubstr("Depth unit")));
}

TEST_F(LogPage, PrintsEveryExtraPointOnItsPageInWhateverOrderTheyCome)
{
    // The first page ends at depth 39, so it has 10, 30 and 20. The joined pairs are 10 to 30 and
    // 50 to 60; the page edge parts 30 from 50, and steps back are not joined.
    plotExtra({{90, 5}, {10, 5}, {30, 5}, {50, 5}, {60, 5}, {20, 5}});
    const RecordingSurface paper = pagesOf(100);
    EXPECT_THAT(paper.all<shape::Ellipse>(0), SizeIs(3));
    EXPECT_THAT(paper.all<shape::Ellipse>(1), SizeIs(3));
    EXPECT_THAT(linesIn(colours::red, paper, 0), SizeIs(1));
    EXPECT_THAT(linesIn(colours::red, paper, 1), SizeIs(1));
}

TEST_F(LogPage, TheLegendsGetAPageOfTheirOwnWhenThereIsNoRoom)
{
    model.depthAxis.printDepthMax = 600;
    std::vector<double> depths(600);
    std::iota(depths.begin(), depths.end(), 1);
    useDepths(depths);
    // The data end at 61 + 600 = 661, and the 19 mm left on the second page do not hold the
    // legends. The first page ends at depth 279, so the report for 250 comes under page 1 and that
    // for 500 under page 2.
    const RecordingSurface paper = pagesOf(340);

    ASSERT_THAT(paper.pages(), SizeIs(3));
    EXPECT_THAT(paper.all<shape::Frame>(2)[0], Spans(27.5, 2, 52.5, 7));
    EXPECT_NEAR(paper.all<shape::Text>(2).at(0).topLeft.y, 15, hair);
    EXPECT_THAT(feedback.statuses, ElementsAre("Starting page 1", "Page Number - 1.  Working at 250 Metres",
                                               "Starting page 2", "Page Number - 2.  Working at 500 Metres"));
}

TEST_F(LogPage, PrintsOnOnePageExactlyWhenTheSheetFits)
{
    // 100 for the data, 55 for margins and legends, 15 + 11 + 2.8 for the lines of text.
    const auto isCut = [&](double paperHeight) {
        // A status is the sign that the sheet was cut, so those of an earlier call must go first.
        feedback.statuses.clear();
        RecordingSurface paper = paperOf(200, paperHeight);
        printLogSheet(paper);
        return !feedback.statuses.empty();
    };
    EXPECT_FALSE(isCut(183.9));
    EXPECT_TRUE(isCut(183.7));
    model.options.printDataValues = false;
    EXPECT_FALSE(isCut(177.9));
}

TEST_F(LogPage, RefusesMoreThanAThousandPages)
{
    // A thousand pages of 100 mm hold 100,000, of which the header takes 61. Below the data, 26 mm
    // are enough for the legends and 24 are not. The page count for 1e308 would fit no integer
    // type, and it must be refused as well.
    model.depthAxis.printDepthMax = 100'000 - 61 - 26;
    EXPECT_THAT(pagesOf(100).pages(), SizeIs(1000));
    for (const double bottom : {100'000 - 61 - 24.0, 1e308}) {
        model.depthAxis.printDepthMax = bottom;
        EXPECT_THAT(refusalOf([] { pagesOf(100); }), HasSubstr("raise the depth scale"));
    }
}

TEST_F(LogPage, APageEdgeCutsNoLabelAndLosesNoPartOfABand)
{
    model.depthAxis = {.printDepthMax = 240, .depthScale = 10, .depthTicks = 12};
    // With an interval of 8 the band at 35 runs from 96 to 104 on the sheet, so it is drawn on
    // both pages, at 96 and at -4.
    useDepths({35, 130, 200});
    model.plot.plotInterval = 8;
    // The depth 40 lies 101 mm down the sheet.
    const RecordingSurface paper = pagesOf(100);
    // Centred on 101, the label of 4 mm would run from 99 to 103 across the edge. It moves to the
    // page that holds its centre: to the top of the second when pages are 100 high, and to the
    // foot of the first when they are 102.
    EXPECT_NEAR(paper.all<shape::Text>(1).at(0).topLeft.y, 0, hair);
    EXPECT_NEAR(pagesOf(102).all<shape::Text>(0).back().topLeft.y, 102 - 4, hair);

    EXPECT_THAT(bandTops(paper, 0), ElementsAre(96));
    EXPECT_THAT(bandTops(paper, 1), ElementsAre(-4, 91));
    EXPECT_THAT(bandTops(paper, 2), ElementsAre());
}

} // namespace
} // namespace bandscope
