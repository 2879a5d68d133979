#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bandscope {

/// How numbers are punctuated. Nothing here looks at the locale: whoever wants the user's regional
/// settings passes them in.
struct Separators {
    std::string decimal = ".";
    std::string thousands = ",";
};

/// Appends the value with a fixed number of places after a ".". Halves round away from zero as they do
/// on paper (1.0005 gives 1.001 although the nearest double is a little less), and zero has no sign.
void appendFixed(std::string& text, double value, int places);

/// Formats by a pattern such as "0", "0.000", "#,##0.0" or "0.0%", rounding as appendFixed does. Text
/// before and after the digit places is kept. A pattern without digit places gives generalNumber.
std::string formatNumber(double value, std::string_view pattern, const Separators& separators = {});

/// Progress as a whole percentage: "25%".
std::string percentText(std::size_t done, std::size_t total);

/// The shortest form in up to 15 significant digits, or 7 for single precision: "0.25", "1E+20".
std::string generalNumber(double value, const Separators& separators = {});
std::string generalNumber(float value, const Separators& separators = {});

/// As generalNumber, but with no zero before the point: ".25".
std::string plainNumber(double value);
std::string plainNumber(float value);

/// A number as it is joined to a message, with a blank in the place of a plus sign: " 12", "-.5".
std::string signedNumber(double value);
std::string signedNumber(std::integral auto value)
{
    return signedNumber(static_cast<double>(value));
}

struct ScannedNumber {
    double value = 0;       ///< Infinite when it is too large for a double.
    std::size_t length = 0; ///< 0 when the text does not begin with a number.
};

ScannedNumber scanNumber(std::string_view text);

/// The number at the start of a text, after any blanks, or 0 when there is none. Always finite.
double leadingNumber(std::string_view text);

/// The finite number that the whole text spells: an optional sign, digits with an optional ".", an
/// optional exponent. "nan", "inf" and anything with blanks in or around it are not numbers.
/// Inline, since handing an optional back from a call takes as long as reading the digits.
inline std::optional<double> parseNumber(std::string_view text)
{
    const auto [value, length] = scanNumber(text);
    if (text.empty() || length != text.size() || std::isinf(value))
        return std::nullopt;
    return value;
}

/// As parseNumber for what a user types: blanks around it and the given separators are accepted.
std::optional<double> parseRegionalNumber(std::string_view text, const Separators& separators);

} // namespace bandscope
