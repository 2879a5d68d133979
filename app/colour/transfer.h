#pragma once

#include "graphics/colour.h"
#include "model/colour_settings.h"

#include <cstdint>

// From a value to an intensity, and from an intensity to a colour. Intensities are whole numbers that
// normally lie in 0..255. No argument, NaN included, leads to anything undefined.

namespace bandscope {

inline constexpr double fullIntensity = 255;
inline constexpr std::int16_t mostBands = 16383;

/// Where x lies in min..max, clipped to 0..1. An empty range gives 0.
double scaleFraction(double min, double max, double x);

/// The two kinds of curve at a fraction of the range, as a fraction of the full intensity.
double polynomialAt(const CurveCoefficients& c, double fraction);
double logisticAt(const CurveCoefficients& c, double fraction);

/// Not clamped: a fitted curve may leave 0..255.
double cubicIntensity(double min, double max, double c3, double c2, double c1, double c0, double x);
double logisticIntensity(double min, double max, double c0, double c1, double x);

/// The centre of the one of n equal bands that holds x. A count outside 1..mostBands is corrected in place.
double bandedIntensity(double min, double max, std::int16_t& n, double x);

/// The intensity that a curve gives x in the range lo..hi.
double curveIntensity(ColumnCurve& curve, double x, double lo, double hi);

/// The colour between lo (intensity 0) and hi (intensity 255).
Colour blendColour(double intensity, Colour lo, Colour hi);

} // namespace bandscope
