/*
 * Splits a file into words and parses them as numbers, using one fixed buffer. `next` asks
 * `nextWord` for a word, which skips white space and calls `refill` when the buffer runs out. Line
 * and value counts are kept along the way for the failure messages.
 */
#include "common/number_reader.h"

#include "common/number_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace bandscope::tools {

namespace {

constexpr std::size_t bufferSize = 64 * 1024;
constexpr std::size_t longestExcerpt = 40;

constexpr auto isSpace = [](char c) { return c <= ' ' && (c == ' ' || (c >= '\t' && c <= '\r')); };

/// A binary file given by mistake must not flood the terminal or send it control codes.
std::string excerpt(std::string_view word)
{
    std::string text(word.substr(0, longestExcerpt));
    std::ranges::replace_if(
        text, [](char c) { return c < ' ' || c > '~'; }, '?');
    return word.size() > longestExcerpt ? text + "..." : text;
}

} // namespace

NumberReader::NumberReader(const std::string& path) : NumberReader(openForReading(path), path) {}

NumberReader::NumberReader(File file, std::string path)
    : file_(std::move(file)), path_(std::move(path)), buffer_(bufferSize)
{
}

// An empty result means the end of the file; a word that does not parse throws instead, so callers
// can tell the two apart.
template <typename Parse>
auto NumberReader::next(Parse parse, const char* expected)
{
    using Result = decltype(parse(""));
    const std::string_view word = nextWord();
    if (word.empty())
        return Result();
    // A word that fills the buffer has been cut short.
    const Result number = word.size() < bufferSize ? parse(word) : Result();
    if (!number) {
        throw Failure("line " + std::to_string(line_) + " of " + path_ + " holds \"" + excerpt(word) +
                      "\" where " + expected + " is due");
    }
    ++numbersRead_;
    return number;
}

std::optional<float> NumberReader::nextFloat()
{
    return next(parseFloat, "a single-precision number");
}

std::optional<long long> NumberReader::nextWhole()
{
    return next(parseWhole, "a whole number");
}

float NumberReader::requireFloat()
{
    if (const std::optional<float> value = nextFloat())
        return *value;
    // After four good values the message names value 5.
    throw Failure(path_ + " is too short: it ends before value " + std::to_string(numbersRead_ + 1));
}

int NumberReader::close()
{
    return std::fclose(file_.release());
}

std::string_view NumberReader::nextWord()
{
    if (!skipSpace())
        return {};
    std::size_t length = 0;
    // A word that reaches the end of the buffer may go on in the file. `refill` moves it to the
    // front, so `start` is taken anew, and the search resumes after the `length` characters
    // already seen.
    do {
        const char* start = buffer_.data() + begin_;
        length =
            static_cast<std::size_t>(std::find_if(start + length, start + (end_ - begin_), isSpace) - start);
    } while (begin_ + length == end_ && refill());
    const std::string_view word(&buffer_[begin_], length);
    begin_ += length;
    return word;
}

bool NumberReader::skipSpace()
{
    for (; begin_ < end_ || refill(); ++begin_) {
        if (!isSpace(buffer_[begin_]))
            return true;
        // Counted as the line end is skipped, so a failure names the line its word stands on.
        if (buffer_[begin_] == '\n')
            ++line_;
    }
    return false;
}

bool NumberReader::refill()
{
    const std::size_t kept = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    begin_ = 0;
    // With a full buffer there is no room to read into, so nothing is added and `nextWord` stops
    // with an overlong word.
    end_ = kept + std::fread(buffer_.data() + kept, 1, bufferSize - kept, file_.get());
    if (std::ferror(file_.get()))
        throw systemFailure("read", path_);
    return end_ > kept;
}

} // namespace bandscope::tools
