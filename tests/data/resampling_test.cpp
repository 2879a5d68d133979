/*
 * The interpolation is tested on its own first, then the resampling of the working data and of the
 * extra track that builds on it. Resampling divides the depths into bins one interval wide and
 * gives each at most one row, an average or an interpolated value. The tests fix where the bins
 * lie, which points they leave out and what else in the model has to change.
 */
#include "data/interpolation.h"
#include "data/resampling.h"
#include "model/replace.h"
#include "sample_wells.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using namespace testing;
using enum ResampleMethod;

using Resampling = ModelTest;

TEST(Interpolation, FindsThePolynomialThroughThePoints)
{
    const auto cubic = [](double x) { return (x * x - 2) * x + 5; };
    // Four points determine a cubic, so the result must also hold outside them, at -3 and 4.
    const std::array xs{-1.0, 0.5, 2.0, 2.25};
    std::array<double, 4> ys;
    std::ranges::transform(xs, ys.begin(), cubic);
    for (const double x : {-3.0, 0.0, 1.7, 4.0})
        EXPECT_NEAR(polyInterpolate(xs, ys, x).value, cubic(x), 1e-12);
}

TEST(Interpolation, FallsBackOnTheNearestPoint)
{
    EXPECT_EQ(polyInterpolate(std::array{10.0, 10.0}, std::array{1.0, 3.0}, 10).value, 1);
    // The slope between these points overflows, so the value of the nearer point is returned.
    EXPECT_EQ(polyInterpolate(std::array{0.0, 1e-300}, std::array{-1e300, 1e300}, -1).value, -1e300);
}

TEST_F(Resampling, AveragesBinsAroundMultiplesOfTheInterval)
{
    importText(folder, wellText(1002));
    buildFromRawLogs(wideFilter({0, 1, 2}), 0);
    // Clusters are set up so that the test can see them become invalid, since they belong to the
    // rows before resampling.
    replaceClusters(std::vector<std::int32_t>(1002, 1), 2);
    feedback.duringYield = [](Input input) { EXPECT_EQ(input, Input::held); };

    EXPECT_EQ(resampleWorkingData(average, 10).message(), "Resampled 1000 to 101 lines.");
    // The bin around 1 ends below 6 and so averages depths 1 to 5: the first column gives 3, and
    // the third (3 * 2.25 + 2 * 2.5) / 5 = 2.35.
    EXPECT_THAT(model.plot.plotData.row(0), Pointwise(DoubleEq(), {1.0, 3.0, 0.3, 2.35}));
    EXPECT_THAT(model.plot.plotData.row(100).first(2), ElementsAre(1001, 997.5));
    EXPECT_EQ(model.depthAxis.printDepthMax, 1100);
    EXPECT_THAT(model.plot.rawToPlot, Each(noRow));
    EXPECT_FALSE(model.clusters.clustersValid);
    EXPECT_EQ(feedback.yields, 4);
}

TEST_F(Resampling, CentresTheBinsOnTheFirstDepthRoundedDown)
{
    // Rounding goes down and not towards zero, so -10.7 leads to -11.
    for (const auto& [first, centre] : {std::pair{10.7, 10.0}, {-10.7, -11.0}}) {
        Table rows(0, PlotDataSet::width);
        for (const double below : {0.0, 0.1, 10.0, 20.0, 30.0, 40.0})
            rows.appendRow({first + below, 1, 1, 1});
        replaceWorkingData({.rows = rows, .ranges = {{{0, 2}, {0, 2}, {0, 2}}}});
        resampleWorkingData(average, 2);
        EXPECT_EQ(model.plot.depth(0), centre) << first;
    }
}

TEST_F(Resampling, HoldsASplineToTheColumnsRangeInDataUnits)
{
    replaceWorkingData({.rows = Table({{10.7, 7, 7, 7}, {10.8, 8, 8, 8}, {13, 2, 2, 2}, {14, 0, 0, 0}}),
                        .ranges = {{{0, 20}, {3, 9}, {0, std::log(9.5)}}}});
    model.scales.columnLog[2] = true;
    resampleWorkingData(spline, 1);
    // The line through 7 at 10.7 and 8 at 10.8 reaches 10 at depth 11. The second column stops at
    // its limit of 9. The third is logarithmic and its limit is stored as a logarithm, so it stops
    // at 9.5.
    EXPECT_THAT(model.plot.plotData.row(0), Pointwise(DoubleNear(1e-9), {11.0, 10.0, 9.0, 9.5}));
    EXPECT_THAT(model.plot.plotData.row(1), ElementsAre(13, 2, 3, 2));
}

TEST_F(Resampling, RefusesWhatCannotBeBinned)
{
    EXPECT_THAT(refusalOf([] { resampleWorkingData(average, 1e-20); }), HasSubstr("too small"));
    // This interval is accepted but leaves so few rows that the next call has to refuse.
    resampleWorkingData(average, 5000);
    EXPECT_EQ(refusalOf([] { resampleWorkingData(average, 1); }), "Not enough data");
}

TEST_F(Resampling, BinsTheExtraTrackInOrderOfDepth)
{
    // The same six points come in falling and in mixed order, and both must give the same bins.
    // Values 1 and 3 average to 2, and the mean depth of 10.5 comes out as 11.
    const Table tracks[] = {{{40, 9}, {31, 6}, {30, 4}, {11, 3}, {10, 1}, {-20, 9}},
                            {{10, 1}, {30, 4}, {-20, 9}, {40, 9}, {11, 3}, {31, 6}}};
    for (const Table& points : tracks) {
        replaceExtraData({points});
        EXPECT_EQ(resampleExtraData(average, 10)->message(), "Resampled 6 to 2 lines.");
        EXPECT_EQ(model.extra.extraData, Table({{11, 2}, {31, 5}}));
    }
}

TEST_F(Resampling, LeavesOutTheExtraTracksNullsAndWhatLiesAboveTheFirstBin)
{
    for (const ResampleMethod method : {average, spline}) {
        // Both methods agree on these points: the mean of 2 and 4 is 3, and so is the line between
        // them at depth 1. The null at that depth takes no part.
        replaceExtraData({Table({{-5, 9}, {0.5, 2}, {1, -999}, {1.5, 4}, {3, -999}, {2001, 7}, {2002, 8}})});
        EXPECT_EQ(resampleExtraData(method, 2)->message(), "Resampled 7 to 2 lines.");
        EXPECT_EQ(model.extra.extraData, Table({{1, 3}, {2001, 7}}));
        EXPECT_EQ(model.extraStyle.extraLineStep, 2);
    }

    replaceExtraData({Table({{5, -999}, {6, 1}})});
    EXPECT_EQ(resampleExtraData(average, 1)->message(), "No data found in depth range");
    // The track is left as it was when no bin finds data.
    EXPECT_EQ(model.extra.extraLines(), 2);
    replaceExtraData({Table({{-5, 1}, {6, 1}})});
    EXPECT_FALSE(resampleExtraData(average, 1));
    replaceExtraData({});
    EXPECT_FALSE(resampleExtraData(average, 1));
}

} // namespace
} // namespace bandscope
