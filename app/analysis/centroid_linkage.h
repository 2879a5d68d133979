#pragma once

#include "base/table.h"

#include <functional>
#include <optional>
#include <vector>

namespace bandscope {

/// Clusters in the order of their making: single points first, in their own order.
struct Clustering {
    /// For each point, its cluster's row here.
    std::vector<std::size_t> clusterOfPoint;
    Table centroids;
    std::vector<std::size_t> sizes;

    bool operator==(const Clustering&) const = default;
};

/// Starts with a cluster for each point and merges the two with the nearest centroids until so many are left,
/// at least one. Clusters are numbered as they are made, and of equally near pairs that with the lowest
/// number, and then the lowest other number, goes first.
///
/// Only the first columns count for the distance; any others are just averaged. Before each merge `mayMerge`
/// is told how many clusters there are, and may end the work without a result.
std::optional<Clustering> linkCentroids(const Table& points, std::size_t dimensions, std::size_t wanted,
                                        const std::function<bool(std::size_t)>& mayMerge);

} // namespace bandscope
