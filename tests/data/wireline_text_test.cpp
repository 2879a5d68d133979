#include "data/input_logs.h"
#include "sample_wells.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using namespace testing;

using WirelineText = ModelTest;

TEST_F(WirelineText, CountsRunsOfDelimitersOnceAndNoSectionMark)
{
    const std::tuple<const char*, Delimiter, std::size_t> cases[] = {
        {"1,2,3", Delimiter::comma, 3},       {"1,,,2", Delimiter::comma, 2},
        {",1,2,", Delimiter::comma, 2},       {"", Delimiter::tab, 1},
        {"~", Delimiter::space, 0},           {" ~A  DEPT GR", Delimiter::space, 2},
        {"  1   2  3 ", Delimiter::space, 3}, {"1 2", Delimiter::tab, 1},
    };
    for (const auto& [line, delimiter, count] : cases)
        EXPECT_EQ(countColumns(line, delimiter), count) << line;
}

TEST_F(WirelineText, PreviewsAHundredNumberedLinesAfterThoseSkipped)
{
    const Path path = folder.write("long.txt", wellText(20000));
    const WirelinePreview deep = previewWirelineText(path, 15000);
    EXPECT_EQ(deep.firstLine, "15000\t1500\t2.5\t86");
    EXPECT_THAT(deep.text,
                AllOf(StartsWith("15001 -\t15000\t"), EndsWith("\r\n15100 -\t15099\t1509.9\t2.25\t80\r\n")));
    EXPECT_EQ(previewWirelineText(path, 1.5).firstLine, "");
    EXPECT_EQ(previewWirelineText(path, 1e9).text, "");
}

TEST_F(WirelineText, PreviewsOnlyTheBeginningOfALongLine)
{
    // One of the two is cut within a character.
    for (std::string line : {"", "x"}) {
        while (line.size() < 100'000)
            line += "µ";
        const WirelinePreview preview = previewWirelineText(folder.write("long.txt", line + "\nnext"), 0);
        EXPECT_THAT(preview.text, AllOf(SizeIs(Lt(5000)), EndsWith("µ\r\n2 -\tnext\r\n")));
        EXPECT_TRUE(preview.firstLine == line);
    }
}

TEST_F(WirelineText, ReadsTheDataSectionOfALasFileWithAnyLineEnds)
{
    const Path path = folder.write("a.las", "\xEF\xBB\xBF~Well 7\r# note\r\n~A  DEPT \xB5S  ~x NIL\n"
                                            " 10 -999.25 -9999 1\r+10.5  2e1 -997 2\r\n11 -.5 -999 3\n\x1A");
    importWirelineText(path, {.linesToSkip = 2, .delimiter = Delimiter::space, .columns = 4});
    EXPECT_THAT(model.raw.rawTitles, ElementsAre("DEPT", "µS", "NIL", ""));
    EXPECT_EQ(model.raw.rawData, Table({{10, -999.25, -9999, 1}, {10.5, 20, -997, 2}, {11, -0.5, -999, 3}}));
    EXPECT_THAT(model.raw.rawMinMax,
                ElementsAre(Range{10, 11}, Range{-0.5, 20}, Range{1e6, -997}, Range{1, 3}));
    EXPECT_EQ(model.files.dataFileTitle, "a.las");
}

TEST_F(WirelineText, KeepsBlanksInTitlesOrNumbersTheColumns)
{
    importWirelineText(folder.write("a", " Depth , Gamma Ray,\n1, 2,\n"), {0, Delimiter::comma, 2, true});
    EXPECT_THAT(model.raw.rawTitles, ElementsAre("Depth ", " Gamma Ray"));
    importWirelineText(folder.write("b", "1,2\n"), {0, Delimiter::comma, 2, false});
    EXPECT_THAT(model.raw.rawTitles, ElementsAre("Column 1", "Column 2"));
}

TEST_F(WirelineText, RefusesABadFileAndKeepsTheEarlierWell)
{
    importText(folder, wellText(5));
    const std::string quality = "Data quality problem, text in data. Check line 2";
    const std::pair<const char*, std::string> cases[] = {
        {"A\tB\n1\t2\n\n", "Data consistency problem... Unequal column number. Please check line 4"},
        {"A\tB\n1\t2\n3\tx\n", quality},
        {"A\tB\n1\t2\n3\tnan\n", quality},
        {"A\tB\n1\t2\n3\t1e999\n", quality},
        {"A\tB\n1\t2\n3,5\t4,5\n5\t6\n", quality},
        {"A\tB\n1\t2\n3 4\t5\n", quality},
        {"A\tB\n1\t2\n3\t,\n5\t6\n", quality},
        {"\tA\tB\n1\t2\n", "The title row begins with a delimiter"},
        {"A\tB\n", "The file has no data rows"},
        {"", "The file has no data rows"},
    };
    for (const auto& [text, message] : cases) {
        const Path path = folder.write("bad.txt", std::string("header\n") + text);
        EXPECT_THAT(refusalOf([&] {
                        importWirelineText(path, {1, Delimiter::tab, 2});
                    }),
                    StartsWith(message))
            << text;
    }
    EXPECT_THAT(refusalOf([&] { importWirelineText(folder / "gone.txt", {}); }), StartsWith("Cannot read"));
}

TEST_F(WirelineText, ReportsItsProgress)
{
    importText(folder, wellText(500));
    EXPECT_THAT(feedback.statuses,
                ElementsAre("Checking data consistency at line 0", "Checking data consistency at line 200",
                            "Checking data consistency at line 400", "Loading data - 0%",
                            "Loading data - 100%"));
}

TEST(InputLogs, AreKnownByWholeTitlesAndTheLastWins)
{
    const std::vector<std::string> titles{"DEPT", " gamma ray ", "TVD", "RHOB_1", "Ac", "GAMMARAY"};
    const InputChannels channels = recogniseLogs(titles);
    EXPECT_EQ(channels[InputLog::depth], 2);
    EXPECT_EQ(channels[InputLog::gammaRay], 1);
    EXPECT_EQ(channels[InputLog::sonic], 4);
    EXPECT_FALSE(channels[InputLog::density]);
}

} // namespace
} // namespace bandscope
