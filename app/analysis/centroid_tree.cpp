#include "analysis/centroid_tree.h"

#include <algorithm>
#include <array>

namespace bandscope {

CentroidTree::CentroidTree(const Table& centroids, std::size_t dimensions, std::vector<ClusterId> sites)
    : centroids_(centroids), dimensions_(dimensions), leafOfSite_(centroids.rows())
{
    rebuild(std::move(sites));
}

void CentroidTree::insert(ClusterId site)
{
    const std::span position = positionOf(site);
    std::size_t node = 0;
    enclose(nodes_[node], site);
    while (const std::size_t first = nodes_[node].children) {
        const bool firstIsNearer =
            distanceTo(nodes_[first], position) <= distanceTo(nodes_[first + 1], position);
        node = firstIsNearer ? first : first + 1;
        enclose(nodes_[node], site);
    }
    ++size_;
    if (nodes_[node].sites.size() < leafCapacity)
        return addToLeaf(node, site);

    std::vector<ClusterId> sites = std::move(nodes_[node].sites);
    sites.push_back(site);
    build(node, sites);
}

void CentroidTree::remove(ClusterId site)
{
    Node& leaf = nodes_[leafOfSite_[site]];
    const auto place = static_cast<std::size_t>(std::ranges::find(leaf.sites, site) - leaf.sites.begin());
    const std::size_t last = leaf.sites.size() - 1;
    for (std::size_t d = 0; d < dimensions_; ++d)
        leaf.coordinates[d * leafCapacity + place] = leaf.coordinates[d * leafCapacity + last];
    leaf.sites[place] = leaf.sites[last];
    leaf.sites.pop_back();

    // Boxes never shrink and leaves never join, so a tree that has lost many sites is slow to search.
    if (--size_ < sizeWhenBuilt_ * 2 / 3) {
        std::vector<ClusterId> sites;
        for (const Node& node : nodes_)
            sites.insert(sites.end(), node.sites.begin(), node.sites.end());
        rebuild(std::move(sites));
    }
}

CentroidTree::Neighbour CentroidTree::nearestOlder(ClusterId row, std::span<const ClusterId> rankOfSite) const
{
    Search search{row, positionOf(row), rankOfSite};
    searchBelow(nodes_.front(), search);
    return search.best;
}

void CentroidTree::rebuild(std::vector<ClusterId> sites)
{
    size_ = sizeWhenBuilt_ = sites.size();
    nodes_.assign(1, {});
    build(0, sites);
}

void CentroidTree::build(std::size_t node, std::span<ClusterId> sites)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    nodes_[node] = {.box = std::vector(dimensions_, Range{infinity, -infinity})};
    for (const ClusterId site : sites)
        enclose(nodes_[node], site);

    if (sites.size() <= leafCapacity) {
        nodes_[node].sites.reserve(leafCapacity);
        nodes_[node].coordinates.resize(dimensions_ * leafCapacity);
        for (const ClusterId site : sites)
            addToLeaf(node, site);
        return;
    }

    const std::vector<Range>& box = nodes_[node].box;
    const auto widest =
        static_cast<std::size_t>(std::ranges::max_element(box, {}, &Range::span) - box.begin());
    const std::size_t half = sites.size() / 2;
    std::ranges::nth_element(sites, sites.subspan(half).begin(), {},
                             [&](ClusterId site) { return centroids_(site, widest); });
    const std::size_t first = nodes_[node].children = nodes_.size();
    nodes_.resize(first + 2);
    build(first, sites.first(half));
    build(first + 1, sites.subspan(half));
}

void CentroidTree::enclose(Node& node, ClusterId site) const
{
    node.oldest = std::min(node.oldest, site);
    for (std::size_t d = 0; d < dimensions_; ++d)
        node.box[d].include(centroids_(site, d));
}

void CentroidTree::addToLeaf(std::size_t leaf, ClusterId site)
{
    Node& node = nodes_[leaf];
    for (std::size_t d = 0; d < dimensions_; ++d)
        node.coordinates[d * leafCapacity + node.sites.size()] = centroids_(site, d);
    node.sites.push_back(site);
    leafOfSite_[site] = leaf;
}

double CentroidTree::distanceTo(const Node& node, std::span<const double> position)
{
    double sum = 0;
    for (std::size_t d = 0; d < position.size(); ++d) {
        const double gap = position[d] - std::min(std::max(position[d], node.box[d].min), node.box[d].max);
        sum += gap * gap;
    }
    return sum;
}

void CentroidTree::searchBelow(const Node& node, Search& search) const
{
    if (node.oldest >= search.row)
        return;
    if (!node.children)
        return searchLeaf(node, search);

    const Node* nearer = &nodes_[node.children];
    const Node* farther = nearer + 1;
    double toNearer = distanceTo(*nearer, search.position);
    double toFarther = distanceTo(*farther, search.position);
    if (toFarther < toNearer) {
        std::swap(nearer, farther);
        std::swap(toNearer, toFarther);
    }
    // A box at just the best distance may hold a site of lower rank.
    if (toNearer <= search.best.distance)
        searchBelow(*nearer, search);
    if (toFarther <= search.best.distance)
        searchBelow(*farther, search);
}

void CentroidTree::searchLeaf(const Node& leaf, Search& search) const
{
    const std::size_t count = leaf.sites.size();
    std::array<double, leafCapacity> distances{};
    for (std::size_t d = 0; d < dimensions_; ++d) {
        const double from = search.position[d];
        const double* const to = &leaf.coordinates[d * leafCapacity];
        for (std::size_t i = 0; i < count; ++i)
            distances[i] += (from - to[i]) * (from - to[i]);
    }

    Neighbour& best = search.best;
    for (std::size_t i = 0; i < count; ++i) {
        const ClusterId site = leaf.sites[i];
        if (distances[i] > best.distance || site >= search.row)
            continue;
        if (distances[i] < best.distance || best.site == noClusterId ||
            search.rankOfSite[site] < search.rankOfSite[best.site])
            best = {distances[i], site};
    }
}

} // namespace bandscope
