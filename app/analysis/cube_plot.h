#pragma once

#include "analysis/cube_scene.h"
#include "analysis/plotting.h"
#include "base/number_text.h"

// The working rows as a cloud of points in the cube.

namespace bandscope {

// On the screen, stretched over the whole surface, with the rows in their own order.

/// About a hundred rows, which is quick enough to follow a slider.
void plotQuickView(Surface& surface, const CubeView& view);
void plotByDepthColour(Surface& surface, const CubeView& view, std::size_t step = 1);
void plotMixColour(Surface& surface, const CubeView& view);

// In these, nearer points cover farther ones.

enum class Outlines { black, ownColour };

/// Writes "Last3D.WMF".
Metafile plotCubeMetafile(const CubeView& view, Colouring colouring, Outlines outlines);

/// The sizes, in centimetres, at which the plot may be printed on a page.
Range cubeSizesFor(const Surface& page);

/// The plot in the middle of a page, with its legend below.
void printCube(Surface& page, const CubeView& view, double centimetres, const Separators& separators);

} // namespace bandscope
