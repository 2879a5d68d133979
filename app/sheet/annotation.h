#pragma once

#include "sheet/geometry.h"
#include "sheet/sheet_painter.h"

#include <functional>

// What stands around and behind the data: headings, scales, frames, the grid and the footer.

namespace bandscope {

inline constexpr std::string_view bannerText = "Bandscope";
inline constexpr double tickLength = 1;

/// The cells of the square colour key, at every so many steps of red across and of green down.
void forEachKeyCell(Point topCentre, int step, const std::function<void(Point, Colour)>& draw);

void drawColumnTitles(SheetPainter& painter, const SheetGeometry& sheet, double top);
void drawScaleValues(SheetPainter& painter, const SheetGeometry& sheet, double top);

enum class Ticks { onAllTracks, onScaledTracks };
void drawDepthScale(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page, Ticks ticks);

void drawFramesAndGrid(SheetPainter& painter, const SheetGeometry& sheet, const SheetPage& page);

/// Below the bottom of the data area, or below whatever stands in for it on a page of its own.
void drawFooter(SheetPainter& painter, const SheetGeometry& sheet, double yBottom);

} // namespace bandscope
