#pragma once

#include "graphics/surface.h"

#include <functional>

namespace bandscope {

enum class Orientation { portrait, landscape, asChosen };

/// Shows the printer dialog. The choice holds for all later prints. False when the user cancels.
bool choosePrinter();

/// Prints what `draw` puts on a surface that covers the whole paper at 300 dots per inch. Nothing reaches the
/// printer, or replaces a PDF file, until all is drawn. Any failure other than TooLarge is refused as
/// "Problem with Printer".
void printPages(Orientation orientation, const std::function<void(Surface&)>& draw);

} // namespace bandscope
