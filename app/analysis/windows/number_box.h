#pragma once

#include "base/range.h"
#include "platform/form.h"

namespace bandscope {

/// The number that a text spells under the user's regional settings. Anything else is refused, in words that
/// name what was asked for.
double requireNumber(std::string_view text, std::string_view askedFor);

/// A text box for one number, with its label. What it writes and what it reads follow the regional settings.
/// A number that it was given is read back exactly for as long as the user leaves its rounded text alone.
class NumberBox {
public:
    struct Layout {
        const char* labelName;
        const char* caption;
        const char* name;
        /// Of the box. The label stands above it.
        Place place;
        const char* contents = "";
    };

    NumberBox(Form& window, const Layout& layout);

    /// Both refuse a text that is not a number.
    double value() const;
    float singleValue() const { return toSingle(value()); }
    /// The number that the text begins with, or 0.
    double leadingValue() const;

    void show(double value);
    /// In as few digits as read back the same.
    void show(float value);
    void showDepth(double depth);

private:
    struct Offer {
        double value;
        std::string text;
    };

    void offer(double value, std::string text);
    bool isAsOffered() const;

    const char* caption_;
    TextBox* box_;
    std::optional<Offer> offered_;
};

/// The boxes for the two ends of an interval.
struct RangeBoxes {
    NumberBox min;
    NumberBox max;

    Range singleValues() const { return {min.singleValue(), max.singleValue()}; }
    /// From the first working row to the last.
    void showWorkingDepths();
};

} // namespace bandscope
