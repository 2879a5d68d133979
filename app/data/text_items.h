#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace bandscope {

/// Walks the items of one line of a data file. Any run of commas, spaces and tabs separates two of them,
/// except within double quotes.
class ItemReader {
public:
    explicit ItemReader(std::string_view line) : rest_(line) {}

    std::optional<std::string_view> next()
    {
        while (!rest_.empty() && separates(rest_.front()))
            rest_.remove_prefix(1);
        if (rest_.empty())
            return std::nullopt;
        const std::string_view item = rest_.substr(0, itemLength());
        rest_.remove_prefix(item.size());
        return item;
    }

private:
    static bool separates(char c) { return c == ' ' || c == '\t' || c == ','; }

    std::size_t itemLength() const
    {
        if (rest_.front() == '"')
            return std::min(rest_.find('"', 1), rest_.size()) + 1;
        return static_cast<std::size_t>(std::ranges::find_if(rest_, separates) - rest_.begin());
    }

    std::string_view rest_;
};

} // namespace bandscope
