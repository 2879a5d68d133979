#pragma once

#include <stdexcept>
#include <string>

namespace bandscope {

enum class Icon { none, information, exclamation, critical };

/// An operation declines to go on, and has changed nothing. The text is shown to the user as it stands.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& text, Icon icon = Icon::critical) : runtime_error(text), icon_(icon)
    {
    }

    Icon icon() const { return icon_; }

private:
    Icon icon_;
};

/// An output would be too large. The text says which setting to change, so it is never replaced by a
/// more general one on its way to the user.
class TooLarge : public Refusal {
public:
    using Refusal::Refusal;
};

/// An operation ends early with nothing to report: the user withdrew it, or the program is quitting.
struct Cancelled {};

} // namespace bandscope
