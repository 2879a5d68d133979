#pragma once

#include "graphics/surface.h"

#include <functional>

namespace bandscope {

enum class Orientation { portrait, landscape, asChosen };

/// Shows the printer dialog and, unless the user cancels it, prints what `draw` puts on a surface that covers
/// the printable part of the paper at 300 dots per inch. A job takes nothing from an earlier one, except that
/// the dialog opens on the same printer or file.
///
/// Nothing reaches the printer, or replaces a PDF file, until all is drawn and written whole. Any failure
/// other than TooLarge is refused as "Problem with Printer".
void printPages(Orientation orientation, const std::function<void(Surface&)>& draw);

} // namespace bandscope
