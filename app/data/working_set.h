#pragma once

#include "model/data_sets.h"

namespace bandscope {

/// Which logs go into the three columns, and which of their rows.
struct RowFilter {
    PerColumn<std::size_t> channels{};
    /// A row is kept when its depth and its three values all lie within their limits.
    PerColumn<Range> ranges{};
    Range depths;
    /// The distance between the rows that are looked at, as it was typed.
    double frequency = 1;
};

/// Sorts the raw rows first if they are out of order. They stay sorted even if the build is then refused.
void buildFromRawLogs(const RowFilter& filter, std::size_t depthChannel);

void buildFromCalculatedLogs(const RowFilter& filter);

} // namespace bandscope
