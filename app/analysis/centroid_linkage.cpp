#include "analysis/centroid_linkage.h"

#include "analysis/centroid_tree.h"

#include <queue>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

namespace bandscope {
namespace {

/// Finds the next pair to merge without looking at all clusters.
///
/// Logs hold long runs of equal values, which would all be each other's nearest neighbour. So clusters with
/// the same centroid wait in line at one site, named after the first that stood there, and only the front of
/// each line is anyone's neighbour.
///
/// The heap holds a candidate for every two clusters that follow each other in a line, and one for every site
/// with its nearest older site. Older sites can only go and fronts only move on, so a candidate that has lost
/// a member still sorts no later than the one that is to replace it. It can therefore stay until it reaches
/// the top, and a whole candidate at the top is the best pair of all.
class Linkage {
public:
    Linkage(const Table& points, std::size_t dimensions)
        : dimensions_(dimensions), pointCount_(points.rows()), centroids_(2 * pointCount_, points.columns()),
          clusters_(pointCount_), frontOfSite_(centroids_.rows(), noClusterId), backOfSite_(centroids_.rows())
    {
        for (std::size_t point = 0; point < pointCount_; ++point)
            std::ranges::copy(points.row(point), centroids_.row(point).begin());
        clusters_.reserve(centroids_.rows());
    }

    void mergeNearestPair()
    {
        if (!tree_)
            findFirstNeighbours();
        const Candidate pair = bestPair();
        const ClusterId merged = addMergerOf(pair.lower, pair.higher);
        retire(pair.lower, merged);
        retire(pair.higher, merged);

        const CentroidTree::Neighbour nearest = tree_->nearestOlder(merged, frontOfSite_);
        if (nearest.site != noClusterId && coincide(merged, nearest.site))
            return joinLine(merged, nearest.site);
        openSite(merged);
        tree_->insert(merged);
        propose(merged, nearest);
    }

    Clustering outcome() const
    {
        Clustering clustering{std::vector<std::size_t>(clusters_.size()), Table(0, centroids_.columns())};
        std::vector<std::size_t>& finalOf = clustering.clusterOfPoint;
        for (ClusterId id = 0; id < clusters_.size(); ++id) {
            if (isLive(id)) {
                finalOf[id] = clustering.sizes.size();
                clustering.centroids.appendRow(centroids_.row(id));
                clustering.sizes.push_back(clusters_[id].size);
            }
        }
        for (auto id = static_cast<ClusterId>(clusters_.size()); id-- > 0;) {
            if (!isLive(id))
                finalOf[id] = finalOf[clusters_[id].mergedInto];
        }
        finalOf.resize(pointCount_);
        return clustering;
    }

private:
    struct Cluster {
        std::uint32_t size = 1;
        ClusterId mergedInto = noClusterId;
        ClusterId site = noClusterId;
        ClusterId nextInLine = noClusterId;
    };

    struct Candidate {
        double distance;
        ClusterId lower;
        ClusterId higher;
        /// The site whose nearest neighbour this was; none for a pair within a line.
        ClusterId proposer;

        bool operator>(const Candidate& other) const
        {
            return std::tie(distance, lower, higher) > std::tie(other.distance, other.lower, other.higher);
        }
    };

    bool isLive(ClusterId id) const { return clusters_[id].mergedInto == noClusterId; }
    std::span<const double> positionOf(ClusterId id) const { return centroids_.row(id).first(dimensions_); }
    bool coincide(ClusterId a, ClusterId b) const { return std::ranges::equal(positionOf(a), positionOf(b)); }

    void findFirstNeighbours()
    {
        std::vector<ClusterId> byPosition(pointCount_);
        std::iota(byPosition.begin(), byPosition.end(), ClusterId{0});
        std::ranges::stable_sort(byPosition, [this](ClusterId a, ClusterId b) {
            return std::ranges::lexicographical_compare(positionOf(a), positionOf(b));
        });
        std::vector<ClusterId> sites;
        for (const ClusterId id : byPosition) {
            if (!sites.empty() && coincide(id, sites.back()))
                joinLine(id, sites.back());
            else
                openSite(sites.emplace_back(id));
        }
        tree_.emplace(centroids_, dimensions_, sites);
        for (const ClusterId site : sites)
            propose(site, tree_->nearestOlder(site, frontOfSite_));
    }

    Candidate bestPair()
    {
        while (!isLive(candidates_.top().lower) || !isLive(candidates_.top().higher)) {
            const ClusterId site = candidates_.top().proposer;
            candidates_.pop();
            if (site != noClusterId && frontOfSite_[site] != noClusterId)
                propose(site, tree_->nearestOlder(site, frontOfSite_));
        }
        return candidates_.top();
    }

    void propose(ClusterId site, CentroidTree::Neighbour nearest)
    {
        if (nearest.site == noClusterId)
            return;
        const auto [lower, higher] = std::minmax(frontOfSite_[site], frontOfSite_[nearest.site]);
        candidates_.push({nearest.distance, lower, higher, site});
    }

    ClusterId addMergerOf(ClusterId a, ClusterId b)
    {
        const auto merged = static_cast<ClusterId>(clusters_.size());
        const std::uint32_t sizeA = clusters_[a].size;
        const std::uint32_t sizeB = clusters_[b].size;
        clusters_.push_back({sizeA + sizeB});
        for (std::size_t j = 0; j < centroids_.columns(); ++j)
            centroids_(merged, j) = (centroids_(b, j) * sizeB + centroids_(a, j) * sizeA) / (sizeA + sizeB);
        return merged;
    }

    void openSite(ClusterId id) { clusters_[id].site = frontOfSite_[id] = backOfSite_[id] = id; }

    void joinLine(ClusterId id, ClusterId site)
    {
        const ClusterId before = std::exchange(backOfSite_[site], id);
        clusters_[before].nextInLine = id;
        clusters_[id].site = site;
        candidates_.push({0, before, id, noClusterId});
    }

    /// Lower numbers go first, so the cluster is at the front of its line.
    void retire(ClusterId id, ClusterId merged)
    {
        Cluster& cluster = clusters_[id];
        cluster.mergedInto = merged;
        frontOfSite_[cluster.site] = cluster.nextInLine;
        if (cluster.nextInLine == noClusterId)
            tree_->remove(cluster.site);
    }

    std::size_t dimensions_;
    std::size_t pointCount_;
    /// With room for every cluster that can be made.
    Table centroids_;
    std::vector<Cluster> clusters_;
    std::vector<ClusterId> frontOfSite_;
    std::vector<ClusterId> backOfSite_;
    /// Made by the first merge.
    std::optional<CentroidTree> tree_;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> candidates_;
};

} // namespace

std::optional<Clustering> linkCentroids(const Table& points, std::size_t dimensions, std::size_t wanted,
                                        const std::function<bool(std::size_t)>& mayMerge)
{
    Linkage linkage(points, dimensions);
    for (std::size_t live = points.rows(); live > wanted; --live) {
        if (!mayMerge(live))
            return {};
        linkage.mergeNearestPair();
    }
    return linkage.outcome();
}

} // namespace bandscope
