#include "data/calculation.h"
#include "model/replace.h"
#include "sample_wells.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using namespace testing;

class Build : public ModelTest {
protected:
    static void calculate() { calculateLogs({.channels = recogniseLogs(model.raw.rawTitles)}); }
    static std::vector<double> depths() { return columnValues(model.plot.plotData, 0); }
};

TEST_F(Build, LeavesOutTheLastRows)
{
    importText(folder, wellText(1000));
    calculate();
    const auto extent = [] { return std::tuple(depths().front(), depths().back(), depths().size()); };
    buildFromRawLogs(wideFilter({1, 2, 3}), 0);
    EXPECT_THAT(extent(), FieldsAre(1, 998, 998));
    buildFromRawLogs(wideFilter({1, 2, 3}, 2.9), 0);
    EXPECT_THAT(extent(), FieldsAre(2, 996, 498));
    buildFromCalculatedLogs(wideFilter({1, 13, 14}));
    EXPECT_THAT(extent(), FieldsAre(1, 997, 997));
    buildFromCalculatedLogs(wideFilter({1, 13, 14}, 2));
    EXPECT_THAT(extent(), FieldsAre(2, 994, 497));
    EXPECT_THAT(model.plot.plotData.row(0), ElementsAre(2, 0.2, 2.5, 82));
    EXPECT_EQ(model.columnStyle[1].columnTitle, "Density");
    EXPECT_THAT(model.print.sheetTitle, StartsWith("Bandscope Output Transformed Data - well.txt - "));
}

TEST_F(Build, KeepsTheRowsWithinAllFourClosedRanges)
{
    importText(folder, wellText(20));
    buildFromRawLogs({{1, 2, 3}, {{{0.2, 9}, {2.5, 3}, {80, 85}}}, {0, 14}}, 0);
    EXPECT_THAT(depths(), ElementsAre(2, 4, 8, 10, 12, 14));
    EXPECT_THAT(std::span(model.plot.rawToPlot).first(4), ElementsAre(noRow, 0, noRow, 1));
}

TEST_F(Build, TakesTheSmallestPositiveStepAlsoAfterEqualDepths)
{
    importText(folder, "D\n10\n10\n12\n12.5\n14\n15\n16\n");
    buildFromRawLogs(wideFilter({0, 0, 0}), 0);
    EXPECT_EQ(model.plot.plotInterval, 0.5);
    EXPECT_THAT(feedback.notices, IsEmpty());
}

TEST_F(Build, ChangesNothingWhenRefused)
{
    const auto fromRaw = [](const RowFilter& filter) {
        return refusalOf([&] { buildFromRawLogs(filter, 0); });
    };
    EXPECT_THAT(fromRaw(wideFilter({})), StartsWith("No data have been loaded"));
    importText(folder, wellText(10));
    calculate();
    buildFromRawLogs(wideFilter({1, 2, 3}), 0);
    model.scales.columnLog[0] = true;

    RowFilter equalEnds = wideFilter({});
    equalEnds.ranges[2] = {5, 5};
    EXPECT_EQ(fromRaw(equalEnds), "There is a problem with the data ranges.  Please check them.");
    EXPECT_EQ(fromRaw(wideFilter({}, 0.9)), "The frequency must be 1 or more.");
    EXPECT_EQ(fromRaw(wideFilter({}, 2)), "Not enough data");
    EXPECT_EQ(fromRaw(wideFilter({}, 1e300)), "Not enough data");
    EXPECT_EQ(refusalOf([] {
                  buildFromCalculatedLogs(wideFilter({0, 16, 0}));
              }),
              "Not all these logs were defined using the last calculation step.");
}

TEST_F(Build, SortsWholeRowsWithTheirClustersAndEndsTheCalculation)
{
    importText(folder, "DEPT\tDT\n1\t90\n2\t80\n3\t70\n4\t60\n5\t50\n6\t40\n");
    calculate();
    buildFromRawLogs(wideFilter({1, 1, 1}), 0);
    replaceClusters({1, 2, 3, 4, 5, 6}, 6);
    ASSERT_TRUE(model.calc.isPerformed());

    EXPECT_THROW(buildFromRawLogs(wideFilter({0, 0, 0}, 3), 1), Refusal);
    EXPECT_THAT(feedback.notices, ElementsAre("Depth data not sorted.  Sorting!"));
    EXPECT_THAT(columnValues(model.raw.rawData, 0), ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_THAT(model.plot.rawToPlot, ElementsAre(noRow, noRow, 3, 2, 1, 0));
    EXPECT_FALSE(model.calc.isPerformed());

    buildFromRawLogs(wideFilter({0, 0, 0}), 1);
    EXPECT_THAT(model.clusters.plotCluster.numbers, ElementsAre(6, 5, 4, 3));
}

} // namespace
} // namespace bandscope
