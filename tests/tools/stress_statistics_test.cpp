/*
 * Checks the numeric parts of the stress simulation without files or a console. Rock and stress
 * are turned into bulk density and back, seeded draws are held against the Rayleigh distribution,
 * and small sample sets against ranks, means and bin counts worked by hand. Seeds are fixed, so
 * the random tests repeat exactly.
 */
#include "common/failure.h"
#include "stressmc/compaction.h"
#include "stressmc/sampling.h"
#include "stressmc/statistics.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace bandscope::tools::stressmc {
namespace {

using testing::ElementsAre;

std::vector<std::size_t> ranksOf(std::size_t n)
{
    std::vector<std::size_t> ranks;
    for (const int percent : reportedPercents)
        ranks.push_back(rankOf(percent, n));
    return ranks;
}

TEST(Compaction, MatchesAWorkedExampleBothWays)
{
    // A void ratio of 1.633375 - 0.25675 ln 10 is a porosity of 0.510329.
    const Rock rock{0.5f, 2.7f, 1.0f};
    // Solids fill the rest of the volume: 0.489671 * 2.7 + 0.510329 * 1 = 1.832441.
    EXPECT_NEAR(bulkDensityAt(rock, 1000), 1.832441, 2e-6);
    EXPECT_NEAR(effectiveStress(rock, 1.832441f), 1000, 0.02);
}

TEST(RandomDeviate, IsRayleighDistributedOnEitherSideOfTheMean)
{
    // The standard error of a fraction near one half is then about 0.0011, well inside the
    // tolerance of 0.004.
    constexpr int draws = 200'000;
    Random random(1);
    Deviates deviates(random);
    double above = 0;
    double withinOne = 0;
    double withinTwo = 0;
    for (int i = 0; i < draws; ++i) {
        const float spreads = (deviates.randomDeviate(3, 10) - 10) / 3;
        above += spreads > 0;
        withinOne += std::abs(spreads) < 1;
        withinTwo += std::abs(spreads) < 2;
    }
    EXPECT_NEAR(above / draws, 0.5, 0.004);
    EXPECT_NEAR(withinOne / draws, 1 - std::exp(-0.5), 0.004);
    EXPECT_NEAR(withinTwo / draws, 1 - std::exp(-2.0), 0.004);
}

// Ranks count from 1 and are cut down, not rounded: 75 percent of 5 samples is 3.75 and gives rank
// 3.
TEST(StressStatistics, Ranks)
{
    EXPECT_THAT(ranksOf(1), ElementsAre(1, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(ranksOf(5), ElementsAre(1, 1, 1, 2, 3, 4, 5));
    EXPECT_THAT(ranksOf(100), ElementsAre(1, 17, 25, 50, 75, 82, 100));
    EXPECT_THAT(ranksOf(1000), ElementsAre(1, 170, 250, 500, 750, 829, 1000));
}

TEST(StressStatistics, SelectionAgreesWithSortingHoweverManySamplesAreEqual)
{
    Random random(1);
    for (const unsigned distinct : {1, 2, 5, 1000}) {
        std::vector<float> samples(60);
        std::ranges::generate(samples, [&] { return static_cast<float>(random() % distinct); });
        std::vector<float> sorted = samples;
        std::ranges::sort(sorted);
        for (std::size_t k = 1; k <= samples.size(); ++k) {
            // Selection may reorder its argument, so every rank starts from a fresh copy.
            std::vector<float> copy = samples;
            EXPECT_EQ(selectKth(k, copy), sorted[k - 1]) << "rank " << k << " of " << distinct << " values";
            EXPECT_EQ(copy[k - 1], sorted[k - 1]);
        }
    }
}

// The sum is 12,345,000,000, where neighbouring single-precision numbers lie 1024 apart, so it
// must be kept in a wider type.
TEST(StressStatistics, MeanOfTenMillionSamplesIsExact)
{
    EXPECT_EQ(meanOf(std::vector(10'000'000, 1234.5f)), 1234.5f);
}

TEST(StressHistogram, IntervalsIncludeTheirUpperEdgeOnly)
{
    const Histogram inside = histogramOf(std::vector{23.5f, 30.0f, 30.5f, 49.0f}, 10);
    EXPECT_EQ(inside.start, 20);
    EXPECT_THAT(inside.counters, ElementsAre(0, 0, 2, 1, 1));

    // The 20 lies on the lower edge of the bin at `start` and is not counted, so three samples
    // give two counts.
    const Histogram onEdges = histogramOf(std::vector{20.0f, 25.0f, 40.0f}, 10);
    EXPECT_EQ(onEdges.start, 20);
    EXPECT_THAT(onEdges.counters, ElementsAre(0, 0, 1, 1, 0));

    EXPECT_THAT(histogramOf(std::vector{0.0f, 5.0f}, 10).counters, ElementsAre(1));
}

TEST(StressHistogram, AnInexactIntervalDoesNotDrift)
{
    constexpr float interval = 0.3f;
    std::vector<float> middles;
    for (int bin = 0; bin < 100'000; ++bin)
        middles.push_back(static_cast<float>((bin + 0.5) * interval));
    EXPECT_TRUE(histogramOf(middles, interval).counters == std::vector<std::uint32_t>(middles.size(), 1));
}

TEST(StressHistogram, HoldsTenMillionBinsAndCountsPastSinglePrecision)
{
    const std::size_t many = (1 << 24) + 1;
    // 9,999,999 / 0.99999994 is about 9,999,999.6, which falls inside the last of 10,000,000 bins.
    // The count, 2^24 + 1, is the first whole number that a float cannot hold.
    const Histogram histogram = histogramOf(std::vector(many, 9'999'999.0f), 0.99999994f);
    ASSERT_EQ(histogram.counters.size(), 10'000'000u);
    EXPECT_EQ(histogram.counters.back(), many);
    EXPECT_THROW(histogramOf(std::vector{10'000'000.0f}, 1), Failure);
}

} // namespace
} // namespace bandscope::tools::stressmc
