#pragma once

namespace bandscope {

/// The plain mean of the values added, of which there must be one. It is finite whenever they are.
class Mean {
public:
    void add(double value)
    {
        sum_ += value / headroom;
        ++count_;
    }

    double value() const { return sum_ / count_ * headroom; }

private:
    /// Keeps the sum from overflowing. Being a power of two, it costs no digits.
    static constexpr double headroom = 0x1p32;

    double sum_ = 0;
    double count_ = 0;
};

} // namespace bandscope
