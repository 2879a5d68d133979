/*
 * Puts a placeable header in front of recorded drawing bytes and saves them, and turns such bytes
 * back into a picture that a surface can show. Constructing a Metafile reads the header into the
 * bounds and units, then runs the records once against a surface that paints nothing, so that
 * damage is refused there. Later calls to play work from the bytes and header values kept then.
 */
#include "graphics/metafile.h"

#include "base/bytes.h"
#include "base/refusal.h"
#include "graphics/metafile_player.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace bandscope {
namespace {

/// Takes everything and shows nothing, so that a file can be tried before it is shown.
class BlindSurface : public Surface {
public:
    // The size must not be 0, because the player divides by pixel sizes that play derives from it.
    BlindSurface() : Surface({1, 1}, 1) {}

    void paint(const shape::Line&) override {}
    void paint(const shape::Frame&) override {}
    void paint(const shape::FilledBox&) override {}
    void paint(const shape::Dot&) override {}
    void paint(const shape::Ellipse&) override {}
    void paint(const shape::Text&) override {}
    Size measure(std::string_view, const Font&) const override { return {}; }
};

} // namespace

Path graphicsWorkFolder()
{
#ifdef _WIN32
    return "c:\\zevko\\";
#else
    const char* const home = std::getenv("HOME");
    return Path(home ? home : ".") / "zevko";
#endif
}

void finishPlaceableMetafile(const Path& metafilePath, std::string_view recorded, const wmf::UnitBox& bounds,
                             std::int16_t unitsPerInch)
{
    std::string header;
    appendLittleEndian(header, wmf::placeableKey);
    for (const std::int16_t word :
         {std::int16_t{0}, bounds.left, bounds.top, bounds.right, bounds.bottom, unitsPerInch})
        appendLittleEndian(header, word);
    appendLittleEndian(header, std::uint32_t{0});
    // The checksum covers the 20 bytes so far and brings the header to its 22. Combining all 11
    // words then gives 0.
    appendLittleEndian(header, wmf::checksum(header));

    const Path folder = metafilePath.parent_path();
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(folder, reportedByTheWrite);

    ReplacementFile file(metafilePath, folder / "tempfile.tmp");
    file.write(header);
    file.write(recorded);
    file.commit();
}

Metafile::Metafile(std::string bytes) : bytes_(std::move(bytes))
{
    try {
        ByteReader header(bytes_);
        const auto key = header.read<std::uint32_t>();
        header.read<std::uint16_t>();
        // A braced list is evaluated from left to right, which ties these reads to left, top,
        // right and bottom.
        bounds_ = {header.read<wmf::Unit>(), header.read<wmf::Unit>(), header.read<wmf::Unit>(),
                   header.read<wmf::Unit>()};
        unitsPerInch_ = header.read<std::int16_t>();
        // Equal edges would make a side 0 inches long, and play divides by both sides.
        if (key != wmf::placeableKey ||
            wmf::checksum(ByteReader(bytes_).take(wmf::placeableHeaderBytes)) != 0 || unitsPerInch_ <= 0 ||
            bounds_.left == bounds_.right || bounds_.top == bounds_.bottom)
            throw DamagedMetafile();

        BlindSurface nowhere;
        play(nowhere);
    } catch (const ByteReader::EndOfBytes&) {
        throw DamagedMetafile();
    }
}

Size Metafile::sizeInInches() const
{
    const double perInch = unitsPerInch_;
    return {std::abs(bounds_.right - bounds_.left) / perInch,
            std::abs(bounds_.bottom - bounds_.top) / perInch};
}

void Metafile::play(Surface& surface) const
{
    const Size inches = sizeInInches();
    const Size room = surface.sizeInPixels();
    // For 4 × 2 inches on 200 × 300 pixels at 100 dots per inch, the least of 100, 50 and 150 is
    // 50, so the picture takes 200 × 100 pixels.
    const double pixelsPerInch =
        std::min({surface.dotsPerInch(), room.width / inches.width, room.height / inches.height});
    playMetafileRecords(std::string_view(bytes_).substr(wmf::placeableHeaderBytes), surface,
                        {inches.width * pixelsPerInch, inches.height * pixelsPerInch});
}

Metafile loadMetafile(const Path& path)
{
    return Metafile(readFile(path));
}

} // namespace bandscope
