#pragma once

#include "base/refusal.h"
#include "graphics/surface.h"

#include <string_view>

namespace bandscope {

struct DamagedMetafile : Refusal {
    DamagedMetafile() : Refusal("The metafile is damaged and cannot be shown.") {}
};

/// Plays a metafile without its placeable header. Its window fills so many pixels from the surface's top
/// left corner. Throws DamagedMetafile or ByteReader::EndOfBytes at the first thing that is wrong.
void playMetafileRecords(std::string_view bytes, Surface& surface, Size pixels);

} // namespace bandscope
