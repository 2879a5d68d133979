/*
 * Converts text between UTF-8 and Windows-1252 and offers small helpers for trimming, replacing,
 * cutting and splitting it. Decoding and encoding both step through UTF-8 with takeCharacter,
 * whose empty result marks a malformed byte: decodeText then rereads the whole input as
 * Windows-1252, while toWindows1252 writes a question mark and goes on. LineReader keeps its
 * position between calls, and the lines it returns are views into the caller's text.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace bandscope {
namespace {

/// The characters of bytes 0x80 to 0x9F; every other byte is the character of the same number.
constexpr std::array<char32_t, 32> windows1252Extras{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool continuesCharacter(char byte)
{
    // Bytes after the first in a UTF-8 character have 10 as their top two bits.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Removes one character from the front of a text that is not empty, or one byte if it is not UTF-8.
std::optional<char32_t> takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // A stray continuation byte also gets 1 here, but the range check on lead turns it away.
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    const std::string_view tail = text.substr(0, following);
    // On failure only the lead byte is gone, so the next call resumes at the byte right after it.
    if (lead < 0xC0 || lead > 0xF4 || tail.size() < following ||
        !std::ranges::all_of(tail, continuesCharacter))
        return std::nullopt;

    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x3Fu >> following);
    for (const char byte : tail)
        character = character << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    constexpr std::array<char32_t, 4> smallestOfLength{0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Rejects characters spelt with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values past the end of Unicode.
    if (character < smallestOfLength[following] || character > 0x10FFFF || surrogate)
        return std::nullopt;
    text.remove_prefix(following);
    return character;
}

// Writes at most three bytes, so the character must be below 0x10000. Its caller passes nothing
// above 0x2122.
void appendUtf8(std::string& text, char32_t character)
{
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    if (character < 0x800) {
        text += static_cast<char>(0xC0 | character >> 6);
    } else {
        text += static_cast<char>(0xE0 | character >> 12);
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (character & 0x3F));
}

} // namespace

std::string_view trimSpaces(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For a text of nothing but spaces the search gives npos, and adding 1 wraps to 0, so the
    // result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string upperCase(std::string_view text)
{
    std::string raised(text);
    for (char& c : raised) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return raised;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // Searching goes on behind each match, so inserted text is never searched itself. An empty
    // pattern leaves the text unchanged.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::size_t characterCount(std::string_view text)
{
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continuesCharacter));
}

std::string_view beginningOf(std::string_view text, std::size_t bytes)
{
    constexpr std::size_t mostFollowingBytes = 3;
    // Stepping back stops after three bytes, so a long run of continuation bytes in malformed text
    // cannot swallow the whole result.
    const std::size_t shortest = bytes - std::min(bytes, mostFollowingBytes);
    // text[bytes] is the first byte left out. Cutting C3 A9 at 1 finds A9 there and moves back to
    // 0.
    while (bytes > shortest && bytes < text.size() && continuesCharacter(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

std::string decodeText(std::string_view bytes)
{
    for (std::string_view rest = bytes; !rest.empty();) {
        if (!takeCharacter(rest))
            return fromWindows1252(bytes);
    }
    return std::string(bytes);
}

std::string fromWindows1252(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const char32_t byte = static_cast<unsigned char>(c);
        appendUtf8(text, byte >= 0x80 && byte < 0xA0 ? windows1252Extras[byte - 0x80] : byte);
    }
    return text;
}

std::string toWindows1252(std::string_view text)
{
    std::string bytes;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text).value_or(U'?');
        const auto extra = std::ranges::find(windows1252Extras, character);
        // Five entries of the table stand for themselves, such as 0x81, so those characters keep
        // their byte here instead of becoming a question mark.
        if (extra != windows1252Extras.end())
            bytes += static_cast<char>(0x80 + (extra - windows1252Extras.begin()));
        else if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
            bytes += static_cast<char>(character);
        else
            bytes += '?';
    }
    return bytes;
}

std::string todayText()
{
    const std::time_t now = std::time(nullptr);
    std::array<char, 128> buffer;
    // strftime returns 0 when the date does not fit, which gives an empty text.
    return decodeText(
        {buffer.data(), std::strftime(buffer.data(), buffer.size(), "%x", std::localtime(&now))});
}

std::string_view textBody(std::string_view bytes)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    constexpr char controlZ = 0x1A;
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    if (bytes.ends_with(controlZ))
        bytes.remove_suffix(1);
    return bytes;
}

std::optional<std::string_view> LineReader::next()
{
    if (rest_.empty())
        return std::nullopt;
    // Without a further LF this becomes the length of the rest, and later calls start from there.
    lineFeedAt_ = std::min(rest_.find('\n', lineFeedAt_), rest_.size());
    const std::string_view line =
        rest_.substr(0, std::min(rest_.substr(0, lineFeedAt_).find('\r'), lineFeedAt_));
    // In "a\r\nb" the line is "a" and both end bytes go with it. A last line without an end is
    // covered by the limit on taken.
    const std::size_t endLength = rest_.substr(line.size()).starts_with(crlf) ? 2 : 1;
    const std::size_t taken = std::min(line.size() + endLength, rest_.size());
    rest_.remove_prefix(taken);
    // The position counts from the front of rest_, so it moves back by what was removed, and stops
    // at 0 once the LF itself is gone.
    lineFeedAt_ -= std::min(taken, lineFeedAt_);
    return line;
}

} // namespace bandscope
