/*
 * Checks principal component analysis from the eigenvalue solver through the report and the saved
 * file to the transfer of scores into the working rows. The tests load rows and call analyse,
 * which fills pca.result; saving, transferring and looking up working rows then read that result
 * and not the loaded data. Expected figures come from small tables that can be worked out by hand,
 * while wanderingLogs supplies longer logs whose depths count up from 1. Report text collects in
 * reported, and status lines and notices in feedback, so a test that looks at a later call clears
 * them first or checks only the end.
 */
#include "analysis/analysis_test.h"
#include "analysis/pc_file.h"
#include "analysis/score_transfer.h"

#include <numeric>

namespace bandscope {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pointwise;
using testing::StartsWith;

using EigenSolver = ModelTest;

// An eigenvector stays one when its sign is reversed, so the signs are checked as well as the
// values. Pairs are sorted from the largest value down. In the third case two values are equal,
// and the vector along the last axis comes before the one along the first.
TEST_F(EigenSolver, GivesTheSignsAndTheOrderThatThePlotsRelyOn)
{
    const double r = std::sqrt(0.5);
    const struct {
        Table matrix;
        std::vector<double> values;
        // Vectors stand in the columns, so this holds the first component of each vector and
        // lastRow the last. In the second case the vector for 1.6 is (r, -r) and the one for 0.4
        // is (r, r).
        std::vector<double> firstRow;
        std::vector<double> lastRow;
    } cases[] = {
        {{{1, 0.6}, {0.6, 1}}, {1.6, 0.4}, {r, r}, {r, -r}},
        {{{1, -0.6}, {-0.6, 1}}, {1.6, 0.4}, {r, r}, {-r, r}},
        {{{2, 0, 0}, {0, -1, 0}, {0, 0, 2}}, {2, 2, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const auto& [matrix, values, firstRow, lastRow] : cases) {
        EigenPairs pairs = jacobiEigen(matrix);
        sortEigenPairs(pairs);
        EXPECT_THAT(pairs.values, Pointwise(DoubleNear(1e-12), values));
        for (std::size_t k = 0; k < values.size(); ++k) {
            EXPECT_NEAR(pairs.vectors(0, k), firstRow[k], 1e-12);
            EXPECT_NEAR(pairs.vectors(values.size() - 1, k), lastRow[k], 1e-12);
        }
    }
}

// No eigenvalues are known beforehand here. Each pair is checked by its definition instead: the
// matrix times the vector must equal the value times the vector. The pairs need no sorting for
// that.
TEST_F(EigenSolver, SolvesALargeMatrixAndTellsWhenItCannot)
{
    constexpr std::size_t n = 17;
    Table matrix(n, n);
    for (std::size_t i = 0; i < n * n; ++i)
        matrix(i / n, i % n) = std::cos(static_cast<double>(i / n * (i % n)));
    // The matrix is symmetric, because the cosine is taken of row times column.
    const auto [values, vectors] = jacobiEigen(matrix);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t i = 0; i < n; ++i) {
            double product = 0;
            for (std::size_t j = 0; j < n; ++j)
                product += matrix(i, j) * vectors(j, k);
            EXPECT_NEAR(product, values[k] * vectors(i, k), 1e-12);
        }
    }
    EXPECT_TRUE(feedback.notices.empty());

    // A NaN off the diagonal can never be reduced to zero, so the solver has to give up with a
    // notice instead of turning for ever.
    jacobiEigen({{1, NAN}, {NAN, 1}});
    EXPECT_THAT(feedback.notices, ElementsAre("No convergence of eigenvector calculation"));
}

class Pca : public AnalysisTest {
protected:
    /// A is 1 to 10 and B the same with neighbours swapped, so their correlation is 77.5 / 82.5. C rises to 5
    /// and falls again, which leaves it uncorrelated with both. A null follows.
    static void loadPairs()
    {
        Table rows(0, 4);
        // B runs 2, 1, 4, 3 up to 10, 9. The squared deviations of A and of B each sum to 82.5,
        // and the ten differences of 1 between them sum to 10 when squared, so the products sum to
        // 82.5 - 10 / 2 = 77.5. C runs 1 to 5 and 5 to 1, with the mean 3 and squared deviations
        // that sum to 20.
        for (int i = 1; i <= 10; ++i)
            rows.appendRow({100.0 + i, 1.0 * i, i % 2 ? i + 1.0 : i - 1.0, std::min(i, 11 - i) * 1.0});
        rows.appendRow({111, 5, -999.25, 1});
        loadRows(std::move(rows));
    }

    void transfer(std::size_t step, Range depths = {0, 1e6})
    {
        // The step is handed over as a function, which here gives its answer at once. The default
        // depths take in every row that these tests load.
        transferScores(pca.result, depths, [step] { return step; });
    }
};

TEST_F(Pca, ReportsItsResults)
{
    loadPairs();
    // The range reaches the row at 111, so its null is counted among the 11 points and then
    // rejected.
    ASSERT_TRUE(analyse({1, 2}, {101, 111}));
    // The deviations divide by one less than the number of points: the root of 82.5 / 9 is
    // 3.02765. For two channels the eigenvalues are 1 + r and 1 - r, so with r = 0.93939 the first
    // component has the share 1.93939 / 2 = 0.96970.
    EXPECT_EQ(reported, "PCA Analysis results\r\n\r\nDepth range 101.00 - 111.00\r\n\r\n"
                        "10 out of  11 data points taken.  1 rejected.\r\n\r\n"
                        "Descriptive statistics of input logs\r\n\r\n\tA\tB\t\r\n"
                        "Average\t5.50000\t5.50000\t\r\nStd dev\t3.02765\t3.02765\t\r\n\r\n"
                        "Correlation Matrix\r\n\tA\tB\t\r\nA\t1.00000\t0.93939\t\r\nB\t0.93939\t1.00000\t\r\n"
                        "\r\nPrincipal components\r\n\r\nVariable\tPC1\tPC2\r\n"
                        "A\t0.70711\t0.70711\r\nB\t0.70711\t-0.70711\r\n\r\nProp\t0.96970\t0.03030\r\n"
                        "_________________________________________\r\n\r\n");
    EXPECT_THAT(feedback.statuses,
                ElementsAre("Preparing data", "Calculating averages", "Calculating standard deviations",
                            "Normalising vectors", "Calculating correlation matrix",
                            "Calculating Eigenvectors", "Calculating data for PC1-PC2 plot"));
}

TEST_F(Pca, ScoresAreTheStandardisedValuesProjectedOnEachComponent)
{
    loadPairs();
    ASSERT_TRUE(analyse({1, 2, 3}));
    EXPECT_THAT(reported, HasSubstr("Variable\tPC1\tPC2\tPC3\r\nA\t0.70711\t0.00000\t0.70711\r\n"
                                    "B\t0.70711\t0.00000\t-0.70711\r\nC\t0.00000\t1.00000\t0.00000\r\n"));

    // A and B lie 4.5 and 3.5 below their mean of 5.5 in the first point, C 2 below its mean of 3; in the
    // fifth, A lies 0.5 below, B 0.5 above and C 2 above.
    const double a = std::sqrt(82.5 / 9) * std::sqrt(2);
    const double c = std::sqrt(20.0 / 9);
    const Table& scores = pca.result.pcScores;
    // Both the standard deviation and the loading of 1 / sqrt(2) are contained in a. PC1 adds the
    // deviations of A and B, (-4.5 - 3.5) / a, and PC3 subtracts them, (-4.5 + 3.5) / a. PC2 is C
    // alone, since its eigenvalue of 1 lies between the other two.
    EXPECT_THAT(scores.row(0), Pointwise(DoubleNear(1e-12), {-8 / a, -2 / c, -1 / a}));
    EXPECT_THAT(scores.row(4), Pointwise(DoubleNear(1e-12), {0.0, 2 / c, -1 / a}));

    // Each score has the mean 0 and the variance of its component, and no two are correlated.
    const double r = 77.5 / 82.5;
    // These are the eigenvalues 1.93939, 1 and 0.06061. They sum to 3, the number of channels, as
    // each standardised channel has the variance 1.
    const double variances[] = {1 + r, 1, 1 - r};
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t l = 0; l < 3; ++l) {
            double sum = 0;
            for (std::size_t point = 0; point < scores.rows(); ++point)
                sum += scores(point, k) * scores(point, l);
            EXPECT_NEAR(sum / 9, k == l ? variances[k] : 0, 1e-12) << "PC" << k + 1 << " and PC" << l + 1;
        }
    }
}

TEST_F(Pca, SavesItsResultsOrLeavesTheEarlierFile)
{
    const Path path = folder / "pc.txt";
    // Saving before any analysis is allowed and gives the headings without figures. This file is
    // also the earlier one that the failed save below must leave alone.
    savePcData(path, pca.result, {});
    const std::string empty = readFile(path);
    EXPECT_EQ(empty,
              "PCA output from Bandscope\r\n\r\nCorrelation matrix\r\n\r\nVariable\r\n\r\n"
              "Variable stats\r\n\r\n\r\nAverage\r\nStd dev\r\n\r\nPrincipal components\r\n\r\n\r\n\r\n"
              "Depth\r\n");

    loadPairs();
    analyse({1, 2});
    {
        // The disk is full only until the end of this block, so the later save succeeds.
        const FullDisk full(100);
        EXPECT_THAT(refusalOf([&] { savePcData(path, pca.result, {}); }), HasSubstr("pc.txt"));
    }
    EXPECT_EQ(readFile(path), empty);

    // The first separator is the decimal one. With two channels the first point has the scores -8
    // / 4.28174 = -1.86840 and -1 / 4.28174 = -0.23355; the last one mirrors it, and the rejected
    // row at 111 is absent.
    savePcData(path, pca.result, {",", "."});
    EXPECT_THAT(readFile(path),
                HasSubstr("Variable\tA\tB\r\nA\t1,00000\t0,93939\r\nB\t0,93939\t1,00000\r\n\r\n"
                          "Variable stats\r\n\r\n\tA\tB\r\nAverage\t5,50000\t5,50000\r\n"
                          "Std dev\t3,02765\t3,02765\r\n\r\nPrincipal components\r\n\r\n\tPC1\tPC2\r\n"
                          "A\t0,70711\t0,70711\r\nB\t0,70711\t-0,70711\r\n\r\n"
                          "Depth\tPC1\tPC2\r\n101,00\t-1,86840\t-0,23355\r\n"));
    EXPECT_THAT(readFile(path), EndsWith("\r\n110,00\t1,86840\t0,23355\r\n"));
}

TEST_F(Pca, TakesTheRowsWithinItsDepthsInSinglePrecisionWhateverTheirOrder)
{
    loadRows({{0.05, 1}, {0.1, 1}, {0.01, 1}, {0.15, -900}, {0.16, -900.01}, {0.7, 1}, {0.8, 1}, {0.2, 1}});
    const auto rowsWithin = [this](Range depths) {
        return gatherSample({DataSource::raw, 0, {1}, depths}, reportOf("PCA")).rows;
    };
    // As a double, 0.1f lies just above 0.1 and 0.7f just below 0.7, so a comparison in double
    // precision would lose rows 1 and 5. Of the values, -900 still counts as data and -900.01 as a
    // null. The result lists row numbers in the order of the table, so row 7 comes last although
    // its depth is 0.2.
    EXPECT_THAT(rowsWithin({0.1f, 0.7f}), ElementsAre(1, 3, 5, 7));
    // This range falls into a gap between the depths, and the next one lies beyond them all.
    EXPECT_THAT(rowsWithin({0.3f, 0.4f}), ElementsAre());
    EXPECT_THAT(rowsWithin({1, 2}), ElementsAre());
}

TEST_F(Pca, OnlyTooLittleDataLosesTheEarlierResult)
{
    Table rows = wanderingLogs(40'000);
    // Makes C constant over the depths 1 to 30 only. As 0.1 has no exact binary form, the mean of
    // thirty of them may be off by a rounding error, so a test for a deviation of exactly zero
    // would not be enough.
    for (std::size_t row = 0; row < 30; ++row)
        rows(row, 3) = 0.1;
    loadRows(std::move(rows));
    ASSERT_TRUE(analyse({1, 2, 3}));

    reported.clear();
    feedback.statuses.clear();
    EXPECT_FALSE(analyse({1}));
    EXPECT_FALSE(analyse({1, 2}, {5, 5}));
    EXPECT_EQ(reported, "PCA terminated with error\r\n\r\n\r\nPCA terminated with error\r\n\r\n\r\n");
    EXPECT_TRUE(feedback.statuses.empty());
    EXPECT_THAT(refusalOf([&] { analyse({1, 3}, {1, 30}); }), StartsWith("\"C\" is constant"));
    // One channel, an empty range and a constant channel were all refused, and the scores of the
    // first analysis are still there.
    EXPECT_EQ(pca.result.pcScores.rows(), 40'000u);

    // Nine rows are too few, whereas the ten of loadPairs are enough. This failure comes once the
    // data have been gathered, and it empties the result.
    EXPECT_FALSE(analyse({1, 2}, {1, 9}));
    EXPECT_THAT(reported, EndsWith("9.00\r\n\r\nWiden depth range\r\n\r\n"));
    EXPECT_EQ(feedback.statuses.back(), "Preparing data");
    EXPECT_EQ(pca.result.varCount(), 0u);
    EXPECT_THAT(feedback.notices,
                ElementsAre("Please select more than one data column",
                            "Maximum depth should be greater than minimum depth", "Not enough data"));
}

TEST_F(Pca, TheTransferredRowsBringTheirOwnClusters)
{
    Table rows = wanderingLogs(30);
    // Rows 2 and 5 now share the depth 6, so the first two transferred rows have no distance
    // between them.
    rows(2, 0) = 6;
    // A null in a channel that is analysed: row 8 yields no point, and from there on the points
    // are numbered one lower than their rows.
    rows(8, 1) = -999;
    loadRows(std::move(rows));
    std::vector<std::int32_t> clusters(30);
    // Each cluster number is its row number plus 1, so the numbers after the transfer tell which
    // rows were taken.
    std::iota(clusters.begin(), clusters.end(), 1);
    replaceClusters(clusters, 30);
    buildWorkingRows();
    analyse({1, 2, 3});

    transfer(3, {0, 25});
    // A step of 3 takes the rows 2, 5, 8, 11 and so on. Row 8 has no point, so 9 is missing, and
    // row 26 lies deeper than 25.
    EXPECT_THAT(model.clusters.plotCluster.numbers, ElementsAre(3, 6, 12, 15, 18, 21, 24));
    EXPECT_EQ(model.plot.plotInterval, 3) << "the first step is 0";
    // Row 11, at depth 12, is point 10 because row 8 was left out.
    const std::span scores = pca.result.pcScores.row(10);
    EXPECT_THAT(model.plot.plotData.row(2), ElementsAre(12, scores[0], scores[1], scores[2]));
    EXPECT_EQ(model.scales.columnRange[2], pca.result.scoreRanges[2]);
    EXPECT_EQ(model.columnStyle[2].columnTitle, "PC3");
    EXPECT_FALSE(model.plot.plotFromRaw);

    // The last point is not passed on: the logs reach 30, but the deepest transferred row is at
    // 29.
    transfer(1);
    EXPECT_EQ(model.plot.dataDepthMax, 29);
}

TEST_F(Pca, ATransferIsInOrderOfDepthAndNamedAfterTheWellThatWasAnalysed)
{
    Table rows = wanderingLogs(20);
    // Row 5 now has the depth 1 and row 0 the depth 6, so the first transferred row must carry the
    // scores of point 5.
    std::swap(rows(0, 0), rows(5, 0));
    loadRows(std::move(rows));
    model.files.dataFileTitle = "analysed.las";
    analyse({1, 2, 3});
    // Other rows take the place of the analysed ones before the transfer, which must still draw on
    // the result.
    loadRows(wanderingLogs(30));

    transfer(1);
    EXPECT_EQ(model.plot.depth(0), 1);
    EXPECT_EQ(model.plot.value(0, 0), pca.result.pcScores(5, 0));
    EXPECT_THAT(model.print.sheetTitle, testing::HasSubstr(" - analysed.las - "));
    EXPECT_EQ(workingDataCaption(WorkingSource::principalComponents), "Bandscope - analysed.las PC Data");
}

TEST_F(Pca, ARefusedTransferChangesNothing)
{
    loadRows(wanderingLogs(20));
    buildWorkingRows();
    model.scales.columnLog[0] = true;
    analyse({1, 2, 3});
    EXPECT_THAT(refusalOf([&] {
                    transfer(1, {5, 5});
                }),
                StartsWith("There is a problem with the data ranges."));
    // A step of 5 leaves at most four of the 20 rows. A step of SIZE_MAX leaves none, and an index
    // that is advanced by it would wrap round to the start.
    EXPECT_EQ(refusalOf([&] { transfer(5); }), "Not enough data");
    EXPECT_EQ(refusalOf([&] { transfer(SIZE_MAX); }), "Not enough data");
}

TEST_F(Pca, APointStandsForItsOwnWorkingRowOrForNone)
{
    for (const DataSource source : {DataSource::raw, DataSource::working}) {
        // Looks the rows up anew at each call, so the same three points can be followed while the
        // working rows change.
        const auto rows = [this] {
            return std::array{pca.result.workingRowOf(0), pca.result.workingRowOf(1),
                              pca.result.workingRowOf(19)};
        };
        loadRows(wanderingLogs(30));
        buildWorkingRows();
        analyse({1, 2, 3}, {11, 30}, source);
        // The analysis starts at depth 11, so its points 0, 1 and 19 are the rows 10, 11 and 29.
        EXPECT_THAT(rows(), ElementsAre(10, 11, 29));
        // Only even rows remain. Row 10 becomes working row 5, while 11 and 29 have none.
        buildWorkingRows(2);
        EXPECT_THAT(rows(), ElementsAre(5, std::nullopt, std::nullopt));
        transfer(2);
        // The step of 2 begins with the second point, which becomes row 0. The point before it is
        // skipped, and the last point is not transferred.
        EXPECT_THAT(rows(), ElementsAre(std::nullopt, 0, std::nullopt));
        loadRows(wanderingLogs(12));
        buildWorkingRows();
        // The new table has rows 10 and 11 too, but they are not the rows that were analysed, so a
        // match by number alone would be wrong.
        EXPECT_THAT(rows(), testing::Each(std::nullopt));
    }
}

} // namespace
} // namespace bandscope
