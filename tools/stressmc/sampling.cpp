/*
 * Draws the rock properties of each sample at random and turns them into effective stresses.
 * Deviates prepares its random offsets a block at a time, and drawPositive repeats a draw until
 * the value is physically possible. A property that never becomes possible, or a stress that is
 * not finite, fails the whole depth instead of being left out.
 */
#include "stressmc/sampling.h"

#include "common/failure.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace bandscope::tools::stressmc {

namespace {

/// The number of distinct uniform fractions, which is what caps the deviate.
constexpr std::uint32_t uniformSteps = 2431346;

/// Enough for a value that one draw in ten thousand reaches, and still over in a moment when none does.
constexpr int mostTries = 1'000'000;

[[noreturn]] void giveUp(const std::string& name)
{
    throw Failure("no possible " + name + " was drawn in " + std::to_string(mostTries) + " tries");
}

// Values outside the range are drawn again, not moved to its edge, so they do not pile up there.
// The number of draws a sample uses therefore varies.
inline float drawPositive(const Uncertain& quantity, const char* name, Deviates& deviates,
                          float ceiling = std::numeric_limits<float>::infinity())
{
    for (int tries = 0; tries < mostTries; ++tries) {
        const float value = deviates.randomDeviate(quantity.spread, quantity.mean);
        if (value > 0 && value <= ceiling)
            return value;
    }
    giveUp(name);
}

} // namespace

void Deviates::refill()
{
    std::array<std::int32_t, blockSize> steps;
    std::array<float, blockSize> signs;
    for (std::size_t i = 0; i < blockSize; ++i) {
        // Each entry takes two numbers, first the step and then the sign. Changing that order
        // changes the results for a fixed seed.
        steps[i] = static_cast<std::int32_t>(random_() % uniformSteps);
        signs[i] = static_cast<float>(2 * (random_() % 100 < 50) - 1);
    }
    for (std::size_t i = 0; i < blockSize; ++i)
        offsets_[i] = 1 / (1 - static_cast<float>(steps[i]) / uniformSteps);
    for (double& offset : offsets_)
        offset = std::log(offset);
    for (std::size_t i = 0; i < blockSize; ++i)
        offsets_[i] = std::sqrt(2 * offsets_[i]) * signs[i];
    next_ = 0;
}

void drawStresses(const DepthRow& row, std::span<float> samples, Deviates& deviates)
{
    // Worked out once per depth, since its mean comes from the model and is the same for all
    // samples.
    const Uncertain bulkDensity = row.bulkDensity();
    for (float& sample : samples) {
        const float clay = drawPositive(row.clayFraction, "clay fraction", deviates);
        const float grain = drawPositive(row.grainDensity, "grain density", deviates);
        // The grain density drawn just before is the ceiling, because a rock denser than its own
        // grains would need a negative pore volume when the fluid is lighter.
        const float bulk = drawPositive(bulkDensity, "bulk density", deviates, grain);
        const float fluid = drawPositive(row.fluidDensity, "fluid density", deviates);
        sample = effectiveStress({clay, grain, fluid}, bulk);
        if (!std::isfinite(sample))
            throw Failure("a sampled stress is not finite; is the bulk density too close to the fluid's?");
    }
}

} // namespace bandscope::tools::stressmc
