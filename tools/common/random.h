#pragma once

#include <cstdint>
#include <limits>

namespace bandscope::tools {

/// Uniform whole numbers from 0 to 2^31 - 1: the top bits of a 64-bit congruential generator, which is
/// several times as fast as a Mersenne twister. It is seeded from the clock in `main` and handed down, so
/// that a test can fix the sequence.
class Random {
public:
    using result_type = std::uint32_t;

    explicit Random(std::int64_t seed) : state_(static_cast<std::uint64_t>(seed)) {}

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<std::int32_t>::max(); }

    result_type operator()()
    {
        state_ = state_ * multiplier + increment;
        return static_cast<result_type>(state_ >> droppedBits);
    }

private:
    static constexpr std::uint64_t multiplier = 6364136223846793005;
    static constexpr std::uint64_t increment = 1442695040888963407;
    static constexpr int droppedBits = 33;

    std::uint64_t state_;
};

} // namespace bandscope::tools
