/*
 * Checks the shapes that the column drawing puts on a recording surface, with their places in
 * millimetres. A test sets up the shared model, calls drawn() and compares the shapes; drawn()
 * starts a new surface, so a test can change one setting and draw again. Where a test gives no
 * values, its rows stand at 20, 40 and 60 percent in the three columns, and the expected bars and
 * colours follow from that.
 */
#include "sheet/data_columns.h"
#include "sheet/surface_painter.h"
#include "sheet_test.h"

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The tracks begin at 0, 35, 70, 105 and 155, and y is the depth.
class DataColumns : public SheetTest {
protected:
    static RecordingSurface drawn(double fontScale = 1)
    {
        RecordingSurface paper = paperOf(200, 200);
        SurfacePainter painter(paper, fontScale);
        const SheetGeometry sheet(0);
        drawDataColumns(painter, sheet, uncutPage(sheet));
        drawExtraColumn(painter, sheet, uncutPage(sheet));
        return paper;
    }
};

TEST_F(DataColumns, DrawsBarsAndABandForEachRowInTheWindowButTheLast)
{
    // The rows at -1 and 101 are outside the window of 0 to 100, and the one at 50 is last. The
    // millionth over 100 is tolerated, so two rows remain, each with three bars and a band.
    useDepths({-1, 0, 100.000001, 101, 50});
    const auto boxes = drawn().all<shape::FilledBox>();
    ASSERT_THAT(boxes, ElementsAre(Spans(35, 0, 45, 1), Spans(70, 0, 85, 1), Spans(0, 0, 5, 1),
                                   Spans(105, 0, 145, 1), testing::_, testing::_, testing::_,
                                   Spans(105, 100, 145, 101)));
    EXPECT_EQ(boxes[0].colour, rgb(0, 102, 0));
    EXPECT_EQ(boxes[3].colour, rgb(51, 102, 153));
}

TEST_F(DataColumns, AnchorsABarByItsColumnsClipping)
{
    // In 25 mm, 20 on a scale from -100 to 100 ends at 120/200, or 15, and zero is at 12.5. The
    // logarithmic scale has four decades of 6.25 mm, and its bar starts from 1 instead of zero; -5
    // has no logarithm and goes to the left edge.
    const struct {
        Range range;
        bool logarithmic, clipZero, clipMax;
        double value, left, right;
    } cases[] = {
        {{-100, 100}, false, true, false, 20, 12.5, 15},
        {{-100, 100}, false, false, false, 20, 0, 15},
        {{-100, 100}, false, true, true, 20, 15, 25},
        {{-100, 0}, false, true, false, -20, 0, 20},
        {{0, 100}, false, true, false, 120, 0, 30},
        {{std::log(0.1), std::log(1000)}, true, true, false, 10, 6.25, 12.5},
        {{std::log(0.1), std::log(1000)}, true, true, false, -5, 0, 6.25},
    };
    for (const auto& [range, logarithmic, clipZero, clipMax, value, left, right] : cases) {
        model.scales.columnRange[0] = range;
        model.scales.columnLog[0] = logarithmic;
        model.columnStyle[0] = {.clipZero = clipZero, .clipMax = clipMax};
        useDepths({10, 11}, {value});
        EXPECT_THAT(drawn().all<shape::FilledBox>().at(2), Spans(left, 10, right, 11)) << value;
    }
}

TEST_F(DataColumns, JoinsCurvesAcrossRoundedStepsButNotAcrossGaps)
{
    model.print = {.colourColumns = false, .lineThickness = 3, .lineStep = 0.152};
    model.depthAxis = {.printDepthMin = 9000, .printDepthMax = 9100, .depthScale = 10};
    // The four rows in the window lie 0.152, 0.159, 0.16 and 0.153 below the ones before them, and
    // three of these steps are joined in each column. A line runs up from its row, so the first
    // ends at -0.1, above the window.
    useDepths({8999.9, 9000.052, 9000.211, 9000.371, 9000.524, 9001});
    const RecordingSurface paper = drawn();
    const auto lines = linesIn(colours::black, paper);
    ASSERT_THAT(lines, SizeIs(3 * 3));
    EXPECT_THAT(lines[0].to, IsAt(45, -0.1));
    EXPECT_THAT(lines[7].from, IsAt(5, 0.524));
    EXPECT_THAT(lines[7].to, IsAt(5, 0.371));
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_THAT(paper.all<shape::Dot>(), SizeIs(3 * 4));
    EXPECT_EQ(paper.all<shape::Dot>()[0].colour, colours::black);
    EXPECT_THAT(paper.all<shape::FilledBox>(), SizeIs(4));

    model.print.colourLine = true;
    EXPECT_THAT(linesIn(rgb(51, 0, 0), drawn()), SizeIs(3));
    EXPECT_EQ(drawn().all<shape::Dot>()[0].colour, rgb(0, 102, 0));
    model.print.drawLine = false;
    EXPECT_THAT(drawn().all<shape::Line>(), IsEmpty());
}

TEST_F(DataColumns, ReportsEvery250thRowAlsoOutsideTheWindow)
{
    makeExampleData(20);
    model.depthAxis.printDepthMax = 100;
    drawn();
    EXPECT_THAT(feedback.statuses,
                ElementsAre("Working at 250 Metres", "Working at 500 Metres", "Working at 750 Metres"));
}

TEST_F(DataColumns, JoinsExtraPointsThatFollowEachOtherInsideTheWindow)
{
    model.extraStyle.extraLineStep = 10;
    // The points at 0 and 100, on the window's edges, and the one at the axis limit of 40 are left
    // out. 5 to 15.4 is joined and 15.4 to 26 is not, as 10.4 rounds to the step of 10 and 10.6
    // does not. The step back from 26 to 20 is not joined either.
    plotExtra({{0, 5}, {5, 5}, {15.4, 10}, {26, 10}, {20, 10}, {21, 40}, {22, 30}, {22, 20}, {100, 20}});
    const RecordingSurface paper = drawn(0.5);
    const auto lines = linesIn(colours::red, paper);
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[0].from, IsAt(165, 15.4));
    EXPECT_THAT(lines[0].to, IsAt(160, 5));
    EXPECT_THAT(lines[1].from, IsAt(175, 22));
    const auto circles = paper.all<shape::Ellipse>();
    ASSERT_THAT(circles, SizeIs(6));
    EXPECT_THAT(circles[0], Spans(159.75, 4.75, 160.25, 5.25));
    EXPECT_EQ(circles[0].fill, colours::red);

    model.extraStyle.extraLine = model.extraStyle.extraFill = false;
    EXPECT_THAT(drawn().all<shape::Line>(), IsEmpty());
    EXPECT_FALSE(drawn().all<shape::Ellipse>().at(0).fill);
    model.extraStyle.extraPoint = false;
    EXPECT_THAT(drawn().pages()[0], IsEmpty());
}

TEST_F(DataColumns, PassesOverExtraValuesThatHaveNoLogarithm)
{
    model.scales.extraLog = true;
    model.extraStyle = {.extraAxisMin = std::log(0.01), .extraAxisMax = std::log(100)};
    // Four decades in 40 mm put 1 at 155 + 20 and 10 at 155 + 30.
    plotExtra({{1, 1}, {2, 0}, {3, 10}, {4, -1}});
    EXPECT_THAT(drawn().all<shape::Ellipse>(),
                ElementsAre(Spans(174.5, 0.5, 175.5, 1.5), Spans(184.5, 2.5, 185.5, 3.5)));
    EXPECT_THAT(drawn().all<shape::Line>(), IsEmpty());
}

TEST_F(DataColumns, LegendsRunThroughEachColumnsCurve)
{
    // Two steps take the middle of each half, 0.75 and 0.25 of 255, or 191 and 63, and reversing
    // puts the high one first.
    model.columnCurve[1] = {.curveReversed = true, .curveStepped = true, .curveSteps = 2};
    RecordingSurface paper = paperOf(200, 200);
    SurfacePainter painter(paper, 1);
    drawColourLegends(painter, SheetGeometry(0), 100);

    EXPECT_THAT(paper.all<shape::Frame>(),
                ElementsAre(Spans(0, 102, 25, 107), Spans(35, 102, 60, 107), Spans(70, 102, 95, 107)));
    const auto boxes = paper.all<shape::FilledBox>();
    ASSERT_THAT(boxes, SizeIs(3 * 255));
    // The three legends advance together by a slice each, so box 1 is the first slice of the
    // second column and box 763, or 3 * 254 + 1, its last.
    EXPECT_EQ(boxes[1].colour, rgb(0, 191, 0));
    EXPECT_EQ(boxes[763].colour, rgb(0, 63, 0));
    EXPECT_EQ(boxes[764].colour, colours::blue);
    EXPECT_THAT(boxes[764], Spans(95 - 25 / 255.0, 102, 95, 107));
}

} // namespace
} // namespace bandscope
