#pragma once

#include "base/range.h"
#include "graphics/colour.h"
#include "model/data_sets.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace bandscope {

struct ColumnScales {
    /// Natural logarithms while the column is logarithmic.
    PerColumn<Range> columnRange{};
    PerColumn<bool> columnLog{};
    bool extraLog = false;

    /// A value in the units of its column's range. One that has no logarithm stands at the minimum.
    double onScale(std::size_t column, double value) const
    {
        if (!columnLog[column])
            return value;
        return value > 0 ? std::log(value) : columnRange[column].min;
    }

    /// The column's range in the units of its values.
    Range inDataUnits(std::size_t column) const
    {
        const Range range = columnRange[column];
        return columnLog[column] ? Range{std::exp(range.min), std::exp(range.max)} : range;
    }

    bool operator==(const ColumnScales&) const = default;
};

/// A settings file may hold any other number too, which counts as a sigmoid.
enum class CurveKind : std::int16_t { linear = 1, quadratic = 2, sigmoid = 3 };

/// c0 to c3: of the polynomial, by power of the fraction f; of the sigmoid 1 / (1 + e^(c1 - c0 f)).
using CurveCoefficients = std::array<double, 4>;

/// x is a fraction of the column's range and y one of the full intensity.
struct CurvePoint {
    double x = 0;
    double y = 0;

    bool operator==(const CurvePoint&) const = default;
};

/// How a column's values become intensities.
struct ColumnCurve {
    CurveCoefficients curveCoef{0, 1, 0, 0};
    CurveKind curveKind = CurveKind::linear;
    bool curveReversed = false;
    bool curveStepped = false;
    std::int16_t curveSteps = 1;
    /// The two ends and the middle point of a quadratic; the first two also fix a sigmoid.
    std::array<CurvePoint, 3> curvePoints{{{0, 0}, {1, 1}, {0, 0}}};

    bool isPolynomial() const { return curveKind == CurveKind::linear || curveKind == CurveKind::quadratic; }

    bool operator==(const ColumnCurve&) const = default;
};

/// A settings file may hold any other number too, which mixes to black.
enum class MixMode : std::int16_t { average = 1, logicalOr = 2, maximum = 3, minimum = 4, hsv = 5 };

/// A column's colours at intensity 0 and at 255.
struct ColourEnds {
    Colour low = colours::black;
    Colour high = colours::black;

    bool operator==(const ColourEnds&) const = default;
};

inline constexpr PerColumn<ColourEnds> defaultColourEnds{
    {{colours::black, colours::red}, {colours::black, colours::green}, {colours::black, colours::blue}}};

struct ColourMix {
    PerColumn<ColourEnds> colourEnds = defaultColourEnds;
    MixMode mixMode = MixMode::logicalOr;

    bool operator==(const ColourMix&) const = default;
};

} // namespace bandscope
