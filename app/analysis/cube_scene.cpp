/*
 * Holds the geometry of the cube plot: it places rows and axes in a cube from -1 to 1, projects
 * them for a given view and sorts rows by nearness. The scenery is split in two lists, so that a
 * caller can draw the points between them. Which walls and axes go where is decided from the
 * azimuth alone, by comparisons that take it to lie between -180 and 180 degrees.
 */
#include "analysis/cube_scene.h"

#include "analysis/plotting.h"
#include "model/model.h"
#include "model/row_sort.h"

#include <cmath>

namespace bandscope {
namespace {

constexpr double radiansOf(double degrees)
{
    constexpr double pi = 3.1415927;
    return degrees * pi / 180;
}

struct Edge {
    CubePoint from;
    CubePoint to;
};

struct Axis {
    std::string_view name;
    CubePoint nameAt;
    /// The shaft and the two strokes of the arrowhead.
    std::array<Edge, 3> strokes;
};

// The shaft starts at the corner where all three axes meet and passes the cube's edge by 0.2. The
// strokes of the head run back from its tip, and the name stands beyond it.
constexpr Axis xAxis{
    "x",
    {1.4, -1, -1},
    {{{{-1, -1, -1}, {1.2, -1, -1}}, {{1.2, -1, -1}, {1.1, -1, -0.9}}, {{1.2, -1, -1}, {1.1, -1, -1.1}}}}};
constexpr Axis yAxis{
    "y",
    {-1, 1.4, -1},
    {{{{-1, 1.2, -1}, {-1, -1, -1}}, {{-1, 1.2, -1}, {-1, 1.1, -1.1}}, {{-1, 1.2, -1}, {-1, 1.1, -0.9}}}}};
constexpr Axis zAxis{"z",
                     {-1, -1, 1.4},
                     {{{{-1, -1, -1}, {-1, -1, 1.2}},
                       {{-1, -1, 1.2}, {-1.05, -0.95, 1.1}},
                       {{-1, -1, 1.2}, {-0.95, -1.05, 1.1}}}}};

/// The x and the y axis are the other two.
constexpr Edge floorEdges[] = {{{1, 1, -1}, {1, -1, -1}}, {{-1, 1, -1}, {1, 1, -1}}};
constexpr Edge linesThroughCentre[] = {
    {{-1, 0, 0}, {1, 0, 0}}, {{0, -1, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 0, 1}}};
// A quarter is exact in binary, so the steps from -1 meet 1 precisely and give nine lines each
// way. A step such as 0.1 could miss the last one.
constexpr double gridStep = 0.25;

void addLines(Scenery& scenery, const CubeView& view, std::span<const Edge> edges)
{
    for (const auto& [from, to] : edges)
        scenery.lines.push_back({view.project(from), view.project(to)});
}

void addName(Scenery& scenery, const CubeView& view, const Axis& axis)
{
    scenery.letters.push_back({view.project(axis.nameAt), axis.name});
}

void addWallGrids(Scenery& scenery, const CubeView& view)
{
    // The grids belong on the two walls away from the viewer. nearness() grows with x while the
    // sine of the azimuth is positive, and with y while its cosine is, so the far wall is then at
    // -1. At 45 degrees both are.
    const double x = view.azimuth() > 0 ? -1 : 1;
    const double y = -90 < view.azimuth() && view.azimuth() <= 90 ? -1 : 1;
    for (double t = -1; t <= 1; t += gridStep) {
        const Edge edges[] = {{{t, y, -1}, {t, y, 1}},
                              {{-1, y, t}, {1, y, t}},
                              {{x, t, -1}, {x, t, 1}},
                              {{x, 1, t}, {x, -1, t}}};
        addLines(scenery, view, edges);
    }
}

} // namespace

CubePoint cubePointOf(std::size_t workingRow)
{
    const auto [left, middle, right] = fractionsOfRow(workingRow);
    // Stretches a fraction to the cube: 0 becomes -1, 0.5 becomes 0 and 1 stays 1.
    return {left * 2 - 1, middle * 2 - 1, right * 2 - 1};
}

// Worked out once for each view, so that projecting a row takes only products and sums.
CubeView::Angle::Angle(double radians) : sin(std::sin(radians)), cos(std::cos(radians)) {}

// On the floor, the y axis is a quarter turn from the x axis.
CubeView::CubeView(int azimuth, int elevation)
    : azimuth_(azimuth), xAxis_(radiansOf(azimuth)), yAxis_(radiansOf(azimuth) + radiansOf(90)),
      tilt_(radiansOf(elevation))
{
}

double CubeView::projectX(CubePoint point) const
{
    return -(xAxis_.cos * point.x + yAxis_.cos * point.y);
}

double CubeView::projectY(CubePoint point) const
{
    // A greater z gives a smaller result, as y runs downwards on the surfaces.
    return (xAxis_.sin * point.x + yAxis_.sin * point.y) * tilt_.sin - point.z * tilt_.cos;
}

double CubeView::nearness(CubePoint point) const
{
    // The greater, the nearer to the viewer. The cosine of the x axis serves for y because it
    // equals the sine of an angle a quarter turn on.
    return point.x * xAxis_.sin * tilt_.cos + point.y * xAxis_.cos * tilt_.cos + point.z * tilt_.sin;
}

std::vector<std::size_t> depthOrder(const CubeView& view)
{
    Table list(model.plot.plotLines(), 2);
    for (std::size_t row = 0; row < list.rows(); ++row) {
        // Values that overflow give no number, and that could not be sorted.
        const double nearness = view.nearness(cubePointOf(row));
        list(row, 0) = std::isnan(nearness) ? 0 : nearness;
        // The row number travels beside its key, so that it can be read back once the list is
        // sorted. A double holds it exactly.
        list(row, 1) = static_cast<double>(row);
    }
    sortRows(list);

    std::vector<std::size_t> rows(list.rows());
    for (std::size_t place = 0; place < rows.size(); ++place)
        rows[place] = static_cast<std::size_t>(list(place, 1));
    return rows;
}

Scenery sceneryBehind(const CubeView& view, CentreLines centreLines)
{
    Scenery scenery;
    // All three axes are drawn here at any azimuth. Those on the near side come again in
    // sceneryInFront(), over the points.
    for (const Axis& axis : {zAxis, xAxis, yAxis})
        addLines(scenery, view, axis.strokes);
    for (const Axis& axis : {xAxis, yAxis, zAxis})
        addName(scenery, view, axis);
    addLines(scenery, view, floorEdges);
    if (centreLines == CentreLines::drawn)
        addLines(scenery, view, linesThroughCentre);
    addWallGrids(scenery, view);
    return scenery;
}

Scenery sceneryInFront(const CubeView& view)
{
    Scenery scenery;
    const auto add = [&](const Axis& axis) {
        addLines(scenery, view, axis.strokes);
        addName(scenery, view, axis);
    };
    const int azimuth = view.azimuth();
    // The x axis runs along y = -1, which is the near side once the azimuth passes 90 degrees
    // either way. The y axis, at x = -1, is near for a negative azimuth. At 45 degrees no axis is
    // added, at 120 x and z, at -45 y and z.
    if (std::abs(azimuth) > 90)
        add(xAxis);
    if (azimuth < 0)
        add(yAxis);
    if (azimuth > 90 || azimuth < 0)
        add(zAxis);
    return scenery;
}

} // namespace bandscope
