#pragma once

#include "graphics/surface.h"
#include "model/data_sets.h"

#include <functional>

namespace bandscope {

/// Paints the working data from top to bottom: each column as bars on its own surface, and the mixed
/// colours, with the clusters beside them, on the strip. Of many rows it paints an even sample.
///
/// It yields every hundred painted rows, and stops there when keepDrawing says so or when the working
/// rows have been replaced.
void drawStrip(const PerColumn<Surface*>& bars, Surface& strip, const std::function<bool()>& keepDrawing);

} // namespace bandscope
