#pragma once

#include "base/files.h"
#include "data/logs.h"

namespace bandscope {

/// Replaces the extra track by the depth and value pairs of a text file. Words before the first number and
/// after the last are passed over. An empty cell is refused.
void loadExtraData(const Path& path);

/// Replaces the extra track by every so many values of one channel, against the depths of a raw channel,
/// and gives the extra column that channel's title and extremes on a linear scale.
void copyToExtraData(const LogSet& logs, std::size_t channel, std::size_t rawDepthChannel, double frequency);

} // namespace bandscope
