#pragma once

#include "base/rounding.h"

#include <cstdint>

namespace bandscope {

/// red + 256 × green + 65536 × blue, the form that the settings file and the metafiles hold too.
using Colour = std::int32_t;

/// Composes a colour from whole numbers, each held to 0..255.
constexpr Colour rgb(double red, double green, double blue)
{
    const auto component = [](double value) { return static_cast<Colour>(heldTo(value, 0, 255)); };
    return component(red) | component(green) << 8 | component(blue) << 16;
}

constexpr int redOf(Colour colour)
{
    return colour & 0xFF;
}

constexpr int greenOf(Colour colour)
{
    return colour >> 8 & 0xFF;
}

constexpr int blueOf(Colour colour)
{
    return colour >> 16 & 0xFF;
}

namespace colours {
inline constexpr Colour black = rgb(0, 0, 0);
inline constexpr Colour white = rgb(255, 255, 255);
inline constexpr Colour red = rgb(255, 0, 0);
inline constexpr Colour green = rgb(0, 255, 0);
inline constexpr Colour blue = rgb(0, 0, 255);
} // namespace colours

} // namespace bandscope
