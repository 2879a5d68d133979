#pragma once

#include "model/data_sets.h"

#include <span>
#include <string>
#include <vector>

namespace bandscope {

/// The places after the point of every value that is shown or exported.
inline constexpr int valuePlaces = 3;
std::string valueText(double value);

/// The channels of a data set, for work that treats all sets alike. It refers to the model's data, so it
/// must not be kept across events.
struct LogSet {
    const Table& rows;
    std::span<const Range> extremes;
    std::vector<std::string> titles;
};

/// Each refuses while there are no such logs.
LogSet rawLogs();
LogSet calculatedLogs();

/// The depth and the three columns. They have no extremes of their own.
LogSet workingLogs();

/// The distance between the rows that a typed frequency picks. Refuses a frequency below 1.
std::size_t rowStride(double frequency);

/// From the least depth to the greatest, of one or more rows in any order.
Range depthExtent(const Table& rows, std::size_t depthChannel);

/// Whether no row lies above the one before it.
bool isInDepthOrder(const Table& rows, std::size_t depthChannel);

/// Sorts the raw rows if they need it, and tells the user so.
void putRawRowsInDepthOrder(std::size_t depthChannel);

} // namespace bandscope
