#pragma once

#include "graphics/colour.h"
#include "model/data_sets.h"

namespace bandscope {

/// The intensity and the colour that a column's curve and end colours give x in the range lo..hi.
double columnIntensity(std::size_t column, double x, double lo, double hi);
Colour columnColour(std::size_t column, double x, double lo, double hi);

/// A working row's three values in the units of their columns' ranges: logarithms where those are.
PerColumn<double> valuesOnScale(std::size_t row);

struct RowColours {
    PerColumn<double> values; ///< As valuesOnScale gives them.
    PerColumn<Colour> columns;
    Colour mixed;
};

/// How a working row looks: in the strip, on the sheet and in every plot.
RowColours coloursOfRow(std::size_t row);

} // namespace bandscope
