#pragma once

#include "common/matrix.h"
#include "common/number_reader.h"
#include "stressmc/compaction.h"

#include <span>

namespace bandscope::tools::stressmc {

struct Uncertain {
    float mean;
    float spread;
};

/// One row of the input.
struct DepthRow {
    float depth;
    float stress;
    Uncertain clayFraction;
    Uncertain grainDensity;
    Uncertain fluidDensity;
    float bulkSpread;

    Rock meanRock() const { return {clayFraction.mean, grainDensity.mean, fluidDensity.mean}; }
    /// The mean of the bulk density is not in the input: it is what the model predicts for the stress.
    Uncertain bulkDensity() const { return {bulkDensityAt(meanRock(), stress), bulkSpread}; }
};

NumberReader openDepthTable(const std::string& path);

Matrix readDepthTable(NumberReader input);

/// Names the cells of one row of that table.
DepthRow depthRowOf(std::span<const float> cells);

} // namespace bandscope::tools::stressmc
