#pragma once

#include "common/number_reader.h"

#include <cstddef>

namespace bandscope::tools::mergtab {

/// An input file and the number of values it gives to each row.
struct Source {
    NumberReader reader;
    std::size_t columns;
};

/// Writes the joined rows to standard output. If an input fails, the rows before the broken one are there.
void mergeColumns(std::size_t rows, Source& first, Source& second);

} // namespace bandscope::tools::mergtab
