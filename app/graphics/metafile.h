#pragma once

#include "base/files.h"
#include "graphics/metafile_format.h"
#include "graphics/surface.h"

#include <string>
#include <string_view>

namespace bandscope {

/// Where every metafile is written.
Path graphicsWorkFolder();

/// Writes a recorded metafile with the placeable header in front, which tells other programs its size.
/// The folder is created when it is missing. A failure is refused and leaves the earlier file whole.
void finishPlaceableMetafile(const Path& metafilePath, std::string_view recorded, const wmf::UnitBox& bounds,
                             std::int16_t unitsPerInch);

/// A placeable metafile that is known to be sound, ready to be played.
class Metafile {
public:
    /// Refuses bytes that are not a complete placeable metafile of the records that we write.
    explicit Metafile(std::string bytes);

    wmf::UnitBox bounds() const { return bounds_; }
    Size sizeInInches() const;

    /// Plays it into the top left corner at its own size, or as much smaller as it takes to show all of
    /// it. The surface is left scaled in logical units.
    void play(Surface& surface) const;

private:
    std::string bytes_;
    wmf::UnitBox bounds_;
    std::int16_t unitsPerInch_ = 0;
};

Metafile loadMetafile(const Path& path);

} // namespace bandscope
