#pragma once

#include "graphics/colour.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// What the recorder and the player must agree on: the Windows metafile format, as far as we use it.
namespace bandscope::wmf {

/// A logical coordinate. The format has 16 bits for it.
using Unit = std::int16_t;

inline constexpr Unit largestUnit = std::numeric_limits<Unit>::max();

/// Rounds down to a logical coordinate. One too far out is clamped, never wrapped.
inline Unit toUnit(double value)
{
    return floored<Unit>(value);
}

struct UnitPoint {
    Unit x = 0;
    Unit y = 0;

    bool operator==(const UnitPoint&) const = default;
};

struct UnitBox {
    Unit left = 0;
    Unit top = 0;
    Unit right = 0;
    Unit bottom = 0;

    bool operator==(const UnitBox&) const = default;
};

enum class PenStyle : std::uint16_t { solid = 0, dashed = 1 };
enum class BrushStyle : std::uint16_t { solid = 0, hollow = 1 };

/// Which point of a text's top edge is placed.
enum class Align : std::uint16_t { left = 0, right = 2, centre = 6 };

struct Pen {
    Colour colour = colours::black;
    Unit width = 1;
    PenStyle style = PenStyle::solid;
};

struct Brush {
    Colour colour = colours::white;
    BrushStyle style = BrushStyle::solid;
};

inline constexpr Brush hollowBrush{colours::black, BrushStyle::hollow};

inline constexpr std::int16_t normalWeight = 400;
inline constexpr std::int16_t boldWeight = 700;

struct Typeface {
    Unit height = 0;
    Unit width = 0;
    std::int16_t weight = normalWeight;
    std::int16_t escapement = 0; ///< Tenths of a degree anticlockwise.
    std::string name = "Arial";
};

enum class Function : std::uint16_t {
    end = 0x0000,
    setMapMode = 0x0103,
    selectObject = 0x012D,
    setTextAlign = 0x012E,
    deleteObject = 0x01F0,
    setWindowOrigin = 0x020B,
    setWindowExtent = 0x020C,
    lineTo = 0x0213,
    moveTo = 0x0214,
    createPen = 0x02FA,
    createFont = 0x02FB,
    createBrush = 0x02FC,
    ellipse = 0x0418,
    rectangle = 0x041B,
    setPixel = 0x041F,
    textOut = 0x0521,
};

// Lengths in the file are counted in 16-bit words.
inline constexpr std::uint16_t headerWords = 9;
inline constexpr std::uint32_t recordHeadWords = 3;
inline constexpr std::size_t faceNameBytes = 32;

inline constexpr std::uint32_t placeableKey = 0x9AC6CDD7;
inline constexpr std::size_t placeableHeaderBytes = 22;

/// The exclusive-or of the words in these bytes. Over a whole placeable header it is 0.
inline std::uint16_t checksum(std::string_view bytes)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        sum ^= unsigned{static_cast<unsigned char>(bytes[i])} << i % 2 * 8;
    return static_cast<std::uint16_t>(sum);
}

} // namespace bandscope::wmf
