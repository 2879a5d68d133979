#pragma once

namespace bandscope::tools::stressmc {

/// The effective stress at which the model's void ratio is given, in the unit of the input.
constexpr float referenceStress = 100;

/// What the compaction model knows of a rock besides its bulk density.
struct Rock {
    float clayFraction;
    float grainDensity;
    float fluidDensity;
};

float bulkDensityAt(const Rock& rock, float stress);

/// The inverse of `bulkDensityAt`. Overflows for a bulk density just below the fluid's.
float effectiveStress(const Rock& rock, float bulkDensity);

} // namespace bandscope::tools::stressmc
