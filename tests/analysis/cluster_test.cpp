/*
 * Compares linkCentroids with PlainLinkage on random tables, then runs the whole analysis on seven
 * rows chosen to hit its limits. The fixture's run gathers the report in a string and passes
 * keepRunning on as the analysis's question whether to continue. The tests check cluster numbers,
 * report and status texts, and that refused or interrupted runs leave the earlier result in place.
 */
#include "analysis/analysis_test.h"
#include "analysis/cluster_analysis.h"
#include "analysis/plain_linkage.h"

#include <random>

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Few levels give ties and duplicates, tenths give means that are off by a bit, and the tiny step gives
/// different points at a distance of 0.
Table pointsFullOfTies(std::mt19937& random, std::size_t dimensions)
{
    // With one level, all points are the same but for their depth.
    const unsigned levels = std::array{1u, 2u, 3u, 7u, 40u, 100'000u}[random() % 6];
    // With the step 1e-162, a difference of one step squares to 1e-324, which rounds to 0, while
    // two steps give 4e-324, which rounds to the smallest double above 0.
    const double step = std::array{1.0, 0.1, 1.0 / 3, 1e-162}[random() % 4];
    const bool inRuns = random() % 2;
    const std::size_t count = 2 + random() % 400;
    Table points(0, dimensions + 1);
    std::vector<double> point(dimensions + 1);
    while (points.rows() < count) {
        for (double& value : point) {
            // In runs, a value is kept from the point before in seven of eight cases, which gives
            // long stretches of equal or nearly equal points.
            if (!inRuns || random() % 8 == 0)
                value = static_cast<double>(random() % levels) * step;
        }
        // Replaces whatever the loop put there: the last column is the depth and not one of the
        // dimensions.
        point.back() = static_cast<double>(points.rows());
        points.appendRow(point);
    }
    return points;
}

TEST(CentroidLinkage, MergesExactlyAsThePlainScanDoes)
{
    for (unsigned seed = 0; seed < 1000; ++seed) {
        // Each table depends on its seed alone, so a failure can be repeated from the seed in its
        // message.
        std::mt19937 random(seed);
        const std::size_t dimensions = std::array{1, 2, 3, 4, 17}[seed % 5];
        const Table points = pointsFullOfTies(random, dimensions);
        // The second count runs from 1, a single cluster, to the number of points, where nothing
        // is merged.
        for (const std::size_t wanted : {std::size_t{2}, 1 + random() % points.rows()}) {
            // Compared without tolerance, so ties must be settled in the same order and means must
            // agree to the last bit.
            ASSERT_TRUE(linkCentroids(points, dimensions, wanted, [](std::size_t) { return true; }) ==
                        PlainLinkage(points, dimensions).mergeDownTo(wanted))
                << "seed " << seed << ", " << wanted << " clusters";
        }
    }
}

class ClusterAnalysis : public AnalysisTest {
protected:
    ClusterAnalysis()
    {
        // The columns are the depth and two variables. -900.001 is rejected while -900 is still
        // taken, and 1e200 is too large to be squared in a double.
        loadRows({{1, 7, 0.1},
                  {2, 0, 0.1},
                  {3, 10, 0.1},
                  {4, -900.001, 0.1},
                  {5, 20, 0.1},
                  {6, 20.5, 0.1},
                  {7, -900, 1e200}});
    }

    void run(const ClusterRequest& request)
    {
        performClusterAnalysis(request, reportOf("Cluster"), [this] { return keepRunning; });
    }

    static ClusterRequest of(double clusters, Range depths, std::vector<std::size_t> channels = {1},
                             bool normalise = false)
    {
        return {{DataSource::raw, 0, std::move(channels), depths}, clusters, normalise};
    }

    bool keepRunning = true;
};

TEST_F(ClusterAnalysis, ReportsItsClustersAndNumbersOnlyTheRowsOfThisRun)
{
    run(of(6, {1, 7}));
    // Six clusters from six accepted rows need no merge.
    EXPECT_THAT(model.clusters.rawCluster, ElementsAre(1, 2, 3, noCluster, 4, 5, 6));

    reported.clear();
    feedback.statuses.clear();
    // Depths 2 to 6 leave the values 0, 10, 20 and 20.5. The last two merge first, into 20.25;
    // then 0 and 10, which are 10 apart, go before 10 and 20.25, which are 10.25 apart. The means
    // are 20.25 and 5. Rows 1 and 7 lose the numbers that the run before gave them.
    run(of(2.5, {2, 6}));
    EXPECT_THAT(model.clusters.rawCluster, ElementsAre(noCluster, 2, 2, noCluster, 1, 1, noCluster));
    EXPECT_EQ(model.clusters.clusterCount, 2);
    EXPECT_EQ(reported,
              "Cluster Analysis results\r\n\r\nDepth range 2.00 - 6.00\r\n\r\n"
              "4 out of  7 data points taken.  1 rejected.\r\n\r\n"
              "Cluster summary statistics - Averages\r\n\r\nCluster\tNumber\tA\tDepth\r\n"
              "1\t2\t20.2500\t5.5000\r\n2\t2\t5.0000\t2.5000\r\n\r\n"
              "Cluster summary statistics - Standard deviations\r\n\r\nCluster\tNumber\tA\tDepth\r\n"
              "1\t2\t0.2500\t0.5000\r\n2\t2\t5.0000\t0.5000\r\n\r\n");
    EXPECT_THAT(feedback.statuses, ElementsAre("Preparing data", "4 clusters - Finding neighbour",
                                               "3 clusters - Finding neighbour", "Tidying up!",
                                               "Calculating statistics of clusters", "Ready"));
}

TEST_F(ClusterAnalysis, NormalisesTheVariablesButNotTheDepth)
{
    // The values 0 and 10 have a mean of 5 and a sample deviation of 7.07107, so they become
    // -0.7071 and 0.7071, while the depths stay 2 and 3.
    run(of(2, {2, 3}, {1}, true));
    EXPECT_THAT(reported, HasSubstr("Average\t5.00000\t\r\nStd dev\t7.07107\t\r\n\r\nCluster summary"));
    EXPECT_THAT(reported, HasSubstr("1\t1\t-0.7071\t2.0000\r\n2\t1\t0.7071\t3.0000"));
}

TEST_F(ClusterAnalysis, ARefusedRunChangesNothing)
{
    run(of(3, {1, 7}));
    // The first two requests break several rules at once and so fix the order of the checks:
    // columns, depth range, number of clusters.
    const std::pair<ClusterRequest, const char*> cases[] = {
        {of(1, {3, 3}, {}), "Please select at least one data column"},
        {of(1, {3, 3}), "Maximum depth should be greater than minimum depth"},
        {of(1.4, {1, 7}), "At least two clusters"},
        {of(40'000, {1, 7}), "At most 32767 clusters"},
        {of(2, {1, 3}, {1, 2}, true), "\"B\" is constant"},
        {of(2, {1, 7}, {2}), "too large"},
    };
    for (const auto& refused : cases) {
        reported.clear();
        EXPECT_THAT(refusalOf([&] { run(refused.first); }), HasSubstr(refused.second));
        EXPECT_THAT(reported, EndsWith("Cluster terminated with error\r\n\r\n\r\n"));
    }

    const Model before = model;
    // Only four rows are accepted between 2 and 6, too few for five clusters. This brings a notice
    // instead of a refusal, and the earlier clusters stay.
    run(of(5, {2, 6}));
    EXPECT_THAT(reported, EndsWith("6.00\r\n\r\nWiden depth range\r\n\r\n"));
    EXPECT_THAT(feedback.notices, ElementsAre("Not enough data"));
    EXPECT_TRUE(model == before);
}

TEST_F(ClusterAnalysis, ARunThatIsStoppedOrLosesItsRowsChangesNothing)
{
    run(of(3, {1, 7}));
    // The load comes last, because the other two runs need the fixture's rows.
    const std::function<void()> interruptions[] = {
        [] { sortRawRows(0); },
        [this] { keepRunning = false; },
        [] { loadRows(wanderingLogs(2)); },
    };
    for (const auto& interrupt : interruptions) {
        keepRunning = true;
        feedback.yields = 0;
        // Taken after the interruption, which may itself change the clusters, as a sort moves the
        // rows. What counts is that the stopped run changes nothing more.
        ClusterState expected;
        feedback.duringYield = [&](Input) {
            if (feedback.yields == 2)
                interrupt();
            expected = model.clusters;
        };
        run(of(2, {1, 7}));
        EXPECT_EQ(feedback.yields, 2u);
        EXPECT_THAT(reported, EndsWith("rejected.\r\n\r\nCluster analysis cancelled\r\n\r\n"));
        EXPECT_EQ(model.clusters, expected);
        EXPECT_EQ(model.clusters.clusterCount, 3);
        EXPECT_EQ(feedback.statuses.back(), "Ready");
    }
}

} // namespace
} // namespace bandscope
