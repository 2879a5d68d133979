#pragma once

#include "base/files.h"

namespace bandscope {

/// Writes the raw data, with every number in single precision.
void saveBinaryData(const Path& path);

/// Makes the file's logs the raw data. Their extremes are the file's, and are not worked out again.
void loadBinaryData(const Path& path);

} // namespace bandscope
