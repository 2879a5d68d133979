/*
 * Shared ground for the sheet tests: a small model with round numbers, and matchers for the shapes
 * a RecordingSurface collects. Tests choose rows with useDepths or plotExtra, draw, and then
 * filter the recorded shapes by colour or page. At the model's scale, one depth unit is one
 * millimetre and, on paperOf, one pixel, so expected positions can be read straight from the
 * depths.
 */
#pragma once

#include "support/model_test.h"

#include <algorithm>

namespace bandscope {

/// Three columns from 0 to 100 over the depths 0 to 100, at one millimetre for each depth unit.
class SheetTest : public ModelTest {
protected:
    SheetTest()
    {
        model.scales.columnRange = {{{0, 100}, {0, 100}, {0, 100}}};
        model.depthAxis = {.printDepthMin = 0, .printDepthMax = 100, .depthScale = 10};
        model.print.sheetTitle = "Title";
        model.extraStyle.extraAxisMax = 40;
        model.extra.extraData = Table(0, ExtraDataSet::width);
        // A single row starts no band, so a test that wants bands calls useDepths again with more
        // rows.
        useDepths({0});
    }

    // Replaces all rows, giving each the same three values. The defaults 20, 40 and 60 are 51, 102
    // and 153 on a colour scale of 255.
    static void useDepths(const std::vector<double>& depths, PerColumn<double> values = {20, 40, 60})
    {
        model.plot.plotData = Table(0, PlotDataSet::width);
        for (const double depth : depths)
            model.plot.plotData.appendRow({depth, values[0], values[1], values[2]});
        model.plot.plotInterval = 1;
    }

    // Each row is a depth and a value, in that order. The column is switched on as well, which
    // also makes the sheet wider.
    static void plotExtra(Table points)
    {
        model.extra.extraData = std::move(points);
        model.extraStyle.plotExtra = true;
    }
};

/// One pixel for each millimetre.
inline RecordingSurface paperOf(double width, double height)
{
    return RecordingSurface({width, height}, millimetresPerInch);
}

// How far a coordinate may be off, in pixels: enough for rounding in floating point, but far less
// than one metafile unit.
inline constexpr double hair = 1e-3;

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < hair && std::abs(arg.y - y) < hair;
}

// Fits any shape with a box member, such as frames, filled boxes and ellipses. The worst of the
// four edges decides.
MATCHER_P4(Spans, left, top, right, bottom, "")
{
    const Box box = arg.box;
    *result_listener << "spans " << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom;
    return std::max({std::abs(box.left - left), std::abs(box.top - top), std::abs(box.right - right),
                     std::abs(box.bottom - bottom)}) < hair;
}

inline std::vector<shape::Line> linesIn(Colour colour, const RecordingSurface& surface, std::size_t page = 0)
{
    std::vector<shape::Line> lines = surface.all<shape::Line>(page);
    // Works on a copy and keeps the order of drawing, so index 0 is the first line drawn in that
    // colour.
    std::erase_if(lines, [colour](const shape::Line& line) { return line.colour != colour; });
    return lines;
}

inline std::vector<std::string> textsOn(const RecordingSurface& surface, std::size_t page = 0)
{
    std::vector<std::string> texts;
    for (const shape::Text& text : surface.all<shape::Text>(page))
        texts.push_back(text.text);
    return texts;
}

} // namespace bandscope
