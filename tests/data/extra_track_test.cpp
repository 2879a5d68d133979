/*
 * The extra track is a table of pairs, depth and value, filled either from a loosely laid out text
 * file or from a log already in memory. The tests cover both ways: which numbers form pairs, which
 * files are refused and with which message, and how a frequency thins a log to between the
 * smallest and largest number of points.
 */
#include "base/text.h"
#include "data/extra_track.h"
#include "sample_wells.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using namespace testing;

using ExtraTrack = ModelTest;

TEST_F(ExtraTrack, ReadsPairsInAnyLayoutBetweenWords)
{
    feedback.duringYield = [](Input input) { EXPECT_EQ(input, Input::held); };
    // Pairs may run across lines: 10 takes its value from beyond an empty line, and 20 from beyond
    // a lone carriage return. The 15 within the quoted heading is no data.
    loadExtraData(
        folder.write("core.txt", "\"Core 15 of\", depth value\n30,1 10\n\n-999.25\t20\r2e0\nEnd\n"));
    EXPECT_EQ(model.extra.extraData, Table({{30, 1}, {10, -999.25}, {20, 2}}));
    EXPECT_EQ(model.files.extraFileTitle, "core.txt");
    EXPECT_GT(feedback.yields, 0);
}

TEST_F(ExtraTrack, TakesNoSpareDelimiterForAnEmptyCell)
{
    for (const char* const text :
         {"1,2,\n3,4,\n", "1,\n2,\n3,\n4\n", "Core,,\n1 , 2\n3,4\n\"a,,b\"\n", "\t1\t\t2\t\n\t3\t\t4\t\n"}) {
        loadExtraData(folder.write("core.txt", text));
        EXPECT_EQ(model.extra.extraData, Table({{1, 2}, {3, 4}})) << text;
    }
}

TEST_F(ExtraTrack, RefusesABadFile)
{
    const auto pairs = [](std::size_t count) { return replaceAll(std::string(count, '*'), "*", "1 2\n"); };
    // The 7 in "Well 7" counts as a number and makes three. Two empty cells can leave an even
    // count, as 1001 and 1003 do here, so counting alone would pair the wrong numbers without a
    // word.
    const std::pair<std::string, const char*> cases[] = {
        {"Well 7\n1 2\n", "File has not got an even number of data"},
        {"no numbers", "no numbers"},
        {"Core\n1 2\n3 nan\n5 nan\n", "text among its numbers.  Please check line 3"},
        {"1000,0.2\n1001,\n1002,0.3\n1003,\n1004,0.25\n", "empty cell.  Please check line 2"},
        {"1000, \n1001,\n1002,0.3,\n", "empty cell.  Please check line 1"},
        {"1000,0.2\n,0.4\n", "empty cell.  Please check line 2"},
        {"1000\t0.2\n1001\t\n1002\t\n", "empty cell.  Please check line 2"},
        {"Core\n1000,0.2,1001, ,1002,0.3,1003,,\n", "empty cell.  Please check line 2"},
        {pairs(32768), "no more than 32767 points"},
    };
    for (const auto& [text, message] : cases) {
        const Path path = folder.write("bad.txt", text);
        EXPECT_THAT(refusalOf([&] { loadExtraData(path); }), HasSubstr(message));
    }
    loadExtraData(folder.write("full.txt", pairs(32767)));
}

TEST_F(ExtraTrack, TakesALogWithItsTitleAndExtremesOnALinearScale)
{
    importText(folder, wellText(1000));
    model.scales.extraLog = true;
    model.print.lineStep = 0.25;
    copyToExtraData(rawLogs(), 1, 0, 10.5);
    ASSERT_EQ(model.extra.extraLines(), 97);
    EXPECT_THAT(model.extra.extraData.row(96), ElementsAre(961, 96.1));
    const ExtraStyle& style = model.extraStyle;
    // The maximum of 100 belongs to the whole log, although the last point copied is 96.1.
    EXPECT_THAT(std::tie(style.extraTitle, style.extraAxisMin, style.extraAxisMax, style.extraLineStep),
                FieldsAre("GR", 0.1, 100, 0.25));
    EXPECT_FALSE(model.scales.extraLog);
}

TEST_F(ExtraTrack, RefusesAFrequencyThatGivesTooManyPointsOrTooFew)
{
    importText(folder, wellText(32771));
    const auto copyAt = [](double frequency) {
        return refusalOf([=] { copyToExtraData(rawLogs(), 1, 0, frequency); });
    };
    EXPECT_THAT(copyAt(0), HasSubstr("1 or more"));
    EXPECT_THAT(copyAt(1), HasSubstr("higher frequency"));
    // Steps of 11000 through 32771 lines reach three points at most.
    EXPECT_EQ(copyAt(11000), "Not enough data");
}

} // namespace
} // namespace bandscope
