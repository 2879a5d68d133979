#pragma once

#include "analysis/plotting.h"
#include "analysis/principal_components.h"

// The scores on the first component across and those on the second upwards. All three forms need a result,
// and refuse an axis whose limits are equal.

namespace bandscope {

/// Which points are drawn. The limits are single-precision numbers, and so is what is compared with them.
struct DiagramLimits {
    Range pc1;
    Range pc2;
    Range depths;
};

/// Black dots, with the limits at the edges of the surface.
void plotPCAGraph(Surface& surface, const PcaState& pca, const DiagramLimits& limits);

/// Writes "LastPCA.WMF". Refuses a size, or limits at that size, that a metafile cannot hold.
Metafile plotPCAMetafile(const PcaState& pca, const DiagramLimits& limits, Size centimetres,
                         Colouring colouring);

/// The diagram at the top of a page, with its legend below. Refuses a size that does not fit there.
void printPCADiagram(Surface& page, const PcaState& pca, const DiagramLimits& limits, Size centimetres,
                     Colouring colouring, const Separators& separators);

} // namespace bandscope
