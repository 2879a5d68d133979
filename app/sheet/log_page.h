#pragma once

#include "graphics/surface.h"

namespace bandscope {

enum class SheetMode { preview, bitmap, printer };

/// Draws the whole sheet on a surface that is scaled in millimetres. For a bitmap it begins at x = 0 with
/// its title above y = 0; otherwise it is centred on the page.
void drawLogPage(Surface& surface, double fontScale, SheetMode mode);

/// The same sheet cut into pages, with nothing rescaled. Refuses one that needs more than 1000 of them.
void printLogPages(Surface& surface, double fontScale, SheetMode mode, double pageHeight);

/// Scales a printer's page and prints the sheet, on that one page if it fits.
void printLogSheet(Surface& paper);

/// a + b, held to 0..limit.
double clampShift(double a, double limit, double b);

} // namespace bandscope
