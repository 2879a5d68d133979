#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bandscope {

/// The line end of every text that the program writes.
inline constexpr std::string_view crlf = "\r\n";

/// The text without the spaces at both its ends. Tabs stay.
std::string_view trimSpaces(std::string_view text);

/// Raises the letters a to z only.
std::string upperCase(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number of characters in a UTF-8 text.
std::size_t characterCount(std::string_view text);

/// At most so many bytes from the beginning of a text, and no part of a UTF-8 character.
std::string_view beginningOf(std::string_view text, std::size_t bytes);

/// Text from a file as UTF-8: the bytes themselves when they are valid UTF-8, else read as Windows-1252.
std::string decodeText(std::string_view bytes);

std::string fromWindows1252(std::string_view bytes);

/// One byte for each character; "?" stands for those that the code page lacks.
std::string toWindows1252(std::string_view text);

/// Today in the system's short date form.
std::string todayText();

/// The bytes of a text file without a byte-order mark before them or a Ctrl-Z after them.
std::string_view textBody(std::string_view bytes);

/// Walks the lines of a text without copying them. Lines end in CR LF, LF or CR; the last need not end.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    std::optional<std::string_view> next();

private:
    std::string_view rest_;
    /// How far rest_ is known to hold no LF, so that a text with CR line ends is searched only once.
    std::size_t lineFeedAt_ = 0;
};

} // namespace bandscope
