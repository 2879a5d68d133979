#pragma once

#include "common/random.h"
#include "stressmc/depth_table.h"

#include <array>
#include <cstddef>
#include <span>

namespace bandscope::tools::stressmc {

/// Random values around a mean. They are worked out a block at a time, which lets the processor overlap
/// their logarithms, divisions and roots.
class Deviates {
public:
    explicit Deviates(Random& random) : random_(random) {}

    /// The mean plus or minus a Rayleigh-distributed distance of at most 5.42 spreads. This is not a normal
    /// deviate: values close to the mean are rare, and the standard deviation is 1.41 spreads.
    float randomDeviate(float spread, float mean)
    {
        if (next_ == blockSize)
            refill();
        return mean + static_cast<float>(offsets_[next_++] * spread);
    }

private:
    static constexpr std::size_t blockSize = 256;

    void refill();

    Random& random_;
    /// In spreads.
    std::array<double, blockSize> offsets_{};
    std::size_t next_ = blockSize;
};

/// Fills `samples` with the stresses of rocks drawn around the row's means. Fails if no possible rock
/// turns up or a stress is not finite.
void drawStresses(const DepthRow& row, std::span<float> samples, Deviates& deviates);

} // namespace bandscope::tools::stressmc
