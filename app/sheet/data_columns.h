#pragma once

#include "sheet/geometry.h"
#include "sheet/sheet_painter.h"

namespace bandscope {

/// The last working row is on no output.
std::size_t rowsToDraw();

/// Draws the three data columns and the colour column from a row on, and returns the first row that is left
/// for the next page. A band that began on the page before is finished, but no curve leads back there.
std::size_t drawDataColumns(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page,
                            std::size_t firstRow = 0);

/// Both limits of the depth window and of the extra axis are outside. The value is in the axis's own units.
bool insideExtraWindow(double depth, double value);

/// Draws the extra points that lie on the page, if their column is plotted.
void drawExtraColumn(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page);

/// Each data column's colours over its whole range, in a band below yBottom.
void drawColourLegends(SheetPainter& painter, const SheetGeometry& sheet, double yBottom);

} // namespace bandscope
