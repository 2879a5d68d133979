#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bandscope::tools {

constexpr int cellDecimals = 6;

/// Empty unless all of `word` is a decimal number that is finite in single precision.
std::optional<float> parseFloat(std::string_view word);

/// Empty unless all of `word` is a whole number.
std::optional<long long> parseWhole(std::string_view word);

/// As `printf` shows the value with "%f", or with "%.2f" for two decimals.
std::string fixedText(float value, int decimals = cellDecimals);

/// Appends the value and a tab: one cell of the tables that the tools write.
void appendCell(std::string& line, float value);

} // namespace bandscope::tools
