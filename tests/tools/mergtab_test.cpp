/*
 * Runs the mergtab command on small files and compares its exit status and its two output streams
 * with the expected text. The arguments are a number of rows, then a file and its number of
 * columns, twice. The fixture provides two valid inputs, a and b, and the tests add broken or very
 * long ones.
 */
#include "workspace.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

namespace bandscope::tools {
namespace {

class Mergtab : public testing::Test, protected Workspace {
protected:
    Mergtab()
    {
        // Five values with mixed line ends, a blank line, a tab and no newline at the end, so a
        // reader that took lines for rows would fail.
        write("a", "1 +2.5\r\n-.25\n\n\t4e2 0.1");
        // The first is 2^24 + 1, which a float rounds to 16777216. The second is too small for a
        // float and becomes negative zero. The word must never be reached.
        write("b", "16777217 -1e-60 unread");
    }
};

std::string printed(const char* format, float value)
{
    // The longest float in %f has a sign, 39 digits, a point and 6 decimals, which makes 47
    // characters.
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

TEST_F(Mergtab, JoinsFreeFormatFilesInSinglePrecision)
{
    // Values are taken in sequence, whatever line they are on: one column of a gives 1 and then
    // 2.5, both from its first line. Naming a twice reads it from the start for both.
    const std::pair<std::string, std::string> cases[] = {
        {"2 a 2 b 1", "1.000000\t2.500000\t16777216.000000\t\n-0.250000\t400.000000\t-0.000000\t\n"},
        {"1 a 5 b 0", "1.000000\t2.500000\t-0.250000\t400.000000\t0.100000\t\n"},
        {"2 b 0 a 1", "1.000000\t\n2.500000\t\n"},
        {"1 a 1 a 1", "1.000000\t1.000000\t\n"},
        {"0 a 2 b 1", ""},
    };
    for (const auto& [arguments, table] : cases)
        EXPECT_THAT(run("mergtab " + arguments), testing::FieldsAre(0, table, "")) << arguments;
}

// 1/128 is 0.0078125 and goes down to the even 0.007812, while 3/128 is 0.0234375 and goes up to
// 0.023438. 0.9999996 must carry over into 1.000000.
TEST_F(Mergtab, WritesAnyValueAsPrintfDoesEvenInARowLongerThanItsBuffers)
{
    // Odd multiples of 1/128 lie exactly halfway between two six-decimal texts.
    std::vector<float> values{1 / 128.0f, 3 / 128.0f, -5 / 128.0f, 0.9999996f, 0};
    std::mt19937 random(1);
    while (values.size() < 100'000) {
        // Random bits give floats of all magnitudes and both signs, where random numbers from a
        // range would be mostly large.
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value))
            values.push_back(value);
    }
    std::string input;
    for (const float value : values)
        input += printed("%.9g ", value);
    write("a", input);

    const std::vector<std::string> cells = split(run("mergtab 1 a 100000 b 0").out, '\t');
    // A tab follows the last value too, so the newline makes one more cell.
    ASSERT_EQ(cells.size(), values.size() + 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(cells[i], printed("%f", values[i])) << "value " << i;
}

TEST_F(Mergtab, StopsAfterTheLastWholeRowOfABrokenInput)
{
    // The first value is valid in each case, so the first row is complete and must still be
    // printed. 1e39 is beyond the largest float, about 3.4e38. Control characters and long words
    // are made harmless or cut in the message.
    const std::pair<std::string, std::string> cases[] = {
        {"7\n", "bad is too short: it ends before value 2"},
        {"7\n\nseven", "line 3 of bad holds \"seven\""},
        {"7 1,5", "line 1 of bad holds \"1,5\""},
        {"7 +-1", "holds \"+-1\""},
        {"7 nan", "holds \"nan\""},
        {"7 1e39", "holds \"1e39\""},
        {"7 \x1b[2J", "holds \"?[2J\""},
        {"7 " + std::string(100'000, '0'), "holds \"" + std::string(40, '0') + "...\""},
    };
    for (const auto& [input, message] : cases) {
        write("bad", input);
        EXPECT_THAT(run("mergtab 2 a 1 bad 1"),
                    testing::FieldsAre(failedStatus, "1.000000\t7.000000\t\n", testing::HasSubstr(message)));
    }
}

TEST_F(Mergtab, ExplainsWhatItCannotDo)
{
    // A folder can be opened but not read, so "." fails later than a missing file. On Linux,
    // writes to /dev/full fail as on a full disk.
    const std::pair<std::string, std::string> cases[] = {
        {"2 a 2 b", "five arguments are needed"},
        {"2 a 2 absent 1", "cannot open absent"},
        {"2 . 2 b 1", "cannot read ."},
        {"-1 a 2 b 1", "the number of rows must be at least 0"},
        {"2 a 2 b -1", "the number of columns of b must be at least 0"},
        {"2 a 2 b 1 >/dev/full", "cannot write standard output"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_THAT(run("mergtab " + arguments),
                    testing::FieldsAre(failedStatus, "",
                                       testing::AllOf(testing::StartsWith("mergtab: " + message),
                                                      testing::HasSubstr("\nUsage: mergtab "))));
    }
}

} // namespace
} // namespace bandscope::tools
