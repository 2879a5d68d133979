#include "data/smoothing.h"
#include "model/replace.h"
#include "sample_wells.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using namespace testing;

class Smoothing : public ModelTest {
protected:
    /// The left column's values after smoothing, which before it are 1, 2, 4, 8 and so on.
    static std::vector<double> smoothed(std::initializer_list<double> depths, std::size_t halfWidth)
    {
        WorkingSet set;
        for (double value = 1; const double depth : depths)
            set.rows.appendRow({depth, std::exchange(value, 2 * value), 0, 1e308});
        replaceWorkingData(std::move(set));
        smoothWorkingData(halfWidth, false);
        EXPECT_THAT(columnValues(model.plot.plotData, 0), ElementsAreArray(depths));
        EXPECT_THAT(columnValues(model.plot.plotData, 3), Each(DoubleEq(1e308)));
        return columnValues(model.plot.plotData, 1);
    }
};

TEST_F(Smoothing, TurnsAnyOrderIntoAHalfWidth)
{
    const std::pair<double, std::size_t> cases[] = {{7, 3}, {8, 3},  {3.9, 1},  {2, 0},
                                                    {0, 0}, {-7, 3}, {-2.5, 1}, {1e300, 50}};
    for (const auto& [order, halfWidth] : cases)
        EXPECT_EQ(halfWidthOf(order), halfWidth) << order;
}

TEST_F(Smoothing, AveragesTheOldValuesAndBridgesNoGap)
{
    EXPECT_THAT(smoothed({1, 2, 3, 4, 14, 15}, 1), ElementsAre(1.5, 7.0 / 3, 14.0 / 3, 6, 24, 24));
}

TEST_F(Smoothing, AllowsForRoundedDepthsButNotForAMissingRow)
{
    EXPECT_EQ(smoothed({0, 0.153, 0.305, 0.458, 0.610, 0.762, 0.915}, 3)[3], 127.0 / 7);
    EXPECT_EQ(smoothed({0, 1, 2, 50.4, 51}, 50)[0], 7.0 / 3);
    EXPECT_EQ(smoothed({0, 1, 2, 50.4, 51.4}, 50)[0], 15.0 / 4);
}

TEST_F(Smoothing, LeavesNullsOfTheExtraTrackAloneAndCanBeReverted)
{
    replaceExtraData({Table({{1, 2}, {2, -999.25}, {3, 4}, {50, 9}})});
    const Model before = model;
    SmoothingBackup backup = smoothWorkingData(3, true);
    EXPECT_THAT(columnValues(model.extra.extraData, 1), ElementsAre(3, -999.25, 3, 9));
    EXPECT_THAT(
        std::span(feedback.statuses).first(4),
        ElementsAre("Copying Data", "Smoothing extra data - 0%", "Smoothing - 0%", "Smoothing - 10%"));
    revertSmoothing(backup);
    EXPECT_TRUE(model == before);

    replaceExtraData({});
    EXPECT_THAT(refusalOf([&] { revertSmoothing(backup); }), HasSubstr("replaced since"));
}

} // namespace
} // namespace bandscope
