/*
 * Reads metafile records one by one and turns them into drawing calls on a surface. The file
 * header gives the size of the object table; after that each record gets a reader limited to its
 * own parameters and goes to a Player. The Player holds what records leave behind for later ones:
 * the window, the table, the selected pen, fill and font, the text alignment and the current
 * position. Drawing happens as the records are read, so damage found late leaves the earlier
 * shapes painted.
 */
#include "graphics/metafile_player.h"

#include "base/bytes.h"
#include "base/text.h"
#include "graphics/metafile_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

namespace bandscope {
namespace {

using wmf::Function;

/// A font's height in a metafile is that of its whole cell, ascent and descent; this is Arial's.
constexpr double cellHeightPerEm = 1.117;

// The file stores y before x, so the two reads must stay separate statements in this order.
Point readPoint(ByteReader& in)
{
    const double y = in.read<wmf::Unit>();
    const double x = in.read<wmf::Unit>();
    return {x, y};
}

// Boxes are stored backwards as bottom, right, top, left, which makes them two points with the far
// corner first.
Box readBox(ByteReader& in)
{
    const Point bottomRight = readPoint(in);
    const Point topLeft = readPoint(in);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

wmf::Pen readPen(ByteReader& in)
{
    wmf::Pen pen;
    pen.style = in.read<wmf::PenStyle>();
    pen.width = in.read<wmf::Unit>();
    // The pen's width is stored as a point, and its second coordinate is not used.
    in.read<wmf::Unit>();
    pen.colour = in.read<Colour>();
    return pen;
}

wmf::Brush readBrush(ByteReader& in)
{
    wmf::Brush brush;
    brush.style = in.read<wmf::BrushStyle>();
    brush.colour = in.read<Colour>();
    return brush;
}

wmf::Typeface readTypeface(ByteReader& in)
{
    // These are the three words of flags and precisions and the word of quality and pitch that the
    // recorder writes before the name.
    constexpr std::size_t flagBytes = 8;
    wmf::Typeface font;
    font.height = in.read<wmf::Unit>();
    font.width = in.read<wmf::Unit>();
    font.escapement = in.read<std::int16_t>();
    in.read<std::int16_t>();
    font.weight = in.read<std::int16_t>();
    in.take(flagBytes);
    const std::string_view name = in.take(wmf::faceNameBytes);
    // A name that fills its field without a zero byte is taken whole, since find then returns
    // npos.
    font.name = fromWindows1252(name.substr(0, name.find('\0')));
    return font;
}

class Player {
public:
    Player(Surface& surface, Size pixels, std::size_t slots)
        : surface_(surface), pixels_(pixels), objects_(slots)
    {
    }

    // The reader is this record's own copy. Reading past the parameters throws EndOfBytes, while
    // parameters left over are ignored.
    void play(Function function, ByteReader in)
    {
        switch (function) {
        case Function::setMapMode: break;
        // Origin and extent arrive in separate records, in either order, so each one is combined
        // with the latest value of the other.
        case Function::setWindowOrigin: setWindow(readPoint(in), extent_); break;
        case Function::setWindowExtent: setWindow(origin_, readPoint(in)); break;
        case Function::createPen: freeSlot() = readPen(in); break;
        case Function::createBrush: freeSlot() = readBrush(in); break;
        case Function::createFont: freeSlot() = readTypeface(in); break;
        case Function::selectObject: select(object(in)); break;
        case Function::deleteObject: object(in) = {}; break;
        case Function::setTextAlign: align_ = in.read<wmf::Align>(); break;
        case Function::moveTo: position_ = readPoint(in); break;
        case Function::lineTo: lineTo(readPoint(in)); break;
        case Function::rectangle: rectangle(readBox(in)); break;
        case Function::ellipse: ellipse(readBox(in)); break;
        case Function::setPixel: setPixel(in); break;
        case Function::textOut: textOut(in); break;
        default: throw DamagedMetafile();
        }
    }

private:
    using Object = std::variant<std::monostate, wmf::Pen, wmf::Brush, wmf::Typeface>;

    // Stretches the window to the whole surface, so that the extent itself covers just the wanted
    // pixels. With an extent of 1000, 200 wanted pixels and a surface 800 wide, the scale spans
    // 4000 units, and 1000 of them take 200 pixels.
    void setWindow(Point origin, Point extent)
    {
        if (extent.x == 0 || extent.y == 0)
            throw DamagedMetafile();
        origin_ = origin;
        extent_ = extent;
        const Size room = surface_.sizeInPixels();
        surface_.setScale({origin.x, origin.y, origin.x + extent.x * room.width / pixels_.width,
                           origin.y + extent.y * room.height / pixels_.height});
    }

    // Lengths follow the vertical scale alone. The result is positive even when the height or the
    // extent is negative.
    double pixelsOf(wmf::Unit length) const { return std::abs(length * pixels_.height / extent_.y); }

    Object& freeSlot()
    {
        // Index 0 is the empty alternative, a free slot. Taking the first one must match the
        // recorder's takeSlot, or later records would select the wrong objects.
        const auto slot = std::ranges::find(objects_, 0u, &Object::index);
        if (slot == objects_.end())
            throw DamagedMetafile();
        return *slot;
    }

    Object& object(ByteReader& in)
    {
        const std::size_t slot = in.read<std::uint16_t>();
        if (slot >= objects_.size() || std::holds_alternative<std::monostate>(objects_[slot]))
            throw DamagedMetafile();
        return objects_[slot];
    }

    // The object is copied, so deleting it from the table does not change what is in use. The last
    // branch relies on object() having refused empty slots.
    void select(const Object& selected)
    {
        if (const auto* pen = std::get_if<wmf::Pen>(&selected))
            pen_ = *pen;
        else if (const auto* brush = std::get_if<wmf::Brush>(&selected))
            fill_ = brush->style == wmf::BrushStyle::solid ? std::optional(brush->colour) : std::nullopt;
        else
            font_ = std::get<wmf::Typeface>(selected);
    }

    void lineTo(Point end)
    {
        surface_.setDrawWidth(pixelsOf(pen_.width));
        surface_.line(position_, end, pen_.colour);
        position_ = end;
    }

    void rectangle(const Box& box)
    {
        if (fill_)
            surface_.fillBox(box, *fill_);
        // A filled box covers its own edges, so a border of the same colour and at most one pixel
        // wide would add nothing. Without a fill the comparison is unequal, and the frame is
        // drawn.
        if (fill_ != pen_.colour || pixelsOf(pen_.width) > 1) {
            surface_.setDrawWidth(pixelsOf(pen_.width));
            surface_.frame(box, pen_.colour);
        }
    }

    void ellipse(const Box& box)
    {
        surface_.setDrawWidth(pixelsOf(pen_.width));
        surface_.ellipse(box, pen_.colour, fill_);
    }

    void setPixel(ByteReader& in)
    {
        const auto colour = in.read<Colour>();
        surface_.setDrawWidth(1);
        surface_.dot(readPoint(in), colour);
    }

    void textOut(ByteReader& in)
    {
        const std::size_t length = in.read<std::uint16_t>();
        const std::string text = fromWindows1252(in.take(length));
        // Text of odd length is followed by a padding byte, which keeps the point after it on a
        // word boundary.
        in.take(length % 2);
        const Point at = readPoint(in);

        // From cell height to em height to points: a cell of 22.34 pixels is an em of 20, which at
        // 96 dots per inch makes 15 points.
        const double points =
            pixelsOf(font_.height) / cellHeightPerEm * pointsPerInch / surface_.dotsPerInch();
        surface_.setFont({font_.name, points, font_.weight >= wmf::boldWeight});
        const double share = align_ == wmf::Align::centre ? 0.5 : align_ == wmf::Align::right ? 1 : 0;
        // The surface measures with its current font, so setFont has to come first.
        const double before = share * surface_.textWidth(text);
        const double degrees = font_.escapement / 10.0;
        const double radians = degrees * std::numbers::pi / 180;
        // Moves back from the anchor along the slanted text to its start. At 90 degrees the cosine
        // is 0 and the sine 1, so the whole shift goes into y.
        surface_.text({at.x - before * std::cos(radians), at.y + before * std::sin(radians)}, text,
                      colours::black, degrees);
    }

    Surface& surface_;
    Size pixels_;
    std::vector<Object> objects_;
    Point origin_;
    // Not 0, because an origin record that comes before any extent is combined with this value.
    Point extent_{1, 1};
    Point position_;
    wmf::Pen pen_;
    std::optional<Colour> fill_ = colours::white;
    wmf::Typeface font_;
    wmf::Align align_ = wmf::Align::left;
};

} // namespace

void playMetafileRecords(std::string_view bytes, Surface& surface, Size pixels)
{
    ByteReader in(bytes);
    ByteReader header(in.take(2 * wmf::headerWords));
    header.read<std::uint16_t>();
    const auto headerWords = header.read<std::uint16_t>();
    header.read<std::uint16_t>();
    const std::size_t fileWords = header.read<std::uint32_t>();
    if (headerWords != wmf::headerWords || 2 * fileWords != bytes.size())
        throw DamagedMetafile();

    Player player(surface, pixels, header.read<std::uint16_t>());
    for (;;) {
        const std::size_t words = in.read<std::uint32_t>();
        const auto function = in.read<Function>();
        // A length below the record's own head would wrap around in the unsigned subtraction
        // further down.
        if (words < wmf::recordHeadWords)
            throw DamagedMetafile();
        if (function == Function::end)
            return;
        player.play(function, ByteReader(in.take(2 * (words - wmf::recordHeadWords))));
    }
}

} // namespace bandscope
