#include "common/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace bandscope::tools {

namespace {

/// The largest single-precision number has 39 digits before the point.
constexpr std::size_t longestFixedText = 64;

constexpr double million = 1'000'000;
/// Safely within a `long long`.
constexpr double largestMillionths = 1e18;

/// `from_chars` knows no plus sign.
std::string_view withoutPlus(std::string_view word)
{
    return word.starts_with('+') && !word.starts_with("+-") ? word.substr(1) : word;
}

/// Text after the number makes the whole word invalid.
template <typename Number>
std::errc parseAll(std::string_view word, Number& value)
{
    word = withoutPlus(word);
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return stop == end ? error : std::errc::invalid_argument;
}

void appendMillionths(std::string& line, std::uint64_t millionths)
{
    std::array<char, longestFixedText> text;
    char* const end = text.data() + text.size();
    char* first = end;
    const auto takeDigit = [&] {
        *--first = static_cast<char>('0' + millionths % 10);
        millionths /= 10;
    };
    for (int i = 0; i < cellDecimals; ++i)
        takeDigit();
    *--first = '.';
    do {
        takeDigit();
    } while (millionths > 0);
    line.append(first, static_cast<std::size_t>(end - first));
}

} // namespace

std::optional<float> parseFloat(std::string_view word)
{
    float value = 0;
    const std::errc error = parseAll(word, value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    // `from_chars` does not tell a harmless underflow from an overflow; `strtof` gives zero or infinity.
    if (error == std::errc::result_out_of_range)
        value = std::strtof(std::string(word).c_str(), nullptr);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<long long> parseWhole(std::string_view word)
{
    long long value = 0;
    return parseAll(word, value) == std::errc() ? std::optional(value) : std::nullopt;
}

std::string fixedText(float value, int decimals)
{
    std::array<char, longestFixedText> text;
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return {text.data(), result.ptr};
}

void appendCell(std::string& line, float value)
{
    // A single times a million is exact in a double, so this rounds as `printf` does, in a fraction of the
    // time.
    const double millionths = std::abs(static_cast<double>(value)) * million;
    if (millionths < largestMillionths) {
        if (std::signbit(value))
            line += '-';
        appendMillionths(line, static_cast<std::uint64_t>(std::llrint(millionths)));
    } else {
        line += fixedText(value);
    }
    line += '\t';
}

} // namespace bandscope::tools
