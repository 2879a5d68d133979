/*
 * Merges points into clusters by repeatedly joining the two with the nearest centroids, in code
 * simple enough to check a faster method against. Points start as clusters 0 to n - 1, and each
 * merge creates the next number, under which centroids_, sizes_ and neighbours_ are all indexed. A
 * PlainLinkage serves for one call of mergeDownTo, as merging changes its state.
 */
#pragma once

#include "analysis/centroid_linkage.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace bandscope {

/// Centroid linkage the plain way, as a measure for linkCentroids: every cluster records its nearest
/// higher-numbered one, and every merge scans all that are left.
class PlainLinkage {
public:
    // Up to n - 1 merges add as many numbers, so twice the number of points is room enough for
    // neighbours_, which never grows.
    PlainLinkage(const Table& points, std::size_t dimensions)
        : dimensions_(dimensions), centroids_(points), sizes_(points.rows(), 1), live_(points.rows()),
          neighbours_(2 * points.rows())
    {
        std::iota(live_.begin(), live_.end(), 0);
        clusterOfPoint_ = live_;
    }

    Clustering mergeDownTo(std::size_t wanted)
    {
        for (const std::size_t cluster : live_)
            findNeighbour(cluster);
        // At least one cluster must be wanted, since the last one left has no neighbour to merge
        // with.
        while (live_.size() > wanted) {
            const std::size_t a =
                std::ranges::min(live_, {}, [this](std::size_t c) { return neighbours_[c].distance; });
            merge(a, neighbours_[a].cluster);
        }

        Clustering clustering{clusterOfPoint_, Table(0, centroids_.columns())};
        for (const std::size_t cluster : live_) {
            // Renumbers from 0 without clashes: live_ ascends, so numbers already given are lower
            // than any cluster still to come. Clusters 3 and 7 become 0 and 1.
            std::ranges::replace(clustering.clusterOfPoint, cluster, clustering.sizes.size());
            clustering.centroids.appendRow(centroids_.row(cluster));
            clustering.sizes.push_back(sizes_[cluster]);
        }
        return clustering;
    }

private:
    struct Neighbour {
        double distance = 1e50;
        std::size_t cluster = SIZE_MAX;
    };

    // Compares squared distances over the first dimensions_ columns; further columns are only
    // averaged in merge. On a tie the earlier offer stays.
    void offer(std::size_t to, std::size_t other)
    {
        double distance = 0;
        for (std::size_t j = 0; j < dimensions_; ++j) {
            const double difference = centroids_(to, j) - centroids_(other, j);
            distance += difference * difference;
        }
        if (distance < neighbours_[to].distance)
            neighbours_[to] = {distance, other};
    }

    void findNeighbour(std::size_t cluster)
    {
        neighbours_[cluster] = {};
        // The search relies on the ascending order of live_. Looking only at higher numbers holds
        // each pair once.
        for (auto other = std::ranges::upper_bound(live_, cluster); other != live_.end(); ++other)
            offer(cluster, *other);
    }

    void merge(std::size_t a, std::size_t b)
    {
        const std::size_t merged = sizes_.size();
        const auto isPart = [=](std::size_t cluster) { return cluster == a || cluster == b; };
        std::ranges::replace_if(clusterOfPoint_, isPart, merged);
        std::erase_if(live_, isPart);
        sizes_.push_back(sizes_[a] + sizes_[b]);
        std::vector<double> centroid(centroids_.columns());
        // Weighted by size: three points at 0 and one at 4 give 1.
        for (std::size_t j = 0; j < centroid.size(); ++j)
            centroid[j] = (centroids_(b, j) * sizes_[b] + centroids_(a, j) * sizes_[a]) / sizes_[merged];
        centroids_.appendRow(centroid);

        for (const std::size_t cluster : live_) {
            // The recorded neighbour has gone, so the rest must be scanned again. The merged
            // cluster is not yet in live_ and is offered separately; added last, as the highest
            // number, it keeps the order.
            if (isPart(neighbours_[cluster].cluster))
                findNeighbour(cluster);
            offer(cluster, merged);
        }
        live_.push_back(merged);
    }

    std::size_t dimensions_;
    Table centroids_;
    std::vector<std::size_t> sizes_;
    /// In ascending order.
    std::vector<std::size_t> live_;
    std::vector<Neighbour> neighbours_;
    std::vector<std::size_t> clusterOfPoint_;
};

} // namespace bandscope
