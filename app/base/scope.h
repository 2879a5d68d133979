#pragma once

#include <utility>

namespace bandscope {

/// Runs an action when its scope ends, however it ends.
template <typename Action>
class [[nodiscard]] AtScopeEnd {
public:
    explicit AtScopeEnd(Action action) : action_(std::move(action)) {}
    ~AtScopeEnd() { action_(); }

    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Action action_;
};

/// Gives a variable a value until the scope ends, and then its earlier one again.
template <typename Value>
auto scopedValue(Value& variable, Value value)
{
    return AtScopeEnd([&variable, earlier = std::exchange(variable, value)] { variable = earlier; });
}

} // namespace bandscope
