#pragma once

#include "common/file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandscope::tools {

/// Reads numbers separated by white space, in constant memory. Text where a number is due, and a read
/// error, are failures that name the file.
class NumberReader {
public:
    explicit NumberReader(const std::string& path);
    NumberReader(File file, std::string path);

    const std::string& path() const { return path_; }

    /// Empty at the end of the file.
    std::optional<float> nextFloat();
    std::optional<long long> nextWhole();

    /// The end of the file is a failure too.
    float requireFloat();

    /// 0 if the file closed normally.
    int close();

private:
    template <typename Parse>
    auto next(Parse parse, const char* expected);

    /// Empty at the end of the file; valid until the next call.
    std::string_view nextWord();
    bool skipSpace();
    /// Keeps the unread characters. False if there is nothing to add to them.
    bool refill();

    File file_;
    std::string path_;
    std::vector<char> buffer_;
    /// The unread characters are those from `begin_` up to `end_`.
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t line_ = 1;
    std::size_t numbersRead_ = 0;
};

} // namespace bandscope::tools
