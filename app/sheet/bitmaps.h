#pragma once

#include "graphics/surface.h"

namespace bandscope {

/// A bitmap at the size that it has on paper.
struct BitmapLayout {
    /// In millimetres: the scale that the drawing expects.
    Box edges;
    Size twips;
};

/// Both refuse a picture that is too large to be held and saved.
BitmapLayout sheetBitmapLayout();
BitmapLayout colourColumnBitmapLayout();

/// The colour column alone, with its grid, ticks and frame but without any text.
void drawColourColumn(Surface& surface);

} // namespace bandscope
