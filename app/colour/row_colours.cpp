/*
 * Turns a row of the working data into colours: each value is put on its column's scale, run
 * through the column's curve to an intensity and blended between the column's end colours, and the
 * three colours are then mixed into one.
 */
#include "colour/row_colours.h"

#include "colour/mixing.h"
#include "colour/transfer.h"
#include "model/model.h"

namespace bandscope {

double columnIntensity(std::size_t column, double x, double lo, double hi)
{
    return curveIntensity(model.columnCurve[column], x, lo, hi);
}

Colour columnColour(std::size_t column, double x, double lo, double hi)
{
    const ColourEnds ends = model.mix.colourEnds[column];
    return blendColour(columnIntensity(column, x, lo, hi), ends.low, ends.high);
}

PerColumn<double> valuesOnScale(std::size_t row)
{
    PerColumn<double> values;
    for (std::size_t column = 0; column < columnCount; ++column)
        values[column] = model.scales.onScale(column, model.plot.value(row, column));
    return values;
}

RowColours coloursOfRow(std::size_t row)
{
    RowColours look{valuesOnScale(row)};
    for (std::size_t column = 0; column < columnCount; ++column) {
        const Range range = model.scales.columnRange[column];
        // The value has to be in the units of the range, hence the one from valuesOnScale.
        look.columns[column] = columnColour(column, look.values[column], range.min, range.max);
    }
    look.mixed = mixColours(look.columns[0], look.columns[1], look.columns[2]);
    return look;
}

} // namespace bandscope
