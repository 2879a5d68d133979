#pragma once

#include "graphics/colour.h"

#include <cstdint>
#include <string>

namespace bandscope {

/// How one of the three data columns looks on the sheet.
struct ColumnStyle {
    std::string columnTitle;
    std::string columnFormat = "0.0";
    std::int16_t columnTicks = 10;
    /// Bars start at the zero line when the range spans 0.
    bool clipZero = true;
    /// Bars start at the right edge, whatever clipZero says.
    bool clipMax = false;

    bool operator==(const ColumnStyle&) const = default;
};

struct DepthAxis {
    double printDepthMin = 0;
    double printDepthMax = 500;
    std::string depthUnits = "Metres";
    /// Depth units for each centimetre of paper.
    double depthScale = 100;
    std::int16_t depthTicks = 5;
    std::string depthFormat = "0.0";

    bool operator==(const DepthAxis&) const = default;
};

struct PrintSettings {
    std::string sheetTitle;
    std::string titleFont = "Arial";
    double titleFontSize = 14;
    std::string scaleFont = "Arial";
    double scaleFontSize = 10;
    /// The data columns are filled with bars, not drawn as curves.
    bool colourColumns = true;
    bool colourLine = false;
    bool drawLine = true;
    float lineThickness = 1;
    /// The largest depth gap that a curve bridges.
    double lineStep = 1;

    // In centimetres.
    double dataWidth = 2.5;
    double colourWidth = 4;
    double extraWidth = 4;
    double columnSpacing = 1;

    bool operator==(const PrintSettings&) const = default;
};

struct ExtraStyle {
    std::string extraTitle = "Extra Data";
    bool plotExtra = false;
    /// Both limits are natural logarithms while ColumnScales::extraLog is set.
    double extraAxisMin = 0;
    double extraAxisMax = 1;
    /// The largest depth gap that the extra line bridges.
    double extraLineStep = 50;
    std::int16_t extraTicks = 10;
    std::string extraFormat = "0.0";
    bool extraLine = true;
    bool extraPoint = true;
    bool extraFill = true;
    float extraLineWidth = 1;
    /// The diameter of a point in millimetres.
    float extraPointWidth = 1;
    Colour extraLineColour = colours::red;
    Colour extraPointColour = colours::red;

    bool operator==(const ExtraStyle&) const = default;
};

} // namespace bandscope
