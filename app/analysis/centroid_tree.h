#pragma once

#include "base/range.h"
#include "base/table.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace bandscope {

/// A row of a table of centroids. A lower number is an older cluster.
using ClusterId = std::uint32_t;
inline constexpr ClusterId noClusterId = std::numeric_limits<ClusterId>::max();

/// A k-d tree over some rows of a table, called its sites, which come and go.
///
/// A distance is the sum of the squared differences, added up in the order of the columns. The distance to a
/// box is added up in the same order, so that even rounded it never exceeds that to a site inside.
class CentroidTree {
public:
    struct Neighbour {
        double distance = std::numeric_limits<double>::infinity();
        ClusterId site = noClusterId;
    };

    /// Only the first columns count. The table must outlive the tree, and the row of a site must not change.
    CentroidTree(const Table& centroids, std::size_t dimensions, std::vector<ClusterId> sites);

    /// The site must be younger than all others.
    void insert(ClusterId site);
    void remove(ClusterId site);

    /// The nearest site that is older than this row, which need not be a site itself. Of equally near ones it
    /// is that with the lowest rank.
    Neighbour nearestOlder(ClusterId row, std::span<const ClusterId> rankOfSite) const;

private:
    struct Node {
        /// The two stand side by side. 0 in a leaf.
        std::size_t children = 0;
        /// This and the box may still allow for sites that have gone.
        ClusterId oldest = noClusterId;
        std::vector<Range> box;

        /// Oldest first.
        std::vector<ClusterId> sites;
        /// Block after block, each with its sites' values for one dimension after another.
        std::vector<double> coordinates;
    };

    struct Search {
        ClusterId row;
        std::span<const double> position;
        std::span<const ClusterId> rankOfSite;
        Neighbour best;
    };

    std::span<const double> positionOf(ClusterId row) const { return centroids_.row(row).first(dimensions_); }

    void rebuild(std::vector<ClusterId> sites);
    void build(std::size_t node, std::span<ClusterId> sites);
    void enclose(Node& node, ClusterId site) const;
    void addToLeaf(std::size_t leaf, ClusterId site);
    double& coordinate(Node& leaf, std::size_t place, std::size_t dimension) const;
    static double distanceTo(const Node& node, std::span<const double> position);
    void searchBelow(const Node& node, Search& search) const;
    void searchLeaf(const Node& leaf, Search& search) const;

    const Table& centroids_;
    std::size_t dimensions_;
    std::size_t leafCapacity_;
    /// The root comes first.
    std::vector<Node> nodes_;
    std::vector<std::size_t> leafOfSite_;
    std::size_t size_ = 0;
    std::size_t sizeWhenBuilt_ = 0;
};

} // namespace bandscope
