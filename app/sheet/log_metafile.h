#pragma once

#include "base/files.h"

namespace bandscope {

/// Writes the sheet as a placeable metafile into the graphics work folder, and returns its path. A sheet that
/// is too large for the format, or a failed write, is refused and leaves the last good file in place.
Path drawLogMetafile();

} // namespace bandscope
