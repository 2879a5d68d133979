/*
 * Builds the bytes of a metafile in memory, appending one record per call after room left for the
 * file header, which finish fills in once the totals are known. Using a pen, brush or font creates
 * it in a slot of the object table and selects it; the InUse object returned undoes both when it
 * is destroyed. The slot bookkeeping imitates what a reader does with the same records, so
 * creations, selections and deletions must go through it. Uses of the same kind must end in
 * reverse order of their start.
 */
#include "graphics/metafile_recorder.h"

#include "base/bytes.h"
#include "base/text.h"

#include <algorithm>
#include <utility>

namespace bandscope {
namespace {

using wmf::Function;

constexpr int anisotropicMapping = 8;

/// More than releasing a pen, a brush and a font can add. That happens in destructors, which must not
/// run out of memory.
constexpr std::size_t spareBytes = 1024;

constexpr int lowWord(Colour colour)
{
    return colour & 0xFFFF;
}

// Only blue remains above the low 16 bits, so the top byte of the stored colour is 0.
constexpr int highWord(Colour colour)
{
    return blueOf(colour);
}

} // namespace

// The zero bytes hold the place of the header until finish overwrites them. Coordinates go into
// the records with y before x.
MetafileRecorder::MetafileRecorder(wmf::UnitPoint windowOrigin, wmf::UnitPoint windowExtent)
    : bytes_(2 * wmf::headerWords, '\0')
{
    record(Function::setMapMode, {anisotropicMapping});
    record(Function::setWindowExtent, {windowExtent.y, windowExtent.x});
    record(Function::setWindowOrigin, {windowOrigin.y, windowOrigin.x});
}

MetafileRecorder::InUse MetafileRecorder::use(const wmf::Pen& pen)
{
    return select(penKind, create(pen));
}

MetafileRecorder::InUse MetafileRecorder::use(const wmf::Brush& brush)
{
    return select(brushKind, create(brush));
}

MetafileRecorder::InUse MetafileRecorder::use(const wmf::Typeface& font)
{
    return select(fontKind, create(font));
}

void MetafileRecorder::line(wmf::UnitPoint from, wmf::UnitPoint to)
{
    record(Function::moveTo, {from.y, from.x});
    record(Function::lineTo, {to.y, to.x});
}

void MetafileRecorder::rectangle(const wmf::UnitBox& box)
{
    record(Function::rectangle, {box.bottom, box.right, box.top, box.left});
}

void MetafileRecorder::ellipse(const wmf::UnitBox& box)
{
    record(Function::ellipse, {box.bottom, box.right, box.top, box.left});
}

void MetafileRecorder::setTextAlign(wmf::Align align)
{
    record(Function::setTextAlign, {static_cast<int>(align)});
}

void MetafileRecorder::textOut(wmf::UnitPoint at, std::string_view text)
{
    // The length is stored as a signed 16-bit count of bytes, so longer text is cut at 32767. It
    // is taken after the conversion and before the padding, which the player skips by itself.
    std::string tail = toWindows1252(text).substr(0, wmf::largestUnit);
    const auto length = static_cast<int>(tail.size());
    tail.resize(tail.size() + tail.size() % 2);
    appendLittleEndian(tail, at.y);
    appendLittleEndian(tail, at.x);
    record(Function::textOut, {length}, tail);
}

void MetafileRecorder::line(wmf::UnitPoint from, wmf::UnitPoint to, const wmf::Pen& pen)
{
    // The variable keeps the pen selected until the line is recorded. A temporary would be
    // released before that.
    const InUse penInUse = use(pen);
    line(from, to);
}

void MetafileRecorder::rectangle(const wmf::UnitBox& box, const wmf::Pen& pen, const wmf::Brush& brush)
{
    const InUse penInUse = use(pen);
    const InUse brushInUse = use(brush);
    rectangle(box);
}

void MetafileRecorder::ellipse(const wmf::UnitBox& box, const wmf::Pen& pen, const wmf::Brush& brush)
{
    const InUse penInUse = use(pen);
    const InUse brushInUse = use(brush);
    ellipse(box);
}

void MetafileRecorder::setPixel(wmf::UnitPoint at, Colour colour)
{
    record(Function::setPixel, {lowWord(colour), highWord(colour), at.y, at.x});
}

std::string MetafileRecorder::finish() &&
{
    // The end record has to come before the header is composed, because the file size includes it.
    record(Function::end, {});

    constexpr std::uint16_t type = 1;
    constexpr std::uint16_t version = 0x0300;
    std::string header;
    appendLittleEndian(header, type);
    appendLittleEndian(header, wmf::headerWords);
    appendLittleEndian(header, version);
    appendLittleEndian(header, static_cast<std::uint32_t>(bytes_.size() / 2));
    // The table never shrinks, so its size is the largest number of slots that were needed at
    // once.
    appendLittleEndian(header, static_cast<std::uint16_t>(slotTaken_.size()));
    appendLittleEndian(header, largestRecord_);
    // These are 16 of the 18 header bytes; the last word keeps its 0.
    std::ranges::copy(header, bytes_.begin());
    return std::move(bytes_);
}

void MetafileRecorder::record(Function function, std::initializer_list<int> words, std::string_view tail)
{
    // Lengths are in words, so the tail must have an even number of bytes.
    const auto length = static_cast<std::uint32_t>(wmf::recordHeadWords + words.size() + tail.size() / 2);
    largestRecord_ = std::max(largestRecord_, length);

    const std::size_t start = bytes_.size();
    bytes_.resize(start + 2 * length);
    char* next = bytes_.data() + start;
    const auto put = [&next](auto value) { next = std::ranges::copy(littleEndian(value), next).out; };
    put(length);
    put(static_cast<std::uint16_t>(function));
    for (const int word : words)
        put(static_cast<std::uint16_t>(word));
    std::ranges::copy(tail, next);

    // Releases must find their room already reserved. A release adds two records of 8 bytes, so
    // three of them take 48 of the spare bytes. Doubling keeps the reallocations rare as the file
    // grows.
    const bool mayBeReleasing = function == Function::selectObject || function == Function::deleteObject;
    if (!mayBeReleasing && bytes_.capacity() - bytes_.size() < spareBytes)
        bytes_.reserve(2 * bytes_.size() + spareBytes);
}

MetafileRecorder::Slot MetafileRecorder::create(const wmf::Pen& pen)
{
    record(Function::createPen,
           {static_cast<int>(pen.style), pen.width, 0, lowWord(pen.colour), highWord(pen.colour)});
    return takeSlot();
}

MetafileRecorder::Slot MetafileRecorder::create(const wmf::Brush& brush)
{
    record(Function::createBrush,
           {static_cast<int>(brush.style), lowWord(brush.colour), highWord(brush.colour), 0});
    return takeSlot();
}

MetafileRecorder::Slot MetafileRecorder::create(const wmf::Typeface& font)
{
    constexpr int proofQuality = 2;
    constexpr int variablePitchSwiss = 34;
    // One byte less than the field, so that the padding leaves at least one zero byte to end the
    // name.
    std::string name = toWindows1252(font.name).substr(0, wmf::faceNameBytes - 1);
    name.resize(wmf::faceNameBytes);
    // The three zero words are italic, underline, strike-out, character set and two precisions.
    record(Function::createFont,
           {font.height, font.width, font.escapement, font.escapement, font.weight, 0, 0, 0,
            proofQuality | variablePitchSwiss << 8},
           name);
    return takeSlot();
}

/// Records do not name the slot that an object goes into: every reader takes the lowest free one.
MetafileRecorder::Slot MetafileRecorder::takeSlot()
{
    // Reusing the lowest free slot keeps the numbers in step with the player, which fills its
    // first empty one.
    Slot slot = 0;
    while (slot < slotTaken_.size() && slotTaken_[slot])
        ++slot;
    if (slot == slotTaken_.size())
        slotTaken_.emplace_back();
    slotTaken_[slot] = true;
    return slot;
}

/// A record can only select what the file itself has created, so the objects that a device starts out
/// with need stand-ins to go back to.
MetafileRecorder::Slot MetafileRecorder::createDefault(Kind kind)
{
    switch (kind) {
    case penKind: return create(wmf::Pen{.width = 0});
    case brushKind: return create(wmf::Brush{});
    default: return create(wmf::Typeface{.height = 16, .width = 7});
    }
}

MetafileRecorder::InUse MetafileRecorder::select(Kind kind, Slot slot)
{
    const Slot replaced = selected_[kind] ? *selected_[kind] : createDefault(kind);
    record(Function::selectObject, {slot});
    selected_[kind] = slot;
    return {*this, kind, replaced};
}

void MetafileRecorder::release(Kind kind, Slot replaced)
{
    // The slot in use is always set here, since the InUse that calls this came from select.
    const Slot slot = *std::exchange(selected_[kind], replaced);
    // The earlier object is selected before the deletion, so that the deleted one is no longer in
    // use.
    record(Function::selectObject, {replaced});
    record(Function::deleteObject, {slot});
    slotTaken_[slot] = false;
}

} // namespace bandscope
