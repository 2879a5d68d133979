#pragma once

#include "base/files.h"
#include "base/text.h"

namespace bandscope {

/// Walks the lines of a text file as LineReader does, with only a block of it in memory at a time.
class FileLines {
public:
    static constexpr std::size_t blockSize = 1 << 17;

    explicit FileLines(const Path& path) : file_(path) {}

    /// The line lasts until the next call.
    std::optional<std::string_view> next();
    /// Passes over so many lines, or all that are left.
    void skip(std::size_t count);

private:
    void readBlock();

    InputFile file_;
    bool fileHasMore_ = true;
    /// The whole lines that lines_ walks, and then the beginning of the next.
    std::string buffer_;
    std::size_t wholeLength_ = 0;
    LineReader lines_{{}};
};

} // namespace bandscope
