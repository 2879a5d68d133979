#pragma once

#include "base/number_text.h"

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
        skipSeparators();
        if (rest_.empty())
            return std::nullopt;
        const std::string_view item = rest_.substr(0, itemLength());
        rest_.remove_prefix(item.size());
        return item;
    }

    /// What parseNumber makes of the next item, but with one walk over its digits. It goes no further than an
    /// item that is not a number.
    std::optional<double> nextNumber()
    {
        skipSeparators();
        const auto [value, length] = scanNumber(rest_);
        if (length == 0 || std::isinf(value) || (length < rest_.size() && !separates(rest_[length])))
            return std::nullopt;
        rest_.remove_prefix(length);
        return value;
    }

    /// Whether two commas have been passed with no item between them.
    bool passedEmptyItem() const { return passedEmptyItem_; }

private:
    static bool separates(char c) { return c == ' ' || c == '\t' || c == ','; }

    void skipSeparators()
    {
        std::size_t commas = 0;
        for (; !rest_.empty() && separates(rest_.front()); rest_.remove_prefix(1))
            commas += rest_.front() == ',';
        passedEmptyItem_ |= commas > 1;
    }

    std::size_t itemLength() const
    {
        if (rest_.front() == '"')
            return std::min(rest_.find('"', 1), rest_.size()) + 1;
        return static_cast<std::size_t>(std::ranges::find_if(rest_, separates) - rest_.begin());
    }

    std::string_view rest_;
    bool passedEmptyItem_ = false;
};

} // namespace bandscope
