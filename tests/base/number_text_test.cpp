/*
 * Checks the conversions between doubles and text in both directions: by pattern or in a short
 * form on the way out, and as a leading, whole or regional number on the way in. Tables pair
 * inputs with exact results, so no comparison has a tolerance. The last tests strain parseNumber
 * with values outside a double's range and with random decimals.
 */
#include "base/number_text.h"

#include <gmock/gmock.h>

#include <charconv>
#include <limits>
#include <random>

namespace bandscope {
namespace {

TEST(NumberText, FormatsByPattern)
{
    // The double nearest 1.0005 lies just below it, yet 1.001 is expected, so rounding follows the
    // decimal value. Halves go away from zero, and a result that rounds to zero loses its minus
    // sign.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1234.5678, "0.000", "1234.568"},
        {-999.25, "0.000", "-999.250"},
        {1.0005, "0.000", "1.001"},
        {9.9996, "0.000", "10.000"},
        {-0.0004, "0.000", "0.000"},
        {2.5, "0", "3"},
        {1e17, "0.0", "100000000000000000.0"},
        {-1234567.85, "#,##0.0", "-1,234,567.9"},
        {999.6, "#,##0", "1,000"},
        {0.4, "0.0%", "40.0%"},
        {12, "0.0 m", "12.0 m"},
        {0.25, "", "0.25"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(formatNumber(value, pattern), text) << pattern;
    // The pattern keeps its own "," and "." whatever the region; the separators, decimal first and
    // grouping second, affect only the output.
    EXPECT_EQ(formatNumber(1234.5, "#,##0.00", {",", "."}), "1.234,50");
}

TEST(NumberText, WritesTheShortestForms)
{
    // The sum is 0.30000000000000004 as a double, and the digits of such noise must not show.
    EXPECT_EQ(generalNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(generalNumber(0.1f), "0.1");
    EXPECT_EQ(generalNumber(1e20), "1E+20");
    EXPECT_EQ(generalNumber(-0.0), "0");
    EXPECT_EQ(plainNumber(-0.25), "-.25");
    EXPECT_EQ(signedNumber(12), " 12");
    EXPECT_EQ(signedNumber(-0.5), "-.5");
}

TEST(NumberText, ReadsTheLeadingNumber)
{
    // Reading stops where the text no longer continues a number, so "2e" is 2. Too large a value
    // becomes the largest double here, whereas parseNumber gives nothing.
    const std::pair<const char*, double> cases[] = {
        {"  12.5abc", 12.5},
        {"-.5", -0.5},
        {"+3", 3},
        {"1e3x", 1000},
        {"2e", 2},
        {"1,5", 1},
        {"", 0},
        {"abc", 0},
        {"nan", 0},
        {"inf", 0},
        {"1e999", std::numeric_limits<double>::max()},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leadingNumber(text), value) << text;
}

TEST(NumberText, ParsesOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(parseNumber("+1.5E-2"), 0.015);
    for (const char* const text : {"", "-", ".", "nan", "inf", "1e999", "1 2", "1,5", "0x10", "+-1"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
    EXPECT_EQ(parseRegionalNumber(" 1.234,5 ", {",", "."}), 1234.5);
}

TEST(NumberText, JudgesNumbersBeyondADoublesRangeByTheirValue)
{
    const auto withZeros = [](std::string_view before, std::size_t zeros, std::string_view after) {
        std::string text(before);
        text.append(zeros, '0');
        return text.append(after);
    };
    // Neither the digits nor the exponent settles the case alone: 1 with 310 zeros and "e-1" is
    // 1e309 and too large, while 1 with 300 zeros and "e-300" is exactly 1. Values too small
    // become 0.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"1e309", std::nullopt},
        {withZeros("-1", 309, ""), std::nullopt},
        {withZeros("1", 310, "e-1"), std::nullopt},
        {withZeros("0.", 10, "1e+320"), std::nullopt},
        {"1e99999999999999999999999", std::nullopt},
        {"1e-400", 0},
        {withZeros("-0.", 330, "1"), 0},
        {withZeros("0.", 330, "1e+5"), 0},
        {withZeros("1", 10, "e-340"), 0},
        {"1e-99999999999999999999999", 0},
        {withZeros("1", 300, "e-300"), 1},
        {withZeros("0.", 300, "1e301"), 1},
        {"0e99999", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseNumber(text), value) << text;
}

TEST(NumberText, ReadsEveryDecimalAsTheNearestDouble)
{
    std::mt19937_64 random(1);
    for (int trial = 0; trial < 100'000; ++trial) {
        // The random shift varies the length from 1 to 20 digits, and the point may come first or
        // last. The fixed seed repeats the same texts on each run.
        std::string text = std::to_string(random() >> random() % 64);
        text.insert(random() % (text.size() + 1), 1, '.');
        double nearest = 0;
        std::from_chars(text.data(), text.data() + text.size(), nearest);
        ASSERT_EQ(parseNumber(text), nearest) << text;
    }
}

} // namespace
} // namespace bandscope
