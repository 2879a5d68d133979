#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace bandscope::tools::stressmc {

/// The order statistics that are reported, in per cent; 0 stands for the smallest sample.
constexpr std::array<int, 7> reportedPercents{0, 17, 25, 50, 75, 83, 100};

/// The rank, from 1 to `n`, of one of the `reportedPercents`.
std::size_t rankOf(int percent, std::size_t n);

/// The `k`-th smallest of some finite samples, counted from 1. It is left in place `k`, with no larger sample
/// before it and no smaller one after it.
float selectKth(std::size_t k, std::span<float> samples);

float meanOf(std::span<const float> samples);

struct Histogram {
    /// The multiple of the interval at or below the smallest sample.
    float start;
    /// Counter j holds the samples above j intervals, up to and including j + 1. The counters begin at a
    /// stress of 0, but those below `start` stay empty: a sample lying exactly on it is in none.
    std::vector<std::uint32_t> counters;
};

/// The samples are finite and not negative. Fails if they need more than ten million counters.
Histogram histogramOf(std::span<const float> samples, float interval);

} // namespace bandscope::tools::stressmc
