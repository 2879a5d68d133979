#pragma once

#include "base/files.h"
#include "base/range.h"

#include <vector>

// Each writes tab-separated text under a line of titles. Of the raw and the calculated rows, the first is
// written and then every stride-th.

namespace bandscope {

struct ExportedRows {
    std::size_t stride = 1;
    std::size_t depthChannel = 0;
    /// Rows at other depths are left out.
    Range depths;
};

void exportRawData(const Path& path, const ExportedRows& rows);
void exportCalculatedData(const Path& path, const ExportedRows& rows);
void exportWorkingData(const Path& path);

/// The channels stand in the order given, the raw ones first.
void exportSelectedData(const Path& path, const std::vector<std::size_t>& rawChannels,
                        const std::vector<std::size_t>& calculatedChannels, std::size_t stride);

} // namespace bandscope
