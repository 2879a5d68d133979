#pragma once

#include "graphics/shapes.h"
#include "model/data_sets.h"

#include <optional>
#include <string>
#include <vector>

// The sheet is laid out in millimetres, with y growing downward.

namespace bandscope {

inline constexpr double millimetresPerCentimetre = 10;

/// The values that a track spans from its left edge to its right.
struct ValueScale {
    /// Natural logarithms while the scale is logarithmic.
    Range limits;
    bool logarithmic = false;
    std::string format;
    int ticks = 0;
};

/// One of the sheet's four or five columns.
struct Track {
    double left = 0;
    double width = 0;
    std::string title;
    /// The colour column has none.
    std::optional<ValueScale> scale;

    double right() const { return left + width; }
    double xAt(double fraction) const { return left + width * fraction; }
    /// Of a value in the units of the limits. One beyond them lies outside the track.
    double xOf(double value) const { return xAt(scale->limits.fractionOf(value)); }
    Box between(double top, double bottom) const { return {left, top, right(), bottom}; }
};

/// Where everything lies under the page settings as they are now.
struct SheetGeometry {
    explicit SheetGeometry(double leftEdge);

    /// The three data columns, the colour column and, if it is plotted, the extra column.
    std::vector<Track> tracks;
    double cx;
    double mmPerDepth;
    /// Where the top of the depth window lies. On a later page that is above the paper.
    double yTop = 0;

    const Track& colourTrack() const { return tracks[columnCount]; }
    const Track& extraTrack() const { return tracks[columnCount + 1]; }

    /// Of the data area.
    double length() const;
    double yBottom() const { return yTop + length(); }
    double yOf(double depth) const;
    /// The level of a depth tick, from 0 at the top to depthTicks at the bottom.
    double yOfTick(int tick) const;
    double rowHeight() const;
};

/// From the left edge of the first track to the right edge of the last.
double sheetWidth();

/// The part of a sheet that is drawn in one go.
struct SheetPage {
    /// The top and the bottom edge.
    Range edges;
    /// What lies between them of the data area.
    Range dataArea;
    /// From 1, or 0 for a sheet that is not cut.
    int number = 0;
};

/// A page without edges, which holds the whole sheet.
SheetPage uncutPage(const SheetGeometry& sheet);

} // namespace bandscope
