/*
 * Answers which older site lies nearest to a row by descending a binary tree of bounding boxes,
 * nearer box first, and skipping boxes beyond the best distance so far. Sites are kept only in the
 * leaves, as ascending numbers beside a copy of their coordinates in blocks of eight. An insertion
 * widens the boxes on its way down and splits a full leaf, while a removal touches just the leaf
 * until enough sites have gone for a rebuild. Nodes refer to each other by index, because the
 * vector that holds them may move when it grows.
 */
#include "analysis/centroid_tree.h"

#include <algorithm>
#include <array>

namespace bandscope {
namespace {

/// So many sites of a leaf are measured at once.
constexpr std::size_t blockSize = 8;

/// Gives up, with false, once all the block's sites are known to be beyond reach.
bool measureBlock(const double* block, std::span<const double> position, double reach,
                  std::array<double, blockSize>& distances)
{
    constexpr std::size_t dimensionsPerLook = 6;
    std::array<double, blockSize> sums{};
    for (std::size_t d = 0; d < position.size(); ++d) {
        for (double& sum : sums) {
            const double difference = position[d] - *block++;
            sum += difference * difference;
        }
        // Looks are counted back from the last dimension, so the final sums are checked too: with
        // 8 dimensions they follow d = 1 and d = 7. Sums only grow, so a sum beyond reach stays
        // there.
        if ((position.size() - 1 - d) % dimensionsPerLook == 0 && std::ranges::min(sums) > reach)
            return false;
    }
    distances = sums;
    return true;
}

/// The more dimensions there are, the less a box rules out, and the sooner it pays just to measure its sites.
std::size_t leafCapacityFor(std::size_t dimensions)
{
    // 3 dimensions give 18, raised to 32; 10 give 200; from 16 on it stays at 512.
    return std::clamp<std::size_t>(2 * dimensions * dimensions, 32, 512);
}

} // namespace

CentroidTree::CentroidTree(const Table& centroids, std::size_t dimensions, std::vector<ClusterId> sites)
    : centroids_(centroids), dimensions_(dimensions), leafCapacity_(leafCapacityFor(dimensions)),
      leafOfSite_(centroids.rows())
{
    rebuild(std::move(sites));
}

void CentroidTree::insert(ClusterId site)
{
    const std::span position = positionOf(site);
    std::size_t node = 0;
    // Each box on the path, the root's included, must take in the new site, or a search could skip
    // the leaf that holds it.
    enclose(nodes_[node], site);
    // Index 0 is the root, which is nobody's child, so 0 can mark a leaf and end the descent.
    while (const std::size_t first = nodes_[node].children) {
        const bool firstIsNearer =
            distanceTo(nodes_[first], position) <= distanceTo(nodes_[first + 1], position);
        node = firstIsNearer ? first : first + 1;
        enclose(nodes_[node], site);
    }
    ++size_;
    if (nodes_[node].sites.size() < leafCapacity_)
        return addToLeaf(node, site);

    // Taken out of the node first, because build() overwrites the node while it still reads this
    // list.
    std::vector<ClusterId> sites = std::move(nodes_[node].sites);
    sites.push_back(site);
    build(node, sites);
}

void CentroidTree::remove(ClusterId site)
{
    Node& leaf = nodes_[leafOfSite_[site]];
    // The site must be in the tree. The binary search relies on the leaf's ascending order.
    const auto next = leaf.sites.erase(std::ranges::lower_bound(leaf.sites, site));
    // Closes the gap in the coordinates as erase() did in the numbers. With sites 4, 7, 9, 12 and
    // 7 removed, places 1 and 2 take over from 2 and 3; the stale values at place 3 are ignored,
    // as searches stop at the number of sites.
    for (auto place = static_cast<std::size_t>(next - leaf.sites.begin()); place < leaf.sites.size();
         ++place) {
        for (std::size_t d = 0; d < dimensions_; ++d)
            coordinate(leaf, place, d) = coordinate(leaf, place + 1, d);
    }

    // Boxes never shrink and leaves never join, so a tree that has lost many sites is slow to search.
    if (--size_ < sizeWhenBuilt_ * 2 / 3) {
        std::vector<ClusterId> sites;
        // Inner nodes have empty lists, so walking over all nodes collects just the leaves' sites.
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

    // Splitting leaves the sites in no useful order, but remove() and searchLeaf() need them
    // ascending.
    if (sites.size() <= leafCapacity_) {
        std::ranges::sort(sites);
        for (const ClusterId site : sites)
            addToLeaf(node, site);
        return;
    }

    // This reference is good only until nodes_ is resized below.
    const std::vector<Range>& box = nodes_[node].box;
    const auto widest =
        static_cast<std::size_t>(std::ranges::max_element(box, {}, &Range::span) - box.begin());
    // Halving by count and not by value makes both parts smaller even if all sites coincide, so
    // the recursion ends: 33 sites become 16 and 17.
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
    const std::size_t place = node.sites.size();
    // Room is made for whole blocks, since measureBlock() reads all eight places even if the last
    // ones are unused.
    node.coordinates.resize((place / blockSize + 1) * blockSize * dimensions_);
    for (std::size_t d = 0; d < dimensions_; ++d)
        coordinate(node, place, d) = centroids_(site, d);
    node.sites.push_back(site);
    leafOfSite_[site] = leaf;
}

double& CentroidTree::coordinate(Node& leaf, std::size_t place, std::size_t dimension) const
{
    // With 3 dimensions, place 10 and dimension 2 lead to (1 * 3 + 2) * 8 + 2 = 42.
    return leaf.coordinates[(place / blockSize * dimensions_ + dimension) * blockSize + place % blockSize];
}

double CentroidTree::distanceTo(const Node& node, std::span<const double> position)
{
    double sum = 0;
    for (std::size_t d = 0; d < position.size(); ++d) {
        // The nearest point of the box is the position clamped to it: 5 against 1 to 3 leaves a
        // gap of 2, and 5 against 4 to 6 leaves none.
        const double gap = position[d] - std::min(std::max(position[d], node.box[d].min), node.box[d].max);
        sum += gap * gap;
    }
    return sum;
}

void CentroidTree::searchBelow(const Node& node, Search& search) const
{
    // Nothing below is older than the row. As the oldest number may belong to a site that has
    // gone, this can miss a chance to skip but cannot skip wrongly.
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
    // Tested only now, as the search of the nearer box may have brought the best distance down.
    if (toFarther <= search.best.distance)
        searchBelow(*farther, search);
}

void CentroidTree::searchLeaf(const Node& leaf, Search& search) const
{
    const std::vector<ClusterId>& sites = leaf.sites;
    Neighbour& best = search.best;
    // As the numbers ascend, the first block that starts with a site not older than the row ends
    // the search.
    for (std::size_t first = 0; first < sites.size() && sites[first] < search.row; first += blockSize) {
        std::array<double, blockSize> distances;
        if (!measureBlock(&leaf.coordinates[first * dimensions_], search.position, best.distance, distances))
            continue;
        for (std::size_t i = 0; i < blockSize && first + i < sites.size(); ++i) {
            const ClusterId site = sites[first + i];
            // An equal distance must pass, because the rank decides between ties below.
            if (distances[i] > best.distance || site >= search.row)
                continue;
            // The test for no site yet comes before the ranks are read, as noClusterId is no index
            // into them. It also lets in a first site whose distance has overflowed to infinity.
            if (distances[i] < best.distance || best.site == noClusterId ||
                search.rankOfSite[site] < search.rankOfSite[best.site])
                best = {distances[i], site};
        }
    }
}

} // namespace bandscope
