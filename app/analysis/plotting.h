#pragma once

#include "base/range.h"
#include "graphics/metafile.h"
#include "graphics/metafile_recorder.h"
#include "model/data_sets.h"

// What the diagram of scores, the cube and the triangle have in common.

namespace bandscope {

enum class Colouring { black, bandscope, depth, cluster };

/// Red at the top of the interval and above it, to yellow at its bottom and below.
Colour depthColour(double depth, Range interval);

/// The colour of a working row in a plot of these depths.
Colour workingRowColour(std::size_t row, Colouring colouring, Range depths);

/// Where a working row's values lie in their columns' ranges: 0 at a minimum, 1 at a maximum, not clipped.
PerColumn<double> fractionsOfRow(std::size_t row);

// On the screen and on paper. Widths are in device pixels.

inline constexpr double screenDotWidth = 2;
inline constexpr double printedDotWidth = 8;
/// A long plot shows its progress after so many points.
inline constexpr std::size_t pointsPerRefresh = 200;

Size sizeInCentimetres(const Surface& page);

/// To the millimetre below, so that a size which is named as the largest does fit.
double largestSizeIn(double centimetres);

/// Prints lines one below the other, each in the font that the page has at the time, and goes on to another
/// page when this one is full. The scale's y must grow downwards.
class Legend {
public:
    enum class Alignment { left, centre };

    Legend(Surface& page, Point start, Alignment alignment) : page_(page), next_(start), alignment_(alignment)
    {
    }

    void print(std::string_view line = {});

private:
    Surface& page_;
    Point next_;
    Alignment alignment_;
};

// In metafiles.

inline constexpr std::int16_t plotUnitsPerInch = 1400;

/// Rounded down, but not held to what a metafile can count.
double plotUnitsOf(double centimetres);

wmf::UnitPoint toUnits(Point point);

/// The box of the small circle that marks a point, whose centre is given in logical units.
wmf::UnitBox markerAround(Point centre);

/// Writes a recorded plot into the graphics work folder, and reads it back to be shown.
Metafile finishPlot(std::string_view fileName, MetafileRecorder recorder, const wmf::UnitBox& bounds);

} // namespace bandscope
