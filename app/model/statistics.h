#pragma once

#include <string>

namespace bandscope {

/// The loaded files, the sizes of the data sets and the memory that they take, in eight lines.
std::string dataStatistics();

/// A rough estimate: "94.5 KB".
std::string memoryUsed();

std::string byteCountText(float bytes);

} // namespace bandscope
