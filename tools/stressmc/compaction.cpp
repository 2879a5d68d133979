/*
 * Converts effective stress to bulk density and back by way of the void ratio, the volume of the
 * pores over that of the grains. The void ratio falls in proportion to the logarithm of the
 * stress, and the clay fraction sets both its slope and its value at the reference stress.
 */
#include "stressmc/compaction.h"

#include <cmath>

namespace bandscope::tools::stressmc {

namespace {

/// The void ratio lost each time the stress grows by a factor of e.
float compressionCoefficient(double clay)
{
    return static_cast<float>(0.2479 * clay + 0.0407 + 0.3684 * clay * clay);
}

float referenceVoidRatio(double clay)
{
    return static_cast<float>(1.6867 * clay + 0.3024 + 1.9505 * clay * clay);
}

} // namespace

float bulkDensityAt(const Rock& rock, float stress)
{
    const double logStress = std::log(static_cast<double>(stress) / referenceStress);
    const auto voidRatio = static_cast<float>(referenceVoidRatio(rock.clayFraction) -
                                              logStress * compressionCoefficient(rock.clayFraction));
    const float porosity = voidRatio / (voidRatio + 1);
    return porosity * rock.fluidDensity + (1 - porosity) * rock.grainDensity;
}

float effectiveStress(const Rock& rock, float bulkDensity)
{
    // Solves the mixing of fluid and grains for the void ratio: grains of 2.7, fluid of 1.0 and a
    // bulk density of 2.36 give -0.34 / -1.36 = 0.25, a porosity of 0.2.
    const float voidRatio = (bulkDensity - rock.grainDensity) / (rock.fluidDensity - bulkDensity);
    const double voidRatioLost = static_cast<double>(referenceVoidRatio(rock.clayFraction)) - voidRatio;
    return static_cast<float>(referenceStress *
                              std::exp(voidRatioLost / compressionCoefficient(rock.clayFraction)));
}

} // namespace bandscope::tools::stressmc
