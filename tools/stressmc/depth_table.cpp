/*
 * Reads the input of a run: a row count, a second count that is read past, and then ten numbers
 * for each depth. The reader from openDepthTable is used up by readDepthTable, and depthRowOf then
 * gives meaning to the cells of one row. A value that is missing ends the run, except in the very
 * last cell.
 */
#include "stressmc/depth_table.h"

#include "common/counts.h"

#include <utility>

namespace bandscope::tools::stressmc {

namespace {

constexpr std::size_t columnCount = 10;

template <typename Number>
Number present(std::optional<Number> value)
{
    if (!value)
        throw VerbatimFailure("\n\nThere is a problem with the input file - it is too small");
    return *value;
}

} // namespace

NumberReader openDepthTable(const std::string& path)
{
    File file = tryOpen(path, "r");
    if (!file) {
        throw VerbatimFailure("\n\nMonteCarlo Error - cannot open file " + path +
                              " for reading, does it exist or is it in use?.");
    }
    return {std::move(file), path};
}

Matrix readDepthTable(NumberReader input)
{
    const std::size_t rows = checkedCount(present(input.nextWhole()), 0, "the row count of " + input.path());
    present(input.nextWhole()); // An iteration count, which the command line's overrides.

    Matrix table = allocMatrix(rows, columnCount);
    const std::span<float> cells = table.cells();
    // Without rows the body does not run, so back() is not called on an empty span.
    for (float& cell : cells) {
        const std::optional<float> value = input.nextFloat();
        // The last column is not used, so nothing is invented if the file's very last value is missing.
        cell = &cell == &cells.back() ? value.value_or(0) : present(value);
    }
    return table;
}

// After depth and stress, means and spreads alternate. The ninth cell is a spread without a mean,
// and the tenth is left out.
DepthRow depthRowOf(std::span<const float> cells)
{
    return {.depth = cells[0],
            .stress = cells[1],
            .clayFraction = {cells[2], cells[3]},
            .grainDensity = {cells[4], cells[5]},
            .fluidDensity = {cells[6], cells[7]},
            .bulkSpread = cells[8]};
}

} // namespace bandscope::tools::stressmc
