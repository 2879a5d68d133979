/*
 * Follows a value through the colour engine: curveIntensity turns it into an intensity,
 * blendColour places that between two end colours, mixColours joins the three columns, and
 * drawStrip paints sampled rows. Most tests set the global model first, directly or through
 * replaceWorkingData, because mixing, row colours and the strip read their settings there. The
 * curve fitting tests need no model. Drawing goes to a RecordingSurface, whose recorded shapes are
 * then examined.
 */
#include "colour/curve_fit.h"
#include "colour/mixing.h"
#include "colour/row_colours.h"
#include "colour/strip.h"
#include "colour/transfer.h"
#include "model/replace.h"
#include "support/model_test.h"

#include <limits>

namespace bandscope {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

using ColourEngine = ModelTest;

TEST_F(ColourEngine, CurvesGiveTheseIntensitiesAtTheQuarters)
{
    // Results are cut to whole numbers, so a quarter of 255 is 63. The quadratic reaches 1.125
    // halfway and gives 286, as nothing is limited to 255 at this stage. Four bands take the
    // values at their middles, 1/8, 3/8 and so on, and the top of the range belongs to the last
    // band. An unknown kind gives 0.
    const std::pair<ColumnCurve, std::array<double, 5>> cases[] = {
        {{}, {0, 63, 127, 191, 255}},
        {{{1, -1}}, {255, 191, 127, 63, 0}},
        {{{0, 3.5, -2.5}, CurveKind::quadratic}, {0, 183, 286, 310, 255}},
        {{{-0.3}}, {77, 77, 77, 77, 77}},
        {{{10, 5}, CurveKind::sigmoid}, {1, 19, 127, 235, 253}},
        {{{0, 1e9}, CurveKind{7}}, {0, 0, 0, 0, 0}},
        {{.curveStepped = true, .curveSteps = 4}, {31, 95, 159, 223, 223}},
        {{.curveReversed = true, .curveStepped = true, .curveSteps = 4}, {223, 223, 159, 95, 31}},
        {{.curveStepped = true, .curveSteps = 0}, {127, 127, 127, 127, 127}},
    };
    // The curve is copied because curveIntensity may change it: a band count of 0 is raised to at
    // least 1, as checked below.
    for (auto [curve, intensities] : cases) {
        for (std::size_t quarter = 0; quarter < intensities.size(); ++quarter)
            EXPECT_EQ(curveIntensity(curve, 10 + 5.0 * quarter, 10, 30), intensities[quarter])
                << intensities[1];
        EXPECT_EQ(curveIntensity(curve, -1e300, 10, 30), intensities.front());
        EXPECT_EQ(curveIntensity(curve, 1e300, 10, 30), intensities.back());
        EXPECT_GE(curve.curveSteps, 1);
    }
}

TEST_F(ColourEngine, BlendingRoundsDownAndClamps)
{
    // 128 / 255 is about 0.502, so the parts are 49.8 and 50.2, cut to 49 and 50. An intensity of
    // 312 counts as 255.
    EXPECT_EQ(blendColour(128, rgb(100, 0, 7), rgb(0, 100, 7)), rgb(49, 50, 7));
    EXPECT_EQ(blendColour(312, rgb(0, 200, 0), rgb(255, 0, 0)), colours::red);
}

TEST_F(ColourEngine, MixesByMode)
{
    using namespace colours;
    const std::tuple<MixMode, Colour, Colour, Colour, Colour> cases[] = {
        {MixMode::average, rgb(1, 1, 255), rgb(1, 0, 0), black, rgb(1, 0, 85)},
        {MixMode::logicalOr, rgb(128, 1, 0), rgb(127, 1, 0), blue, rgb(255, 1, 255)},
        {MixMode::maximum, rgb(200, 10, 0), rgb(100, 50, 0), rgb(150, 20, 255), rgb(200, 50, 255)},
        {MixMode::minimum, rgb(200, 10, 0), rgb(100, 50, 0), rgb(150, 20, 255), rgb(100, 10, 0)},
        {MixMode::hsv, red, green, blue, rgb(0, 255, 85)},
        {MixMode::hsv, red, red, black, rgb(170, 57, 57)},
        {MixMode::hsv, rgb(60, 60, 60), rgb(120, 120, 120), rgb(180, 180, 180), rgb(120, 120, 120)},
        // The mean of hues 0 and 300 lies below 0.
        {MixMode::hsv, red, red, rgb(255, 0, 255), rgb(255, 0, 85)},
        {MixMode{6}, red, green, blue, black},
    };
    for (const auto& [mode, left, middle, right, mixed] : cases) {
        model.mix.mixMode = mode;
        EXPECT_EQ(mixColours(left, middle, right), mixed) << static_cast<int>(mode);
    }
}

TEST_F(ColourEngine, ClustersRunFromRedToBlue)
{
    // Five clusters are spread evenly from red through green to blue. A number above the count is
    // black, while 0 and noCluster are white.
    const std::pair<std::int32_t, Colour> cases[] = {
        {1, colours::red},  {2, rgb(127, 127, 0)}, {3, colours::green}, {4, rgb(0, 127, 127)},
        {5, colours::blue}, {6, colours::black},   {0, colours::white}, {noCluster, colours::white},
    };
    for (const auto& [cluster, colour] : cases)
        EXPECT_EQ(clusterColour({{cluster}, 5}, 0), colour) << cluster;
}

TEST_F(ColourEngine, UndefinedValuesCountAsTheBottomOfTheRange)
{
    model.scales.columnLog[0] = true;
    model.scales.columnRange = {{{-3, 3}, {5, 5}, {0, 1}}};
    // Each column fails in its own way: the logarithm of a negative number, a range without width,
    // and a NaN. The leading 1 is the depth.
    model.plot.plotData = {{1, -2, 7, std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_EQ(coloursOfRow(0).mixed, colours::black);
}

TEST(CurveFit, PassesThroughItsPointsOrGivesNothing)
{
    const auto near = [](double value) { return DoubleNear(value, 1e-12); };
    // The curve is 3.5x - 2.5x², which at 0.2 gives 0.7 - 0.1 = 0.6.
    EXPECT_THAT(fitQuadratic({0, 0}, {1, 1}, {0.2, 0.6}), Optional(ElementsAre(0, near(3.5), near(-2.5), 0)));
    EXPECT_THAT(fitLogistic({0.25, 0.25}, {0.75, 0.75}),
                Optional(ElementsAre(near(4 * std::log(3)), near(2 * std::log(3)), 0, 0)));
    // A logistic curve never reaches 1, so that height is taken as 0.99999. The points may come in
    // either order.
    EXPECT_THAT(logisticAt(fitLogistic({0.9, 1}, {0.1, 0.5}).value(), 0.9), near(0.99999));
    EXPECT_EQ(fitQuadratic({0, 0}, {1, 1}, {0, 0.5}), std::nullopt);
    EXPECT_EQ(fitLogistic({0.2, 0}, {0.8, 0.5}), std::nullopt);
}

TEST_F(ColourEngine, TheStripSamplesManyRowsAndShowsClustersBesideThem)
{
    // Up to 1999 rows are all painted here; 2500 are sampled at every second row and a million at
    // every thousandth.
    for (const auto& [rows, painted] : {std::pair{1999, 1999}, {2500, 1250}, {1'000'000, 1000}}) {
        WorkingSet set{.source = WorkingSource::principalComponents, .ranges = {{{-10, 10}, {1, 3}, {0, 1}}}};
        for (int row = 0; row < rows; ++row)
            set.rows.appendRow({static_cast<double>(row), -5, 2, 1});
        // Only row 0 has a cluster, the last of two and therefore blue; the rows after it have
        // none and are white.
        set.clusters = {{2}, 2};
        replaceClusters({}, 2);
        replaceWorkingData(std::move(set));

        RecordingSurface left({100, 100}), middle({100, 100}), right({100, 100}), strip({100, 100});
        drawStrip({&left, &middle, &right}, strip, [] { return true; });
        const auto bands = strip.all<shape::FilledBox>();
        // Each painted row adds two boxes to the strip, its mixed colour and then its cluster.
        ASSERT_EQ(std::ssize(bands), 2 * painted);
        // The values lie at 1/4, 1/2 and the top of their ranges, hence 63, 127 and 255.
        EXPECT_THAT(bands[0], FieldsAre(FieldsAre(0, 0, 50, testing::_), rgb(63, 127, 255)));
        EXPECT_EQ(bands[1].colour, colours::blue);
        EXPECT_EQ(bands[3].colour, colours::white);
        EXPECT_THAT(left.all<shape::FilledBox>()[0].box, FieldsAre(25, 0, 50, testing::_));
    }
}

TEST_F(ColourEngine, SampledRowsLeaveNoGapsOnATallPicture)
{
    WorkingSet set{.source = WorkingSource::principalComponents, .ranges = {{{0, 1}, {0, 1}, {0, 1}}}};
    for (double depth = 0; depth < 12'033; ++depth)
        set.rows.appendRow({depth, 1, 1, 1});
    replaceWorkingData(std::move(set));

    RecordingSurface left({100, 1389}), others({100, 1389}), strip({100, 1389});
    drawStrip({&left, &others, &others}, strip, [] { return true; });
    for (const RecordingSurface* const picture : {&left, &strip}) {
        double reached = 0;
        for (const shape::FilledBox& band : picture->all<shape::FilledBox>())
            ASSERT_EQ(band.box.top, std::exchange(reached, band.box.bottom));
        EXPECT_GE(reached, 1389);
    }
}

} // namespace
} // namespace bandscope
