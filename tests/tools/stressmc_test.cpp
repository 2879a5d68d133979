/*
 * Tests the Monte Carlo tool from its input file to its two outputs: statistics in well.dat and
 * histograms in well.asc. Most tests write well.txt, run the built program through the shell and
 * compare exit status, console text and files. Two call `runMonteCarlo` directly with a seeded
 * generator, because the program seeds itself from the clock. An input holds a row count and a
 * second number, then rows of depth, stress, three rock properties with a spread after each, the
 * spread of the bulk density, and a last value that is not used.
 */
#include "stressmc/monte_carlo.h"
#include "stressmc/sampling.h"
#include "workspace.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <regex>
#include <sstream>

namespace bandscope::tools {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;

const std::string opening = "Status - Opening file well.txt";
const std::string errorLead = "\n\nMonteCarlo Error - ";
const std::string lowRow = "12.5 100 0.5 0.1 2.7 0.1 1 0.1 0.1 0\n";
/// Without any spread every sample is the same, so the output does not depend on the clock's seed.
const std::string certainRow = "800 1000 0.5 0 2.7 0 1 0 0 0\n";

// GoogleTest builds a new fixture for each test, so each one starts in an empty folder of its own.
class Stressmc : public testing::Test, protected Workspace {
protected:
    std::string readWithoutDates(const std::string& name) const
    {
        // The day may be padded with a space instead of a zero, as in "Jan  5". The pattern is
        // static because building a regex is slow.
        static const std::regex date(R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ \d]\d \d\d:\d\d:\d\d \d{4})");
        return std::regex_replace(read(name), date, "DATE");
    }
};

// The first row is too low to be simulated: it leaves a notice in well.dat and nothing in
// well.asc. The run still goes on to the second row and succeeds.
TEST_F(Stressmc, WritesItsFilesAndProgressToTheByte)
{
    write("well.txt", "2 999\n" + lowRow + certainRow);
    // Earlier contents must be replaced, not appended to.
    write("well.dat", "earlier");
    write("well.asc", "earlier");
    // Wipes the progress line: back to its start, blanks over the old text, and back again.
    const std::string clear = '\r' + std::string(53, ' ') + '\r';
    // The 28 backspaces step back over "Producing effective stresses", which has 28 characters;
    // the pairs after it replace one two-digit percentage by the next.
    EXPECT_THAT(run("stressmc well 12 300"),
                FieldsAre(0,
                          opening + "\r1 - depth - 12.50 .........  Effective stress too low     " + clear +
                              "2 - depth - 800.00\tProducing effective stresses" + std::string(28, '\b') +
                              "Sorting" + std::string(26, ' ') + std::string(20, '\b') +
                              "\tP00\b\b17\b\b25\b\b50\b\b75\b\b83\b\b100" + clear + "Done!\n",
                          ""));

    const std::string title = "Monte carlo run of effective stresses\nMonte Carlo run started at DATE\n";
    // The row asks for 1000, but the way to a bulk density and back in single precision loses
    // about 0.001.
    const std::string stress = "999.998962\t";
    EXPECT_EQ(readWithoutDates("well.dat"),
              title +
                  "Depth\tp1\tp17\tp25\tp50\tp75\tp83\tp100\tNumber of iterations\t"
                  "Actual Value of effective stress\tAverage value\tNo of Hists\n"
                  "12.500000\t EFFECTIVE STRESS SUPPLIED WAS TOO LOW FOR SAFE CALCULATION OF DISTRIBUTION\n"
                  "800.000000\t" +
                  stress + stress + stress + stress + stress + stress + stress + "12\t" + stress + stress +
                  "4\nMonte Carlo run finished at DATE\n\n");
    // Counters run from zero, not from the start value: 999.998962 / 300 is 3.33, so all 12
    // samples land in the fourth bin, which begins at 900.
    EXPECT_EQ(
        readWithoutDates("well.asc"),
        title + "Histogram File\n\nInterval 300.000000\n\nDepth\tNo Intervals\tStart Value\tHistogram data\n"
                "800.000000\t4\t900.000000\t0\t0\t0\t12\n");
}

TEST_F(Stressmc, ReportsTheStatisticsOfTheSamplesItDrew)
{
    write("well.txt", "1 0  800 1000 0.5 0.02 2.7 0.005 1 0.003 0.01 0");
    Random random(7);
    std::ostringstream console;
    stressmc::runMonteCarlo({path("well"), "1000", "50"}, random, console);

    std::vector<float> samples(1000);
    // Starting again from the same seed replays the draws of the run above, so the expected
    // samples are the very ones it used. This holds as long as the run draws nothing else
    // beforehand.
    random = Random(7);
    stressmc::Deviates deviates(random);
    stressmc::drawStresses({800, 1000, {0.5f, 0.02f}, {2.7f, 0.005f}, {1, 0.003f}, 0.01f}, samples, deviates);
    std::ranges::sort(samples);

    // Two title lines and the column names come before the first row, hence index 3. In that row,
    // fields 1 to 7 are the percentiles, 9 the actual stress, 10 the average and 11 the number of
    // bins.
    const std::vector<std::string> result = split(split(read("well.dat"), '\n').at(3), '\t');
    std::size_t field = 1;
    for (const std::size_t rank : {1, 170, 250, 500, 750, 829, 1000})
        EXPECT_EQ(result.at(field++), std::to_string(samples[rank - 1])) << "rank " << rank;
    EXPECT_NEAR(std::stod(result.at(9)), 1000, 0.01);
    EXPECT_NEAR(std::stod(result.at(10)), std::accumulate(samples.begin(), samples.end(), 0.0) / 1000, 0.001);

    const std::vector<std::string> histogram = split(split(read("well.asc"), '\n').back(), '\t');
    // Depth, number of bins and start value come before the counters.
    ASSERT_EQ(histogram.size(), 3 + std::stoul(result.at(11)));
    for (std::size_t bin = 0; bin + 3 < histogram.size(); ++bin) {
        // Bins are open below and closed above: bin 2 holds samples above 100 and up to 150.
        const auto inBin = [&](float sample) { return sample > 50.0 * bin && sample <= 50.0 * (bin + 1); };
        EXPECT_EQ(std::stol(histogram[bin + 3]), std::ranges::count_if(samples, inBin)) << "bin " << bin;
    }
}

TEST_F(Stressmc, EachSpreadAloneScattersTheStressesByItsOwnMeasure)
{
    // A quarter of all draws lie more than 1.177 spreads below their mean, and a quarter as far above.
    constexpr float step = 1.177f * 0.01f;
    // The density stays at its value for the mean rock. If it were worked out again for the
    // shifted rock, the stress would come back as 1000 and show no shift.
    const float bulk = stressmc::bulkDensityAt({0.5f, 2.7f, 1}, 1000);
    // The signs are chosen so that every shift raises the stress: more clay, lighter solids,
    // lighter fluid or a denser bulk. That makes the shifted stress the upper quartile, not the
    // lower one.
    const std::tuple<const char*, stressmc::Rock, float> upperQuartiles[] = {
        {"0.5 0.01 2.7 0 1 0 0", {0.5f + step, 2.7f, 1}, bulk},
        {"0.5 0 2.7 0.01 1 0 0", {0.5f, 2.7f - step, 1}, bulk},
        {"0.5 0 2.7 0 1 0.01 0", {0.5f, 2.7f, 1 - step}, bulk},
        {"0.5 0 2.7 0 1 0 0.01", {0.5f, 2.7f, 1}, bulk + step},
    };
    for (const auto& [row, rock, density] : upperQuartiles) {
        write("well.txt", std::string("1 0 800 1000 ") + row + " 0");
        Random random(7);
        std::ostringstream console;
        stressmc::runMonteCarlo({path("well"), "50000", "50"}, random, console);
        const double p75 = std::stod(split(split(read("well.dat"), '\n').at(3), '\t').at(5));
        // Comparing the ratio of the two shifts gives the four spreads the same 3 percent
        // tolerance, however strongly each acts on the stress.
        EXPECT_NEAR((p75 - 1000) / (stressmc::effectiveStress(rock, density) - 1000), 1, 0.03) << row;
    }
}

TEST_F(Stressmc, WritesEveryCounterOfALongHistogram)
{
    write("well.txt", "1 0\n" + certainRow);
    ASSERT_EQ(run("stressmc well 3 0.015625").status, 0);
    // The interval is 1/64, which a float holds exactly. 999.998962 * 64 is about 63,999.93, so
    // there are 64,000 bins and the last begins at 63,999 / 64 = 999.984375.
    std::string line = "800.000000\t64000\t999.984375";
    for (int bin = 1; bin < 64'000; ++bin)
        line += "\t0";
    EXPECT_TRUE(split(read("well.asc"), '\n').back() == line + "\t3");
}

TEST_F(Stressmc, AcceptsAnInputWithoutRowsOrWithoutItsUnusedLastValue)
{
    for (const char* input : {"0 0", "1 0 800 1000 0.5 0 2.7 0 1 0 0", "1 0 800 1000 0.5 0 2.7 0 1 0 0\n"}) {
        write("well.txt", input);
        EXPECT_EQ(run("stressmc well 1 300").status, 0) << input;
    }
}

TEST_F(Stressmc, KeepsItsFixedMessages)
{
    const std::string rubbish =
        "\n\nRubish! - please supply a file name, number of iterations and interval!\n";
    EXPECT_THAT(run("stressmc well 10"), FieldsAre(failedStatus, rubbish, ""));
    EXPECT_THAT(run("stressmc well 10 10 10"), FieldsAre(failedStatus, rubbish, ""));
    EXPECT_THAT(run("stressmc well 10 10"),
                FieldsAre(failedStatus,
                          opening + errorLead +
                              "cannot open file well.txt for reading, does it exist or is it in use?.",
                          ""));

    const std::string tooSmall = opening + "\n\nThere is a problem with the input file - it is too small";
    // In turn: no header, half a header, a row of eight values where nine are needed, and a second
    // row that is announced but absent.
    for (const char* input :
         {"", "1", "1 0 800 1000 0.5 0 2.7 0 1 0\n", "2 0 800 1000 0.5 0 2.7 0 1 0 0 0"}) {
        write("well.txt", input);
        EXPECT_THAT(run("stressmc well 10 10"), FieldsAre(failedStatus, tooSmall, "")) << input;
    }

    write("well.txt", "0 0");
    // A folder of that name makes opening the output fail, even for a user who may write anywhere.
    EXPECT_THAT(
        run("mkdir well.asc && stressmc well 10 10"),
        FieldsAre(failedStatus,
                  opening + "MonteCarlo Error - cannot open file well.asc for writing, is it in use?.", ""));
}

TEST_F(Stressmc, RefusesBadInputBeforeItTouchesEarlierResults)
{
    write("well.dat", "earlier");
    // The 20-digit count is beyond a `long long` and must still be reported as too large; 1e39 is
    // beyond the largest single-precision number, about 3.4e38.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"0 0", "0 10", "the number of iterations must be at least 1"},
        {"0 0", "99999999999999999999 10", "the number of iterations is too large"},
        {"0 0", "10 0", "the interval must be"},
        {"0 0", "10 nan", "the interval must be"},
        {"0 0", "10 1e39", "the interval must be"},
        {"-1 0", "10 10", "the row count of well.txt must be at least 0"},
        {"1.5 0", "10 10", "line 1 of well.txt holds \"1.5\""},
        {"1 0\n800 1000 clay", "10 10", "line 2 of well.txt holds \"clay\""},
    };
    for (const auto& [input, numbers, message] : cases) {
        write("well.txt", input);
        EXPECT_THAT(run("stressmc well " + numbers),
                    FieldsAre(failedStatus, testing::StartsWith(opening + errorLead + message), ""));
        // Proves that the input was checked before the output was opened, since opening it for
        // writing would have emptied it.
        EXPECT_EQ(read("well.dat"), "earlier");
    }
}

TEST_F(Stressmc, EndsAtAHopelessRowAndKeepsTheLinesBeforeIt)
{
    // In the fourth row solids and fluid have the same density, so porosity has no finite value.
    // In the last, 20,000 / 0.001 asks for 20 million bins, while the good row before it needs a
    // million.
    const std::pair<std::string, std::string> cases[] = {
        {"900 1000 0 0 2.7 0 1 0 0 0", "no possible clay fraction"},
        {"900 1000 0.5 0 2.7 0 0 0 0 0", "no possible fluid density"},
        {"900 1000 0.5 0 2.7 0 3 0 0 0", "no possible bulk density"},
        {"900 1000 0.5 0 2 0 2 0 0 0", "a sampled stress is not finite"},
        {"900 20000 0.5 0 2.7 0 1 0 0 0", "the histogram would need more than 10000000 bins"},
    };
    for (const auto& [row, message] : cases) {
        SCOPED_TRACE(row);
        write("well.txt", "2 0\n" + certainRow + row);
        EXPECT_THAT(run("stressmc well 10 0.001"),
                    FieldsAre(failedStatus, HasSubstr(errorLead + "at depth 900.000000 " + message), ""));
        // The last line must be that of the good row: the failed row leaves no part of a line, and
        // no closing line follows.
        for (const char* output : {"well.dat", "well.asc"})
            EXPECT_TRUE(split(read(output), '\n').back().starts_with("800.000000\t")) << output;
    }
}

TEST_F(Stressmc, ReportsAWriteThatFails)
{
    write("well.txt", "1 0\n" + certainRow);
    // An interval of 1 gives 1000 counters, about 2000 bytes, which takes well.asc past the limit.
    EXPECT_THAT(run(withFullDisk + "stressmc well 10 1"),
                FieldsAre(failedStatus, HasSubstr(errorLead + "cannot write well.asc"), ""));
}

} // namespace
} // namespace bandscope::tools
