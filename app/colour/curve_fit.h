#pragma once

#include "model/colour_settings.h"

#include <optional>

namespace bandscope {

/// The quadratic through three points, if their x values differ.
std::optional<CurveCoefficients> fitQuadratic(CurvePoint p1, CurvePoint p2, CurvePoint p3);

/// The sigmoid through two points, if their x values differ and both lie above height 0.
std::optional<CurveCoefficients> fitLogistic(CurvePoint p1, CurvePoint p2);

} // namespace bandscope
