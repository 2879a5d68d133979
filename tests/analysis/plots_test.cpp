/*
 * Checks what the diagram, cube and triangle plots draw, by recording shapes instead of comparing
 * pixels. Screen and page plots draw straight on a RecordingSurface; metafiles are first played
 * onto one. Positions are then worked out from the limits, the size and the scores in pca.result,
 * so analyse must come before any diagram. Rows have the depths 1 to 101, which puts depth 51
 * exactly halfway.
 */
#include "analysis/analysis_test.h"
#include "analysis/cube_plot.h"
#include "analysis/pca_diagram.h"
#include "analysis/triangle_plot.h"
#include "colour/row_colours.h"

namespace bandscope {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Matches by the order of the fields, so it serves for any structure of two coordinates.
auto isNear(double x, double y, double tolerance = 0.01)
{
    return FieldsAre(DoubleNear(x, tolerance), DoubleNear(y, tolerance));
}

/// A pixel is a logical unit, counted from the top left corner of the picture.
RecordingSurface played(const Metafile& metafile)
{
    // The surface has the resolution of the metafiles, so that nothing is scaled, and is large
    // enough for all of them.
    RecordingSurface surface({40'000, 40'000}, plotUnitsPerInch);
    metafile.play(surface);
    return surface;
}

Point centreOf(const shape::Ellipse& circle)
{
    return {circle.box.left + circle.box.width() / 2, circle.box.top + circle.box.height() / 2};
}

// Keeps the order of drawing, which the tests check along with the words.
std::vector<std::string> textsOn(const RecordingSurface& surface)
{
    std::vector<std::string> texts;
    for (const shape::Text& text : surface.all<shape::Text>())
        texts.push_back(text.text);
    return texts;
}

class Plots : public AnalysisTest {
protected:
    Plots()
    {
        loadRows(wanderingLogs(101));
        buildWorkingRows();
        model.print.sheetTitle = "Title";
    }

    /// A4, with a hundred pixels to the centimetre.
    RecordingSurface page{{2100, 2970}, 254};
    // Wide enough to leave out no point, with 0 in the middle of both axes.
    const DiagramLimits wide{{-10, 10}, {-10, 10}, {0, 10'000}};
};

TEST_F(Plots, TheDiagramDrawsThePointsWithinItsLimits)
{
    analyse({1, 2, 3});
    // The limits are rounded to single precision as an entry would be, which can move them just
    // inside the extreme scores. The points at the extremes must be drawn all the same.
    const auto inSingle = [](Range range) { return Range{toSingle(range.min), toSingle(range.max)}; };
    const Range pc1 = inSingle(pca.result.scoreRanges[0]);
    const Range pc2 = inSingle(pca.result.scoreRanges[1]);
    const auto dotsWithin = [this](const DiagramLimits& limits) {
        RecordingSurface screen({400, 200});
        plotPCAGraph(screen, pca, limits);
        return screen.all<shape::Dot>();
    };
    EXPECT_THAT(dotsWithin({pc1, pc2, {1, 101}}), SizeIs(101));
    // Raising the lower limit by 0.0001 loses exactly the one point with the lowest score.
    EXPECT_THAT(dotsWithin({{pc1.min + 1e-4, pc1.max}, pc2, {1, 101}}), SizeIs(100));
    const std::span scores = pca.result.pcScores.row(4);
    // Twenty units span 400 by 200 pixels, so one unit is 20 pixels across and 10 down, counted
    // from the centre (200, 100). The second score is subtracted because y grows downwards.
    EXPECT_THAT(
        dotsWithin({wide.pc1, wide.pc2, {5, 5}}),
        ElementsAre(FieldsAre(isNear(200 + 20 * scores[0], 100 - 10 * scores[1]), 2, colours::black)));
}

TEST_F(Plots, TheDiagramsMetafileComesInFourColourings)
{
    // Keeps 51 of the 101 rows, so some points have no working row and hence no mixed colour. The
    // black plot still has all 101 points.
    buildWorkingRows(2);
    std::vector<std::int32_t> clusters(101, noCluster);
    clusters[0] = 2;
    replaceClusters(clusters, 2);
    analyse({1, 2, 3}, {1, 101});
    const auto fills = [this](Colouring colouring) {
        const Metafile metafile = plotPCAMetafile(pca, wide, {10, 10}, colouring);
        EXPECT_THAT(metafile.bounds(), FieldsAre(-2756, -2756, 2755, 2755));
        std::vector<Colour> found;
        for (const shape::Ellipse& circle : played(metafile).all<shape::Ellipse>())
            found.push_back(*circle.fill);
        return found;
    };
    EXPECT_THAT(fills(Colouring::black), testing::AllOf(SizeIs(101), Each(colours::black)));
    // Depth colours run from red to yellow. Point 50 lies at 51, halfway from 1 to 101, so green
    // is half of 255, rounded to 128.
    EXPECT_EQ(fills(Colouring::depth).at(50), rgb(255, 128, 0));
    EXPECT_EQ(fills(Colouring::cluster).at(0), colours::blue);
    // A point without a cluster is drawn in white, not left out.
    EXPECT_EQ(fills(Colouring::cluster).at(1), colours::white);
    EXPECT_THAT(fills(Colouring::bandscope), SizeIs(51));
    EXPECT_EQ(fills(Colouring::bandscope).at(7), coloursOfRow(7).mixed);
    // The colours follow these depths and not those of the points. The points at 1 and 101 lie
    // outside and take the colours of the ends.
    pca.pcaDepths = {40, 60};
    EXPECT_EQ(fills(Colouring::depth).front(), colours::red);
    EXPECT_EQ(fills(Colouring::depth).back(), rgb(255, 255, 0));

    const RecordingSurface picture = played(loadMetafile(graphicsWorkFolder() / "LastPCA.WMF"));
    const std::span scores = pca.result.pcScores.row(0);
    // The picture is 5511 units wide for 20 units of score, which makes 275.55 each. Whole units
    // in the file call for the tolerance of 1.
    EXPECT_THAT(centreOf(picture.all<shape::Ellipse>().at(0)),
                isNear(2756 + 275.55 * scores[0], 2756 - 275.55 * scores[1], 1));
    EXPECT_THAT(textsOn(picture), ElementsAre("PC1", "PC2"));
}

TEST_F(Plots, ADiagramThatCannotBeRecordedLeavesTheEarlierFile)
{
    analyse({1, 2});
    plotPCAMetafile(pca, wide, {10, 10}, Colouring::black);
    const std::string earlier = readFile(graphicsWorkFolder() / "LastPCA.WMF");
    // Each refusal must leave the file written above as it was, whether the limits, the size or
    // the disk is the cause.
    const auto refusal = [this](Range pc2, Size size) {
        return refusalOf([&] { plotPCAMetafile(pca, {wide.pc1, pc2, wide.depths}, size, Colouring::depth); });
    };
    EXPECT_THAT(refusal({1, 1}, {10, 10}), HasSubstr("PC2 are equal"));
    EXPECT_THAT(refusal({-1, 1}, {0, 10}), HasSubstr("size must be"));
    EXPECT_THAT(refusal({-1, 1}, {10, 60}), HasSubstr("size must be"));
    EXPECT_THAT(refusal({100, 101}, {10, 10}), HasSubstr("axis limits"));
    const FullDisk full(500);
    EXPECT_THAT(refusal({-5, 5}, {10, 10}), HasSubstr("LastPCA.WMF"));
    EXPECT_EQ(readFile(graphicsWorkFolder() / "LastPCA.WMF"), earlier);
}

TEST_F(Plots, ThePrintedDiagramHasItsSizeAndItsLegend)
{
    analyse({1, 3}, {1, 101});
    // Set by hand for round shares: 1.2 of a total of 2 is 60 percent.
    pca.result.eigen.values = {1.2, 0.8};
    printPCADiagram(page, pca, {{-10, 10}, {-5, 15}, {0, 50}}, {10, 8}, Colouring::bandscope, {});
    // Ten centimetres are 1000 pixels, centred on 1050. The second axis runs from -5 to 15 over
    // 800 pixels, so its zero lies a quarter of the way up, 200 above the lower end at 1100.
    EXPECT_THAT(page.all<shape::Line>(),
                ElementsAre(FieldsAre(isNear(1050, 1100), isNear(1050, 300), 1, colours::black),
                            FieldsAre(isNear(550, 900), isNear(1550, 900), 1, colours::black)));
    EXPECT_THAT(page.all<shape::Dot>(), testing::AllOf(SizeIs(50), Each(Field(&shape::Dot::width, 8))));
    EXPECT_THAT(textsOn(page),
                ElementsAre("PC1", "PC2", "Bandscope Princpal Component Anlysis Plot",
                            "Logs used in analysis", testing::EndsWith(" A"), testing::EndsWith(" C"),
                            "PC1 contains 60.0% of variability.", "PC2 contains 40.0% of variability.",
                            "Points colour coded using Bandscope Colours: A, B & C",
                            "Depth range analysed: 1.0 to 101.0 Metres",
                            "Depth range plotted: 0.0 to 50.0 Metres", "Title", "Bandscope"));
    EXPECT_THAT(page.all<shape::Text>().at(2).topLeft, isNear(200, 1250));
}

TEST_F(Plots, NothingOfAPrintIsLostBeyondItsPage)
{
    analyse({1, 3});
    // Each size exceeds the room by a millimetre, one in width and the other in height.
    for (const Size size : {Size{21.1, 10}, Size{10, 26.8}}) {
        EXPECT_THAT(refusalOf([&] { printPCADiagram(page, pca, wide, size, Colouring::black, {}); }),
                    HasSubstr("room for 21.0 by 26.7 cm"));
    }

    // This diagram fits, but its legend does not fit below it. The legend breaks after its first
    // heading and goes on at the top of a second page.
    printPCADiagram(page, pca, wide, {21, 24}, Colouring::black, {});
    ASSERT_THAT(page.pages(), SizeIs(2));
    EXPECT_EQ(page.all<shape::Text>(0).back().text, "Logs used in analysis");
    EXPECT_THAT(page.all<shape::Text>(1).front().topLeft, isNear(200, 0));
    EXPECT_EQ(page.all<shape::Text>(1).back().text, "Bandscope");
}

TEST_F(Plots, TheCubeHasGridsBehindAndAxesInFront)
{
    // At no rotation x points to the left and z upwards, hence both signs are reversed. Turned by
    // 90 degrees both ways, y runs across and x down.
    EXPECT_THAT(CubeView(0, 0).project({1, 0.3, 0.5}), isNear(-1, -0.5));
    EXPECT_THAT(CubeView(90, 90).project({1, 0.3, 0.5}), isNear(0.3, 1));

    // The walls are the sides of the cube that lie behind at that azimuth, and the letters are the
    // axes drawn in front. The cases stand on both sides of the angles where a wall changes over,
    // such as 90 and 91.
    const struct {
        int azimuth;
        double wallX;
        double wallY;
        std::string inFront;
    } cases[] = {{0, 1, -1, ""},     {90, -1, -1, ""},  {91, -1, 1, "xz"}, {180, -1, 1, "xz"},
                 {-89, 1, -1, "yz"}, {-90, 1, 1, "yz"}, {-91, 1, 1, "xyz"}};
    for (const auto& [azimuth, wallX, wallY, inFront] : cases) {
        SCOPED_TRACE(azimuth);
        const CubeView view(azimuth, 30);
        const auto lines = sceneryBehind(view, CentreLines::drawn).lines;
        EXPECT_THAT(lines, SizeIs(9 + 2 + 3 + 36));
        // Picks one grid line on each back wall by its foot on the floor of the cube, at z = -1.
        for (const CubePoint foot : {CubePoint{wallX, 0.25, -1}, CubePoint{0.25, wallY, -1}})
            EXPECT_THAT(lines,
                        Contains(FieldsAre(isNear(view.projectX(foot), view.projectY(foot)), testing::_)));
        std::string names;
        for (const Scenery::Letter& letter : sceneryInFront(view).letters)
            names += letter.text;
        EXPECT_EQ(names, inFront);
    }
}

TEST_F(Plots, TheQuickViewDrawsAboutAHundredRows)
{
    // Up to 99 rows are all drawn. A step of 2 then leaves 50 of 100, and one of 11 leaves 91 of
    // 1000.
    for (const auto& [rows, dots] : {std::pair{99, 99}, {100, 50}, {1000, 91}}) {
        loadRows(wanderingLogs(rows));
        buildWorkingRows();
        RecordingSurface screen({400, 400});
        plotQuickView(screen, {30, 30});
        EXPECT_THAT(screen.all<shape::Dot>(), SizeIs(dots));
    }
}

TEST_F(Plots, TheCubesMetafileIsDrawnFromBehind)
{
    // B alone decides the order of drawing here, from the lowest, which is farthest away, to the
    // highest. A is on a logarithmic scale. The last row has no logarithm for A and an enormous C,
    // yet it must still be drawn.
    loadRows({{0, 1, 10, 5}, {1, 10, 5, 5}, {2, 100, 0, 5}, {3, -1, 20, 1e300}});
    buildWorkingRows();
    model.scales.columnLog[0] = true;
    model.scales.columnRange[0] = {0, std::log(100)};

    const Metafile metafile = plotCubeMetafile({0, 0}, Colouring::depth, Outlines::ownColour);
    EXPECT_THAT(metafile.bounds(), FieldsAre(-2756, -2756, 2755, 2755));
    // Three lines fewer than sceneryBehind gives with CentreLines::drawn.
    EXPECT_THAT(played(metafile).all<shape::Line>(), SizeIs(9 + 2 + 36));
    const auto circles = played(metafile).all<shape::Ellipse>();
    const auto inGreen = [](double green) { return Field(&shape::Ellipse::outline, rgb(255, green, 0)); };
    // The rows come in the order 2, 1, 0, 3 by their B of 0, 5, 10 and 20. Their depths run from 0
    // to 3, so green is 255 times depth / 3.
    EXPECT_THAT(circles, ElementsAre(inGreen(170), inGreen(85), inGreen(0), inGreen(255)));
    // An A of 10 is halfway between 1 and 100 on the logarithmic scale. The next circle has A at
    // 1, the low end, which this view puts on the right.
    EXPECT_THAT(centreOf(circles[1]), isNear(2756, 2756, 2));
    EXPECT_THAT(centreOf(circles[2]), isNear(2756 + 1252, 2756, 2));

    EXPECT_THAT(played(plotCubeMetafile({0, 0}, Colouring::cluster, Outlines::black)).all<shape::Ellipse>(),
                Each(FieldsAre(testing::_, 1, colours::black, colours::white)));
}

TEST_F(Plots, ThePrintedCubeStandsInTheMiddleAboveItsLegend)
{
    // Only the scale of B gets two decimals, which shows that each axis takes the format of its
    // own column.
    model.columnStyle[1].columnFormat = "0.00";
    printCube(page, {0, 0}, 6, {});
    // The middle of the page is (1050, 1485).
    EXPECT_THAT(page.all<shape::Line>().at(0).from, isNear(1050 + 150, 1485 + 150));
    EXPECT_THAT(textsOn(page),
                ElementsAre("x", "y", "z", "Bandscope Outputs", "x axis represents A - Scale 0.0 to 10.0",
                            "y axis represents B - Scale 0.00 to 10.00",
                            "z axis represents C - Scale 0.0 to 10.0", "Title", "Bandscope"));
    EXPECT_NEAR(page.all<shape::Text>().at(3).topLeft.y, 1485 + 330, 0.01);
    EXPECT_THAT(feedback.statuses, ElementsAre("Sorting Data", "Plotting 3D Bandscope diagram", "Ready"));
}

TEST_F(Plots, TheTrianglePlacesRowsByTheirShares)
{
    EXPECT_THAT(ternaryPosition(1, 1, 1), isNear(0.5, 0.3333, 1e-4));
    EXPECT_THAT(ternaryPosition(0, 0, 0), isNear(0.5, 0.35355, 1e-4));
    // The values sum to 0.1, so the first one has the whole share and the point lies at the top.
    EXPECT_THAT(ternaryPosition(0.1, 0.7, -0.7), isNear(0.5, 1));

    // Rows 1 to 3 each hold a single channel and so fall on the corners: A at the top, B at the
    // lower left and C at the lower right. The rows at depths 0 and 4 lie outside the range.
    loadRows({{0, 1, 1, 1}, {1, 3, 0, 0}, {2, 0, 10, 0}, {3, 0, 0, 20}, {4, 1, 1, 1}});
    buildWorkingRows();
    const Metafile metafile = plotTriangle({1, 3}, Colouring::depth);
    EXPECT_THAT(metafile.bounds(), FieldsAre(-788, -4724, 4723, 787));
    EXPECT_THAT(played(metafile).all<shape::Line>(), SizeIs(30));
    const auto circles = played(metafile).all<shape::Ellipse>();
    ASSERT_THAT(circles, SizeIs(3));
    EXPECT_THAT(centreOf(circles[0]), isNear(788 + 1968, 4724 - 3937));
    EXPECT_THAT(centreOf(circles[1]), isNear(788, 4724));
    EXPECT_THAT(centreOf(circles[2]), isNear(788 + 3936, 4724));
    // Depth 2 is halfway between 1 and 3, the range plotted.
    EXPECT_EQ(circles[1].fill, rgb(255, 128, 0));
}

} // namespace
} // namespace bandscope
