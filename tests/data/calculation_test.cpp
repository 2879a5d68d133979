/*
 * Each test imports a few text rows, runs calculateLogs and reads the result from the shared
 * model. The fixture's load takes the settings' channels from the titles just imported, so it must
 * come before a test clears a channel and before the calculation. Values worked by hand, nulls,
 * extremes and refusals are checked.
 */
#include "data/calculation.h"
#include "sample_wells.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using namespace testing;

class Calculation : public ModelTest {
protected:
    void load(const std::string& rows)
    {
        importText(folder, "DEPT\tGR\tRHOB\tDT\tILD\tNPHI\n" + rows);
        settings.channels = recogniseLogs(model.raw.rawTitles);
    }

    /// Counted from 1, as the user sees them in the lists.
    static std::vector<int> nullChannels(std::size_t row)
    {
        std::vector<int> channels;
        for (std::size_t channel = 0; channel < calcChannels; ++channel) {
            // The literal is -999.99 rounded to single precision, so the exact comparison finds
            // it.
            if (model.calc.calcData(row, channel) == -999.989990234375)
                channels.push_back(static_cast<int>(channel) + 1);
        }
        return channels;
    }

    const std::string typicalRow = "2000\t50\t2.4\t80\t10\t0.25\n";
    CalcSettings settings{.inMetres = true};
};

TEST_F(Calculation, MatchesARowWorkedByHandInMetresAndInFeet)
{
    load(typicalRow);
    // One value per calculated channel: depth and gamma ray come first, and the density, sonic,
    // resistivity and neutron readings close the list unchanged.
    std::array expected{2000.0,  50.0,    0.1867,  0.2291, 0.0917, 0.2555, 0.0653, 2.8500, 2.9740,
                        51.3642, 50.2400, -0.8241, 0.0684, 2.4,    80.0,   10.0,   0.25};
    calculateLogs(settings);
    EXPECT_THAT(model.calc.calcData.row(0), Pointwise(DoubleNear(1e-4), expected));
    EXPECT_EQ(model.depthAxis.depthUnits, "Metres");

    settings.inMetres = false;
    // Just two of the 17 values depend on the unit of depth, as 2000 now counts as feet.
    expected[8] = 2.6835;
    expected[11] = -0.8340;
    calculateLogs(settings);
    EXPECT_THAT(model.calc.calcData.row(0), Pointwise(DoubleNear(1e-4), expected));
    EXPECT_EQ(model.depthAxis.depthUnits, "Feet");
}

TEST_F(Calculation, GivesNullsForInvalidReadingsAndUndefinedFormulas)
{
    // The first two rows hold extreme readings that give no null. Density 3.21 nulls its own
    // channel 14 and the porosity in channel 3. Resistivity 0 and neutron 1 stay in channels 16
    // and 17, and just the formulas built on them give nulls.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"2000\t0\t1.3\t20\t2000\t-0.05", {}},
        {"2000\t250\t3.2\t240\t0.1\t0.99", {}},
        {"2000\t251\t3.21\t80\t10\t0.25", {2, 3, 14}},
        {"2000\t50\t2.4\t-999.25\t10\t25", {4, 5, 6, 7, 10, 11, 12, 13, 15, 17}},
        {"2000\t50\t1.29\t19\t10\t0.25", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"2000\t50\t2.4\t80\t2001\t0.25", {8, 9, 12, 16}},
        {"2000\t50\t2.4\t80\t0\t1", {8, 9, 12, 13}},
        {"100\t50\t2.4\t80\t10\t0.25", {9, 12}},
    };
    for (const auto& [row, nulls] : cases) {
        load(row);
        calculateLogs(settings);
        EXPECT_EQ(nullChannels(0), nulls) << row;
    }

    load(typicalRow);
    // Equal densities leave the density porosity a divisor of zero, which nulls channel 3; the
    // zero exponent nulls channel 6.
    settings.constants.fluidDensity = settings.constants.matrixDensity;
    settings.constants.limestoneExponent = 0;
    calculateLogs(settings);
    EXPECT_THAT(nullChannels(0), ElementsAre(3, 6));
}

TEST_F(Calculation, TakesPorosityFromTheSonicAndNeverAsZero)
{
    load("1\t50\t2.71\t80\t10\t25\n2\t50\t-999\t65\t10\t25\n3\t50\t-999\t101.5625\t10\t25\n");
    settings.neutronInPercent = true;
    calculateLogs(settings);
    // 0.3332 is (0.25 - 0.0001) / 0.75, so a porosity of 0 counts as 0.0001. In the last row a
    // porosity of 0.2 gives 0.05 / 0.75.
    EXPECT_THAT(columnValues(model.calc.calcData, 12),
                Pointwise(DoubleNear(1e-9), {0.3332, 0.3332, 0.05 / 0.75}));
}

TEST_F(Calculation, SortsFirstAndKeepsNullsOutOfTheExtremes)
{
    load("3\t30\t2.4\t80\t10\t0\n1\t-999\t2.4\t80\t10\t0\n2\t70\t2.4\t80\t10\t0\n");
    settings.channels[InputLog::resistivity].reset();
    calculateLogs(settings);
    EXPECT_THAT(feedback.notices, ElementsAre("Depth data not sorted.  Sorting!"));
    EXPECT_THAT(columnValues(model.calc.calcData, 1), ElementsAre(calculatedNull, 70, 30));
    EXPECT_THAT(std::span(model.calc.calcMinMax).first(2), ElementsAre(Range{1, 3}, Range{30, 70}));
    // Without resistivity no value reaches channel 8, so its range stays inverted, with the
    // minimum above the maximum.
    EXPECT_EQ(model.calc.calcMinMax[7], (Range{1e7, -1e7}));
    EXPECT_THAT(model.calc.calcDefined,
                ElementsAreArray({1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 1}));
}

TEST_F(Calculation, OutlivesARefusalButNotANewWell)
{
    load(typicalRow);
    calculateLogs(settings);
    settings.inMetres = false;
    settings.channels[InputLog::density] = settings.channels[InputLog::sonic] = std::nullopt;
    EXPECT_EQ(refusalOf([&] { calculateLogs(settings); }),
              "No sonic and density logs defined.  I shan't play!");
    EXPECT_EQ(refusalOf([] { calculateLogs({}); }), "No depth data defined.  I shan't play!");

    load(typicalRow);
    EXPECT_FALSE(model.calc.isPerformed());
}

} // namespace
} // namespace bandscope
