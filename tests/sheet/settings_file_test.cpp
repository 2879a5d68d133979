/*
 * Tests the text file that holds the print settings, one item on each line. The reference text has
 * its line numbers as items wherever the form allows, so a field read from the wrong line shows
 * which line it came from. Tests load it, save it again, or damage one line at a time with
 * textWith. A load or save that fails must leave no half result.
 */
#include "base/text.h"
#include "model/replace.h"
#include "sheet/settings_file.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using testing::HasSubstr;

/// Where a line's form allows it, its item is made of its own number.
constexpr std::string_view numberedLines =
    R"("Bandscope Internal File By Zevko"|2|3|4|5|6|7|"8"|"9"|10|.11|12|13|14|"15"|"16"|"17"|"18"|"19"|20|)"
    R"("21"|"22"|"23"|24|25|26|-.27|28|#FALSE#|30|#TRUE#|#FALSE#|#TRUE#|34|35|36|37|38|39|#FALSE#|#TRUE#|)"
    R"(42|43|44|45|46|47|#TRUE#|#TRUE#|#FALSE#|#TRUE#|#FALSE#|#FALSE#|#FALSE#|#TRUE#|56|57|58|59|60|61|62|63|)"
    R"(64|65|66|67|"68"|"69"|70|#TRUE#|72|73|"74"|75|#FALSE#|77|"78"|79|80|81|82|83|#TRUE#|#FALSE#|#TRUE#|)"
    R"(87|88|"89"|90|91|92|93|9.4E+20|)";

class SettingsFile : public ModelTest {
protected:
    /// With one line, counted from 1, replaced.
    std::string textWith(std::size_t number, std::string_view item) const
    {
        LineReader lines(numbered);
        std::string text;
        // The count reaches 0 at the wanted line only. For 2 it goes 1, then 0, and then wraps to
        // the largest size_t, which no text is long enough to count down again.
        while (const auto line = lines.next())
            text.append(--number == 0 ? item : *line).append(crlf);
        return text;
    }

    std::string outcomeOfLoading(std::string_view text) const
    {
        return refusalOf([&] { loadPrintSettings(folder.write("sheet.bsi", text)); });
    }

    const std::string numbered = replaceAll(numberedLines, "|", crlf);
    const Path path = folder / "sheet.bsi";
};

TEST_F(SettingsFile, EachLineHasItsFieldInBothDirections)
{
    // No line of the file holds these three. They are set before the copy is taken, so loading has
    // to leave them as they are.
    model.print.lineStep = 0.5;
    model.scales.extraLog = true;
    model.columnCurve[0].curvePoints[2] = {3, 3};
    Model expected = model;
    expected.files = {"8", "9"};
    expected.mix = {{{{2, 3}, {4, 5}, {6, 7}}}, MixMode{10}};
    expected.columnCurve = {{
        {{-.27, 26, 25, 24}, CurveKind{30}, true, false, 28, {{{56, 57}, {62, 63}, {3, 3}}}},
        {{37, 36, 35, 34}, CurveKind{39}, false, true, 38, {{{60, 61}, {66, 67}}}},
        {{45, 44, 43, 42}, CurveKind{47}, true, true, 46, {{{58, 59}, {64, 65}}}},
    }};
    expected.columnStyle = {
        {{"21", "17", 12, false, false}, {"22", "18", 13, true, false}, {"23", "19", 14, false, true}}};
    expected.depthAxis = {72, 73, "74", 75, 77, "15"};
    expected.print = {"68", "69", 70, "78", 79, false, true, true, .11f, 0.5, 80, 81, 82, 83};
    expected.extraStyle = {"89", true, 93, 9.4e20, 20, 90, "16", false, true, false, 87, 88, 91, 92};

    loadPrintSettings(folder.write("numbered.bsi", numbered));
    // Saving must give back the same bytes, down to the form of numbers such as -.27 and 9.4E+20.
    EXPECT_TRUE(model == expected);
    savePrintSettings(path);
    EXPECT_EQ(readFile(path), numbered);
}

TEST_F(SettingsFile, LoadsWhateverItSaved)
{
    // Quotes inside the title, leading blanks and letters beyond the Windows code page must all
    // come back.
    model.print.sheetTitle = R"( 8½" hole, "Ærø" – Ω")";
    model.print.titleFont = "";
    model.print.lineThickness = toSingle(1e300);
    model.columnStyle[0] = {.columnTitle = "two\r\nlines", .columnTicks = -32768};
    model.extraStyle = {.extraAxisMin = -999.25, .extraAxisMax = -999.25, .extraLineStep = 0};
    savePrintSettings(path);
    Model expected = model;
    // Carriage return and line feed are each saved as a space, since a break would split the item
    // over two lines.
    expected.columnStyle[0].columnTitle = "two  lines";
    // The text keeps seven significant digits, so the largest float comes back slightly smaller.
    expected.print.lineThickness = 3.402823e38f;

    // Loading the numbered file first gives the fields other values, so that a line the second
    // load skipped would be noticed.
    loadPrintSettings(folder.write("numbered.bsi", numbered));
    loadPrintSettings(path);
    EXPECT_TRUE(model == expected);
}

TEST_F(SettingsFile, DoesNotSaveWhatItCouldNotLoad)
{
    // Both rows lie at 1e30, where a double cannot even tell a depth from the next whole unit, so
    // no usable depth range is left. Saving must refuse it, because loading would.
    replaceWithResampledRows({{1e30, 0, 0, 0}, {1e30, 0, 0, 0}}, 1);
    EXPECT_THAT(refusalOf([&] { savePrintSettings(path); }), HasSubstr("Plot Minimum Depth"));
    EXPECT_FALSE(exists(path));
}

TEST_F(SettingsFile, ReadsOtherLineEndsAndTheWindowsCodePage)
{
    // The bytes C6 and F8 are Æ and ø in the Windows code page; the model holds UTF-8. The blank
    // after the closing quote is dropped.
    loadPrintSettings(folder.write("other.bsi", replaceAll(textWith(68, "\"\xC6r\xF8\" "), crlf, "\n")));
    EXPECT_EQ(model.print.sheetTitle, "Ærø");
}

TEST_F(SettingsFile, RefusesADamagedFileAsAWhole)
{
    const std::pair<std::size_t, std::string_view> damage[] = {
        {1, "\"Bandscope Internal File By ZEVKO\""},
        {2, "4294967296"},
        {10, "32768"},
        {12, "1.5"},
        {21, "\"open"},
        {24, "nan"},
        {73, "72"},
        {75, "0"},
        {77, "0"},
        {80, "-1"},
        {84, "True"},
        {87, "1E+39"},
        {94, ""},
    };
    for (const auto& [line, item] : damage)
        EXPECT_EQ(outcomeOfLoading(textWith(line, item)), "Invalid file format") << line;
    // Cuts the file at every seventh length, starting with an empty one. It stops before the last
    // item because a shortened 9.4E+20, such as 9.4, is still a valid number.
    for (std::size_t length = 0; length < numbered.rfind("9.4"); length += 7)
        EXPECT_EQ(outcomeOfLoading(numbered.substr(0, length)), "Invalid file format") << length;
}

TEST_F(SettingsFile, AFailedSaveLeavesTheEarlierFile)
{
    folder.write("sheet.bsi", numbered);
    // The limit of 100 bytes is shorter than the settings, so the save breaks off part way.
    const FullDisk fullDisk(100);
    EXPECT_THAT(refusalOf([&] { savePrintSettings(path); }), HasSubstr("Cannot write"));
    EXPECT_EQ(readFile(path), numbered);
}

} // namespace
} // namespace bandscope
