#pragma once

#include "graphics/colour.h"
#include "model/data_sets.h"

namespace bandscope {

/// The left, middle and right column colours mixed into one by the model's mix mode.
Colour mixColours(Colour c1, Colour c2, Colour c3);

/// From red for cluster 1 through green to blue for the last of the row's own run. A row without a cluster is
/// white, and a number beyond the last is black.
Colour clusterColour(const ClusterNumbers& clusters, std::size_t row);

} // namespace bandscope
