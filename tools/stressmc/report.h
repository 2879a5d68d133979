#pragma once

#include "stressmc/statistics.h"

#include <array>
#include <cstddef>
#include <string>

namespace bandscope::tools::stressmc {

using Percentiles = std::array<float, reportedPercents.size()>;

struct DepthResult {
    float depth;
    Percentiles percentiles;
    std::size_t iterations;
    /// The supplied stress, taken through the model and back.
    float actualStress;
    float meanStress;
    Histogram histogram;
};

/// The results file and the histogram file. Each addition opens and closes its file, so that a run which
/// ends early keeps every line written so far.
class Report {
public:
    /// Replaces both files with their headings.
    Report(const std::string& baseName, float interval);

    void add(const DepthResult& result) const;
    void addTooLow(float depth) const;
    void finish() const;

private:
    std::string resultsPath_;
    std::string histogramPath_;
};

} // namespace bandscope::tools::stressmc
