#pragma once

#include "base/files.h"

namespace bandscope {

/// Writes the colour and page settings and the two file titles. Settings that could not be loaded again are
/// refused.
void savePrintSettings(const Path& path);

/// Replaces all that the file holds, or refuses the file and changes nothing.
void loadPrintSettings(const Path& path);

} // namespace bandscope
