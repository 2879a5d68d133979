#pragma once

#include "model/status.h"
#include "platform/picture.h"

namespace bandscope {

/// The last step of every metafile plot. Until then the picture keeps the earlier one, in case of a refusal.
inline void showPlot(Picture& picture, const Metafile& plot)
{
    picture.showMetafile(plot);
    setStatusReady();
}

} // namespace bandscope
