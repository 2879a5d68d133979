#pragma once

#include "base/files.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace bandscope {

enum class Delimiter : char { tab = '\t', space = ' ', comma = ',' };

/// A run of delimiters counts once, and one at either end of the line not at all. Nor does a first token
/// that begins with "~".
std::size_t countColumns(std::string_view line, Delimiter delimiter);

struct WirelinePreview {
    /// Up to a hundred lines, each behind its number in the file. Of a very long one, only the beginning.
    std::string text;
    /// The line whose columns are offered as the count. Empty when the skipped lines end at no line.
    std::string firstLine;
};

/// What follows the skipped lines. It reads little more of the file than that.
WirelinePreview previewWirelineText(const Path& path, double linesToSkip);

/// What the user says about a file.
struct WirelineLayout {
    std::size_t linesToSkip = 0;
    Delimiter delimiter = Delimiter::tab;
    std::size_t columns = 0;
    bool hasTitles = true;
};

/// Makes the file's logs the raw data, or refuses it and names the line at fault.
void importWirelineText(const Path& path, const WirelineLayout& layout);

} // namespace bandscope
