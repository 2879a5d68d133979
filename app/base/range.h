#pragma once

namespace bandscope {

/// A closed interval of values or depths.
struct Range {
    double min = 0;
    double max = 0;

    double span() const { return max - min; }
    bool contains(double value) const { return min <= value && value <= max; }
    bool isEmpty() const { return !(min < max); }

    /// Where the value lies, 0 at min and 1 at max, not clipped. Equal ends give 0.
    double fractionOf(double value) const { return min == max ? 0 : (value - min) / (max - min); }

    void include(double value)
    {
        if (value < min)
            min = value;
        if (value > max)
            max = value;
    }

    bool operator==(const Range&) const = default;
};

} // namespace bandscope
