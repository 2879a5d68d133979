#include "stressmc/statistics.h"

#include "common/failure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

namespace bandscope::tools::stressmc {

namespace {

constexpr std::size_t mostBins = 10'000'000;

/// The factor 0.83 counts as a hair below its true value, so P83 of 100 samples is the 82nd.
constexpr int percentTakenShort = 83;

float medianOfThree(std::span<const float> range)
{
    const auto [low, high] = std::minmax(range.front(), range.back());
    return std::clamp(range[range.size() / 2], low, high);
}

/// Moves the samples below `limit` to the front and returns their number. The loop has no branch on the
/// comparison, which for random samples would be mispredicted half the time.
std::size_t partitionBelow(float limit, std::span<float> range)
{
    std::size_t below = 0;
    for (float& sample : range) {
        const bool isBelow = sample < limit;
        std::swap(sample, range[below]);
        below += isBelow;
    }
    return below;
}

} // namespace

std::size_t rankOf(int percent, std::size_t n)
{
    const std::uint64_t hundredths = static_cast<std::uint64_t>(percent) * n - (percent == percentTakenShort);
    return std::max<std::size_t>(1, static_cast<std::size_t>(hundredths / 100));
}

float selectKth(std::size_t k, std::span<float> samples)
{
    for (;;) {
        const float pivot = medianOfThree(samples);
        std::size_t lower = partitionBelow(pivot, samples);
        if (lower == 0) {
            // The pivot is the smallest; setting all its equals aside keeps the range shrinking.
            lower = partitionBelow(std::nextafter(pivot, std::numeric_limits<float>::infinity()), samples);
            if (k <= lower)
                return pivot;
        }
        if (k <= lower) {
            samples = samples.first(lower);
        } else {
            samples = samples.subspan(lower);
            k -= lower;
        }
    }
}

float meanOf(std::span<const float> samples)
{
    // In single precision a sum of millions would grow too coarse to take in another sample.
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    return static_cast<float>(sum / static_cast<double>(samples.size()));
}

Histogram histogramOf(std::span<const float> samples, float interval)
{
    // Below `mostBins`, the double quotient of two singles is whole only if the exact quotient is, so no
    // sample is rounded across the edge of its interval.
    const double width = interval;
    const auto [smallest, largest] = std::ranges::minmax(samples);
    const double firstBin = std::floor(smallest / width);
    const double bins = std::floor(largest / width) + 1;
    if (bins > mostBins) {
        throw Failure("the histogram would need more than " + std::to_string(mostBins) +
                      " bins; try a larger interval");
    }

    Histogram histogram{static_cast<float>(firstBin * width),
                        std::vector<std::uint32_t>(static_cast<std::size_t>(bins))};
    for (const float sample : samples) {
        const double widths = sample / width;
        const auto whole = static_cast<std::int32_t>(widths);
        const bool onUpperEdge = whole == widths;
        if (widths > firstBin)
            ++histogram.counters[static_cast<std::size_t>(onUpperEdge ? whole - 1 : whole)];
    }
    return histogram;
}

} // namespace bandscope::tools::stressmc
