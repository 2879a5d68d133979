#include "base/file_lines.h"

#include <algorithm>

namespace bandscope {

std::optional<std::string_view> FileLines::next()
{
    for (;;) {
        if (const auto line = lines_.next(); line || !fileHasMore_)
            return line;
        readBlock();
    }
}

void FileLines::skip(std::size_t count)
{
    while (count > 0 && next())
        --count;
}

void FileLines::readBlock()
{
    buffer_.erase(0, wholeLength_);
    // The blocks grow with a very long line, which would otherwise be searched again for each of them.
    fileHasMore_ = file_.appendTo(buffer_, std::max(blockSize, buffer_.size()));
    std::string_view text = buffer_;
    if (fileHasMore_) {
        // A final CR may be the first half of a line end.
        text.remove_suffix(text.ends_with('\r') ? 1 : 0);
        text = text.substr(0, text.find_last_of(crlf) + 1);
    }
    wholeLength_ = text.size();
    lines_ = LineReader(textBody(text));
}

} // namespace bandscope
