/*
 * Tests two ways of exporting a sheet: as a Windows metafile and as a bitmap. The metafile tests
 * record the sheet to a file, load it again and play it onto a RecordingSurface, so the expected
 * numbers describe what a reader of the file would draw. The bitmap tests check the layout in
 * millimetres before any pixels exist, then paint the colour column alone. Both start from the
 * small model that SheetTest sets up, and change it before they draw.
 */
#include "graphics/metafile.h"
#include "sheet/bitmaps.h"
#include "sheet/log_metafile.h"
#include "sheet/surface_painter.h"
#include "sheet_test.h"

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class SheetMetafile : public SheetTest {
protected:
    /// At one pixel for each logical unit, so that a y is 788 more than it was recorded as.
    static RecordingSurface played()
    {
        RecordingSurface surface({40000, 40000}, 500);
        loadMetafile(drawLogMetafile()).play(surface);
        return surface;
    }
};

TEST_F(SheetMetafile, HasTheSheetsTrueSizeInItsHeader)
{
    // The header is in units of 500 to the inch, rounded down: the right edge at 185 mm gives 185
    // / 25.4 * 500 = 3641.7, so 3641, and the top at -40 mm gives -787.4, so -788.
    model.depthAxis = {};
    const Path path = drawLogMetafile();
    EXPECT_THAT(folder.fileNames(), ElementsAre(HasSubstr("LastBdsc.WMF")));
    EXPECT_EQ(loadMetafile(path).bounds(), (wmf::UnitBox{0, -788, 3641, 1377}));
    EXPECT_THAT(feedback.statuses, ElementsAre("Plotting PCA metafile"));

    // The extra column moves the right edge out by 50 mm, to 235 mm or 4625 units.
    model.extraStyle.plotExtra = true;
    EXPECT_EQ(loadMetafile(drawLogMetafile()).bounds().right, 4625);
}

TEST_F(SheetMetafile, RecordsTheSheetsElementsWithPensOfItsOwn)
{
    model.print.colourColumns = false;
    model.print.lineThickness = 2.5;
    // A depth of 127 is 127 mm at this scale, exactly five inches, so the frame below must end at
    // 2500 units with no rounding.
    model.depthAxis = {.printDepthMax = 127, .depthScale = 10, .depthTicks = 1};
    useDepths({10, 11, 12});
    plotExtra({{10, 5}, {20, 5}});
    const RecordingSurface surface = played();

    EXPECT_THAT(textsOn(surface), SizeIs(2 + 5 + 8 + 4 + 1));
    // Three rows bound two bands, hence the 2 in the count. The first band follows the 52 * 52
    // boxes and runs from depth 10 to 11, which is 196 to 216 units.
    EXPECT_THAT(surface.all<shape::FilledBox>(), SizeIs(52 * 52 + 2 + 3 * 255));
    EXPECT_THAT(surface.all<shape::FilledBox>()[52 * 52], Spans(2460, 196 + 788, 3248, 216 + 788));
    EXPECT_THAT(surface.all<shape::Frame>()[0], Spans(393, 788, 885, 2500 + 788));
    EXPECT_EQ(surface.all<shape::Frame>()[0].width, 4);
    EXPECT_THAT(linesIn(rgb(180, 180, 180), surface), SizeIs(4 * 9));
    // Two rows of ticks on all but the colour column, and one segment of each curve.
    EXPECT_THAT(linesIn(colours::black, surface), SizeIs(2 * 8 + 3));
    EXPECT_EQ(surface.all<shape::Dot>().at(0).colour, rgb(0, 102, 0));
    EXPECT_THAT(linesIn(colours::red, surface), SizeIs(1));
    // The point's centre is 180 mm across and 10 mm down, about 3543 and 196 units, and the
    // ellipse reaches some ten units to each side.
    EXPECT_THAT(surface.all<shape::Ellipse>().at(0), Spans(3533, 187 + 788, 3553, 206 + 788));
}

TEST_F(SheetMetafile, ClampsABarThatReachesFarOutside)
{
    // With columns scaled 0 to 100, these values lie 100000 times the column's width away.
    // Metafile coordinates are signed 16-bit numbers, so the edges must stop at -32768 and 32767
    // and not wrap round.
    useDepths({10, 11}, {1e7, -1e7, 0});
    const auto boxes = played().all<shape::FilledBox>();
    EXPECT_NEAR(boxes[52 * 52].box.left, -32768, 0.5);
    EXPECT_NEAR(boxes[52 * 52 + 2].box.right, 32767, 0.5);
}

TEST_F(SheetMetafile, IsReadByAnIndependentReader)
{
    useDepths({10, 11, 12});
    plotExtra({{10, 5}, {20, 5}});
    const std::string svg = outputOf("wmf2svg " + shellWord(drawLogMetafile()));
    for (const char* const piece : {">Title<", ">Depth unit and datum - Metres<", "fill:lime", "<ellipse"})
        EXPECT_TRUE(svg.find(piece) != svg.npos) << piece;
    // SVG has no negative widths, so a box recorded with its sides exchanged would show up here.
    EXPECT_EQ(svg.find("width=\"-"), svg.npos);
}

TEST_F(SheetMetafile, KeepsTheLastGoodFileWhenANewOneCannotBeMade)
{
    // 1604 mm is 31574 units, which still fits a 16-bit coordinate together with the space around
    // the tracks. One millimetre more is refused below.
    model.depthAxis.printDepthMax = 1604;
    const Path path = drawLogMetafile();
    const std::string good = readFile(path);
    model.print.sheetTitle = "Another";
    {
        // The inner block ends the disk limit, so that the later refusals come from the sheet's
        // size and not from lack of space.
        const FullDisk fullDisk(1000);
        EXPECT_THAT(refusalOf(drawLogMetafile), HasSubstr("Cannot write"));
    }
    model.depthAxis.printDepthMax = 1605;
    EXPECT_THAT(refusalOf(drawLogMetafile), HasSubstr("raise the depth scale"));
    // The depth is still 1605 here, so both directions are too large and the message has to name
    // the widths.
    model.print.colourWidth = 160;
    EXPECT_THAT(refusalOf(drawLogMetafile), HasSubstr("reduce the column widths"));
    EXPECT_TRUE(readFile(path) == good);
    EXPECT_THAT(folder.fileNames(), SizeIs(1));
}

using SheetBitmap = SheetTest;

TEST_F(SheetBitmap, HasMarginsAroundItsTracksAndALimit)
{
    // Spans reads a member called box, so the bare edges are wrapped in a Frame.
    const auto edgesOf = [](const BitmapLayout& layout) { return shape::Frame{layout.edges}; };
    EXPECT_THAT(edgesOf(sheetBitmapLayout()), Spans(-20, -40, 165, 145));
    // The height is 145 + 40 = 185 mm, and 185 / 25.4 * 1440 twips is 10488.2.
    EXPECT_NEAR(sheetBitmapLayout().twips.height, 10488, 0.5);
    EXPECT_THAT(edgesOf(colourColumnBitmapLayout()), Spans(-15, -20, 45, 110));
    model.options.printDataValues = false;
    EXPECT_THAT(edgesOf(colourColumnBitmapLayout()), Spans(-2.5, -20, 42.5, 110));

    model.depthAxis.printDepthMax = 8000;
    EXPECT_NO_THROW(sheetBitmapLayout());
    // Wide data columns push the sheet over the limit at a depth that has just passed.
    model.print.dataWidth = 100;
    EXPECT_THROW(sheetBitmapLayout(), TooLarge);
    model.depthAxis.printDepthMax = 9000;
    EXPECT_THROW(colourColumnBitmapLayout(), TooLarge);
}

TEST_F(SheetBitmap, TheColourColumnAloneHasBandsAndRulingButNoText)
{
    model.print.lineThickness = 3;
    // A band starts at its row's depth. 0 and 100 count as inside the printed range, -1 and 101
    // lie outside it, and the last row, 50, starts no band.
    useDepths({-1, 0, 100, 101, 50});
    RecordingSurface paper = paperOf(200, 200);
    drawColourColumn(paper);

    ASSERT_THAT(paper.all<shape::FilledBox>(), ElementsAre(Spans(0, 0, 40, 1), Spans(0, 100, 40, 101)));
    // The values 20, 40 and 60 on scales of 0 to 100 become 0.2, 0.4 and 0.6 of 255.
    EXPECT_EQ(paper.all<shape::FilledBox>()[0].colour, rgb(51, 102, 153));
    ASSERT_THAT(linesIn(gridGrey, paper), SizeIs(9 + 4));
    // The ruling stays one pixel wide although the line thickness is 3, which only the frame below
    // takes up.
    EXPECT_EQ(linesIn(gridGrey, paper)[0].width, 1);
    EXPECT_THAT(linesIn(colours::black, paper), SizeIs(2 * 6));
    EXPECT_EQ(paper.all<shape::Frame>().at(0).width, 3);
    EXPECT_THAT(textsOn(paper), IsEmpty());
}

} // namespace
} // namespace bandscope
