#include "support/model_test.h"

#include "model/replace.h"
#include "model/row_sort.h"
#include "model/statistics.h"

#include <random>

namespace bandscope {
namespace {

using testing::Each;
using testing::ElementsAre;

using ExampleData = ModelTest;
using Statistics = ModelTest;
using Replacing = ModelTest;

TEST_F(ExampleData, AreBoundedWalksAndSparsePoints)
{
    ASSERT_EQ(model.plot.plotLines(), 1000u);
    for (std::size_t row = 1; row < 1000; ++row) {
        ASSERT_EQ(model.plot.depth(row), row + 1);
        for (std::size_t column = 0; column < columnCount; ++column) {
            const double value = model.plot.value(row, column);
            ASSERT_TRUE(value >= 1 && value <= 255 && value == std::floor(value)) << value;
            ASSERT_LE(std::abs(value - model.plot.value(row - 1, column)), 20);
        }
    }
    ASSERT_EQ(model.extra.extraLines(), 20u);
    EXPECT_EQ(model.extra.depth(19), 981);
    EXPECT_EQ(model.depthAxis.printDepthMax, 1000);
}

TEST_F(Statistics, DescribeTheExampleData)
{
    EXPECT_EQ(dataStatistics(), "Main data file - (none)\rExtra data file - (none)\r"
                                "Raw data - 0 by 0 data elements.\rCalculated data - 0 by 17 data elements.\r"
                                "Extra data -  20 data lines.\rPlot data - 1000 data lines.\r\r"
                                "Memory used - 94.5 KB");
    EXPECT_EQ(byteCountText(1023), "1023 Bytes");
    EXPECT_EQ(byteCountText(1024), "1.0 KB");
    EXPECT_EQ(byteCountText(1048576), "1.00 MB");
}

TEST(RowSort, MovesWholeRowsIntoOrder)
{
    std::mt19937 random(1);
    for (const std::size_t rows : {0, 1, 2, 7, 8, 9, 1000}) {
        for (const unsigned distinctKeys : {1, 3, 1'000'000}) {
            Table table(0, 2);
            for (std::size_t row = 0; row < rows; ++row)
                table.appendRow({static_cast<double>(random() % distinctKeys), static_cast<double>(row)});
            const Table before = table;
            sortRows(table);

            std::vector<int> seen(rows);
            for (std::size_t row = 0; row < rows; ++row) {
                const auto from = static_cast<std::size_t>(table(row, 1));
                ++seen.at(from);
                ASSERT_EQ(table(row, 0), before(from, 0));
                ASSERT_TRUE(row == 0 || table(row - 1, 0) <= table(row, 0));
            }
            EXPECT_THAT(seen, Each(1));
        }
    }
}

TEST_F(Replacing, RowMapsAndClustersFollowTheirRows)
{
    replaceRawData({.rawData = {{5}, {1}, {2}, {3}, {4}}}, "well");
    replaceClusters({1, 2, 2, noCluster, 1}, 2);
    replaceWorkingData(
        {.rows = {{1, 0, 0, 0}, {1, 0, 0, 0}, {3, 0, 0, 0}, {3.5, 0, 0, 0}}, .rawRows = {1, 2, 3, 4}});
    EXPECT_THAT(model.clusters.plotCluster.numbers, ElementsAre(2, 2, noCluster, 1));
    EXPECT_EQ(model.plot.plotInterval, 0.5);

    replaceCalculatedData({.calcData = Table(5, calcChannels)});
    sortRawRows(0);
    EXPECT_THAT(model.plot.rawToPlot, ElementsAre(0, 1, 2, 3, noRow));
    EXPECT_THAT(model.clusters.rawCluster, ElementsAre(2, 2, noCluster, 1, 1));
    EXPECT_FALSE(model.calc.isPerformed());

    replaceRawData({.rawData = {{1}, {2}}}, "other");
    EXPECT_THAT(model.plot.rawToPlot, ElementsAre(noRow, noRow));
    EXPECT_THAT(model.clusters.rawCluster, ElementsAre(noCluster, noCluster));
}

TEST_F(Replacing, TheDepthWindowBeginsAndEndsOnTheHundredsBelowTheFirstAndPastTheLastRow)
{
    const struct {
        double first, last, printDepthMin, printDepthMax;
    } cases[] = {
        {1234.5, 2345.6, 1200, 2400},
        {1200, 2300, 1200, 2400},
        {-50, 99.9, -100, 100},
        {-250, -100, -300, 0},
    };
    for (const auto& [first, last, printDepthMin, printDepthMax] : cases) {
        replaceWorkingData(
            {.rows = {{first, 0, 0, 0}, {first + 1, 0, 0, 0}, {last - 1, 0, 0, 0}, {last, 0, 0, 0}}});
        EXPECT_EQ(model.depthAxis.printDepthMin, printDepthMin) << first;
        EXPECT_EQ(model.depthAxis.printDepthMax, printDepthMax) << last;
        EXPECT_EQ(model.depthAxis.depthScale, (printDepthMax - printDepthMin) / 20)
            << first << " to " << last;
    }

    // Without the automatic scale, the one that the last case set stays.
    model.options.automaticDepthScale = false;
    replaceWorkingData({.rows = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}}});
    EXPECT_EQ(model.depthAxis.depthScale, 15);
}

} // namespace
} // namespace bandscope
