#pragma once

#include "analysis/principal_components.h"
#include "base/files.h"

namespace bandscope {

/// Writes the correlations, the statistics, the components and the scores of every point as tab-separated
/// text. Without a result the tables are empty.
void savePcData(const Path& path, const PcaResult& result, const Separators& separators);

} // namespace bandscope
