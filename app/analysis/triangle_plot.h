#pragma once

#include "analysis/plotting.h"

namespace bandscope {

/// Places three shares, of any sum, in a triangle with its corners at (0.5, 1) for a, (0, 0) for b and (1, 0)
/// for c.
Point ternaryPosition(double a, double b, double c);

/// Writes "LastTrgl.WMF": the working rows within these depths, placed by the shares of their three values.
Metafile plotTriangle(Range depths, Colouring colouring);

} // namespace bandscope
