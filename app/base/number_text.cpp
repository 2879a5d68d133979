/*
 * Turns numbers into text and text into numbers, with a plain point or with regional separators.
 * On the way out, appendFixed rounds to a number of places, and formatNumber and percentText build
 * on it, while the general, plain and signed forms share significantDigits. On the way in,
 * scanNumber reads the front of a text, first by a short cut for short decimals and then by
 * from_chars, and reports how many characters it used. parseRegionalNumber instead rewrites the
 * whole text with a point and no grouping before it is parsed.
 */
#include "base/number_text.h"

#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace bandscope {
namespace {

// A decimal of up to 15 digits survives a trip through a double, and as a whole number it stays
// below 2^53 and is exact.
constexpr int doubleDigits = 15;
constexpr int singleDigits = 7;
constexpr int mostPlaces = 15;

constexpr auto powersOfTen = [] {
    std::array<double, mostPlaces + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = 10 * powers[i - 1];
    return powers;
}();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string significantDigits(double value, int digits, std::string_view decimal)
{
    std::array<char, 32> buffer;
    const auto print = [&](double number, auto... format) {
        return std::string(
            buffer.data(),
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format...).ptr);
    };
    // Comparing with 0 turns a negative zero into a plain one. Fifteen digits hide the binary
    // remainder: 0.1 + 0.2 gives 0.3.
    std::string text = print(value == 0 ? 0 : value, std::chars_format::general, digits);
    // Rounding the very largest numbers up would give a text that no longer reads back.
    if (std::isfinite(value) && !parseNumber(text))
        text = print(value);
    std::ranges::replace(text, 'e', 'E');
    return replaceAll(text, ".", decimal);
}

std::string withoutLeadingZero(std::string text)
{
    if (text.starts_with("0."))
        text.erase(0, 1);
    else if (text.starts_with("-0."))
        text.erase(1, 1);
    return text;
}

// Takes digits without a sign, which would be counted as one. From the right, 1234567 becomes
// 1234,567 and then 1,234,567.
std::string grouped(std::string digits, const std::string& separator)
{
    for (std::size_t end = digits.size(); end > 3; end -= 3)
        digits.insert(end - 3, separator);
    return digits;
}

/// Whether a number that a double cannot hold is too small for it, and not too large. Either lies hundreds of
/// powers of ten from 1, so the power of its first significant digit tells, however the point and the
/// exponent share it out.
bool isTiny(std::string_view number)
{
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t significant = mantissa.find_first_of("123456789");
    if (significant == mantissa.npos)
        return true;
    const auto first = static_cast<std::int64_t>(significant);
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    // The power of the first significant digit: 123.4 gives 3 - 0 - 1 = 2, and 0.00012 gives 1 - 5
    // = -4.
    std::int64_t power = first < point ? point - first - 1 : point - first;

    std::string_view exponent = number.substr(std::min(exponentAt + 1, number.size()));
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+'))
        exponent.remove_prefix(1);
    // Beyond this, no mantissa that fits in memory could bring the number back within range.
    constexpr std::int64_t farthest = 1'000'000'000'000'000;
    std::int64_t shift = 0;
    // Expects only digits here, which holds for a text that from_chars has matched. The cap also
    // keeps the shift from overflowing.
    for (const char digit : exponent)
        shift = std::min(farthest, 10 * shift + (digit - '0'));
    power += negative ? -shift : shift;
    return power < 0;
}

/// Nearly every number in a log is a few digits with a point. Those digits and the power of ten are both
/// exact as doubles, so one division rounds as from_chars does. The length is 0 for any other kind of number.
ScannedNumber scanShortDecimal(std::string_view text)
{
    std::uint64_t digits = 0;
    std::size_t at = 0;
    const auto takeDigits = [&] {
        const std::size_t first = at;
        for (; at < text.size() && isDigit(text[at]); ++at)
            digits = 10 * digits + static_cast<unsigned>(text[at] - '0');
        return at - first;
    };
    const auto take = [&](char c) { return at < text.size() && text[at] == c && ++at; };

    const std::size_t whole = takeDigits();
    const std::size_t places = take('.') ? takeDigits() : 0;
    // 12.50 becomes 1250 / 100. A longer run of digits may have wrapped round in the sum, but its
    // length rejects it here; an exponent or a missing whole part also leaves the number to
    // from_chars.
    if (whole == 0 || whole + places > doubleDigits || take('e') || take('E'))
        return {};
    return {static_cast<double>(digits) / powersOfTen[places], at};
}

/// The text without its thousands separators, if they all stand where thousands separators belong.
std::string ungrouped(std::string_view text, const Separators& separators)
{
    const std::size_t start = std::min(text.find_first_not_of("+-"), text.size());
    const std::size_t end = std::min(text.find(separators.decimal, start), text.size());
    const std::string_view whole = text.substr(start, end - start);
    const std::string digits = replaceAll(whole, separators.thousands, "");
    // Grouping the digits again must give the same text: 1,234 passes, while 12,34 stays as it is.
    // A leading zero is left alone too, or 0,123 would be read as 123.
    if (digits.starts_with('0') || !std::ranges::all_of(digits, isDigit) ||
        grouped(digits, separators.thousands) != whole)
        return std::string(text);
    return std::string(text.substr(0, start)).append(digits).append(text.substr(end));
}

} // namespace

void appendFixed(std::string& text, double value, int places)
{
    places = std::clamp(places, 0, mostPlaces);
    const double scaled = std::abs(value) * powersOfTen[static_cast<std::size_t>(places)];

    // Beyond this a double has too few digits left to tell a half from its neighbours.
    constexpr double roundableLimit = 1e13;
    // The negated test also sends NaN this way.
    if (!(scaled < roundableLimit)) {
        std::array<char, std::numeric_limits<double>::max_exponent10 + mostPlaces + 8> buffer;
        char* const last = buffer.data() + buffer.size();
        text.append(buffer.data(),
                    std::to_chars(buffer.data(), last, value, std::chars_format::fixed, places).ptr);
        return;
    }

    // Lifts a decimal half that its binary form and the scaling have left just short.
    constexpr double lift = 1 + 2 * std::numeric_limits<double>::epsilon();
    // 1.005 to two places scales to 100.49999999999999; the lift carries it past 100.5, so the
    // half added gives 101 and the text 1.01. Working on the magnitude rounds halves away from
    // zero.
    auto units = static_cast<std::int64_t>(scaled * lift + 0.5);
    // -0.001 to two places is 0.00, without a sign.
    const bool negative = value < 0 && units != 0;

    std::array<char, 32> buffer;
    char* const end = buffer.data() + buffer.size();
    char* first = end;
    // Writes from the right, and runs for at least one digit before the point: 5 units at two
    // places give 5, 0, the point and 0, so 0.05.
    for (int place = 0; place <= places || units != 0; ++place) {
        if (place == places && places > 0)
            *--first = '.';
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (negative)
        *--first = '-';
    text.append(first, static_cast<std::size_t>(end - first));
}

std::string formatNumber(double value, std::string_view pattern, const Separators& separators)
{
    std::size_t first = pattern.find_first_of("0#");
    if (first == pattern.npos || !std::isfinite(value))
        return generalNumber(value, separators);
    if (first > 0 && pattern[first - 1] == '.')
        --first;
    const std::size_t end = std::min(pattern.find_first_not_of("0#,.", first), pattern.size());
    const std::string_view places = pattern.substr(first, end - first);
    const std::size_t point = std::min(places.find('.'), places.size());
    const std::string_view wholePlaces = places.substr(0, point);
    const std::string_view fractionPlaces = places.substr(point);
    const auto countOf = [](std::string_view text, char c) {
        return static_cast<std::size_t>(std::ranges::count(text, c));
    };

    std::string digits;
    appendFixed(digits, pattern.find('%') == pattern.npos ? value : 100 * value,
                static_cast<int>(countOf(fractionPlaces, '0') + countOf(fractionPlaces, '#')));
    const std::size_t signLength = digits.starts_with('-') ? 1 : 0;
    const std::size_t wholeEnd = std::min(digits.find('.'), digits.size());
    std::string whole = digits.substr(signLength, wholeEnd - signLength);
    std::string fraction = digits.substr(std::min(wholeEnd + 1, digits.size()));

    // Each # in the fraction allows one final zero to go: 2.5 by 0.0# is 2.50 at first and then
    // 2.5.
    while (fraction.size() > countOf(fractionPlaces, '0') && fraction.ends_with('0'))
        fraction.pop_back();
    // A lone zero goes, and the padding below puts back as many as the pattern has: 0.5 stays 0.5
    // by 0.0 but is .5 by #.0.
    if (whole == "0" && !fraction.empty())
        whole.clear();
    if (const std::size_t fewest = countOf(wholePlaces, '0'); whole.size() < fewest)
        whole.insert(0, fewest - whole.size(), '0');

    std::string text = digits.substr(0, signLength).append(pattern.substr(0, first));
    text += countOf(wholePlaces, ',') ? grouped(whole, separators.thousands) : whole;
    if (!fraction.empty())
        text += separators.decimal + fraction;
    return text.append(pattern.substr(end));
}

std::string percentText(std::size_t done, std::size_t total)
{
    std::string text;
    // A total of zero counts as 0%. Rounding can show 100% early: 199 of 200 is 99.5.
    appendFixed(text, total ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 0, 0);
    return text + '%';
}

std::string generalNumber(double value, const Separators& separators)
{
    return significantDigits(value, doubleDigits, separators.decimal);
}

std::string generalNumber(float value, const Separators& separators)
{
    return significantDigits(value, singleDigits, separators.decimal);
}

std::string plainNumber(double value)
{
    return withoutLeadingZero(generalNumber(value));
}

std::string plainNumber(float value)
{
    return withoutLeadingZero(generalNumber(value));
}

std::string signedNumber(double value)
{
    // The space stands where a minus would, so 0.5 and -0.5 give texts of equal length.
    return std::string(value < 0 ? "" : " ").append(plainNumber(value));
}

ScannedNumber scanNumber(std::string_view text)
{
    const bool negative = text.starts_with('-');
    const std::size_t start = negative || text.starts_with('+') ? 1 : 0;
    // from_chars would also take inf, nan or a second minus, as in --5.
    if (start == text.size() || !(isDigit(text[start]) || text[start] == '.'))
        return {};

    if (const auto [value, length] = scanShortDecimal(text.substr(start)); length > 0)
        return {negative ? -value : value, start + length};

    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error == std::errc::invalid_argument)
        return {};
    const auto length = static_cast<std::size_t>(end - text.data());
    // from_chars leaves the value alone when it is out of range, so the text decides: 1e400
    // becomes infinity and 1e-400 becomes 0.
    if (error == std::errc::result_out_of_range)
        value = isTiny(text.substr(start, length - start)) ? 0 : std::numeric_limits<double>::infinity();
    return {negative ? -value : value, length};
}

double leadingNumber(std::string_view text)
{
    constexpr double largest = std::numeric_limits<double>::max();
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    // A number too large for a double arrives as infinity and leaves as the largest finite one.
    return std::clamp(scanNumber(text).value, -largest, largest);
}

std::optional<double> parseRegionalNumber(std::string_view text, const Separators& separators)
{
    // The grouping must go before the decimal separator becomes a point: where points group,
    // 1.234,5 turns into 1234,5 and then 1234.5.
    return parseNumber(replaceAll(ungrouped(trimSpaces(text), separators), separators.decimal, "."));
}

} // namespace bandscope
