/*
 * Checks line splitting and the conversions between UTF-8 and Windows-1252 against literal text,
 * with linesOf joining textBody and LineReader.
 */
#include "base/text.h"

#include <gmock/gmock.h>

namespace bandscope {
namespace {

using testing::ElementsAre;

// The views point into the caller's bytes, which must outlive them.
std::vector<std::string_view> linesOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    for (LineReader reader(textBody(bytes)); const auto line = reader.next();)
        lines.push_back(*line);
    return lines;
}

TEST(Text, LinesEndInAnyOfTheThreeWays)
{
    EXPECT_THAT(linesOf("a\r\nb\nc\rd"), ElementsAre("a", "b", "c", "d"));
    // "\r\r\n\n" is three line ends, since only "\r\n" pairs up, and a final "\r" adds no empty
    // line.
    EXPECT_THAT(linesOf("a\r\r\n\nb\r"), ElementsAre("a", "", "", "b"));
    EXPECT_THAT(linesOf("\xEF\xBB\xBFx\r\n\x1A"), ElementsAre("x"));
    EXPECT_THAT(linesOf(""), ElementsAre());
}

TEST(Text, WhatIsNotUtf8IsWindows1252)
{
    EXPECT_EQ(decodeText("µs/ft"), "µs/ft");
    EXPECT_EQ(decodeText("\xB5s \x80"), "µs €");
    // An overlong form and a sequence cut short.
    EXPECT_EQ(decodeText("\xC0\xAF"), "À¯");
    EXPECT_EQ(decodeText("\xC3"), "Ã");
    EXPECT_EQ(toWindows1252("µ€Ω"), "\xB5\x80?");

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    // The round trip includes the five bytes to which Windows-1252 assigns no character.
    EXPECT_EQ(toWindows1252(fromWindows1252(everyByte)), everyByte);
}

} // namespace
} // namespace bandscope
