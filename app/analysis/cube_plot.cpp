/*
 * Draws the working rows as coloured points in a projected cube, on the screen, into a metafile or
 * on a printed page. Each way draws the scenery behind, then the points, then the scenery in
 * front, and this order alone decides what covers what. The screen takes rows as they are stored,
 * while the metafile and the print share a loop that goes by depthOrder(). Plot units have their
 * origin at the cube's centre; surfaces get a scale to match, and the metafile converts each point
 * itself.
 */
#include "analysis/cube_plot.h"

#include "model/model.h"
#include "model/status.h"

#include <algorithm>

namespace bandscope {
namespace {

/// However the cube is turned, it stays about this near to the centre with its axes and their names.
constexpr double plotReach = 2.2;
// The whole surface spans 4.4 units across and 5.4 down, whatever its shape, so the cube may look
// stretched.
constexpr Box screenScale{-plotReach, -2.7, plotReach, 2.7};
constexpr std::size_t rowsOfQuickView = 100;

const Font boldFont{"Arial", 12, true};

Colour rowColour(std::size_t row, Colouring colouring)
{
    // Passes on the depth limits of the plotted data, so that colours by depth span just those.
    return workingRowColour(row, colouring, {model.plot.dataDepthMin, model.plot.dataDepthMax});
}

void drawScenery(Surface& surface, const Scenery& scenery)
{
    // Width and font are state of the surface. Callers must therefore set their dot width after
    // this call and not before it.
    surface.setDrawWidth(1);
    surface.setFont(boldFont);
    for (const auto& [from, to] : scenery.lines)
        surface.line(from, to);
    // The place is the middle of the letter, but text hangs down from its y, so it moves up by
    // half its height. The font has to be set by then, as the height depends on it.
    for (const auto& [centre, text] : scenery.letters)
        surface.centredText({centre.x, centre.y - surface.textHeight() / 2}, text);
}

void plotOnScreen(Surface& surface, const CubeView& view, Colouring colouring, std::size_t step)
{
    surface.setScale(screenScale);
    drawScenery(surface, sceneryBehind(view, CentreLines::drawn));
    surface.setDrawWidth(screenDotWidth);
    // The step must be at least 1, or the loop would not end.
    for (std::size_t row = 0, drawn = 0; row < model.plot.plotLines(); row += step) {
        surface.dot(view.project(cubePointOf(row)), rowColour(row, colouring));
        // Counts the dots drawn and not the row numbers, so refreshes come equally often at any
        // step.
        if (++drawn % pointsPerRefresh == 0)
            surface.refresh();
    }
    drawScenery(surface, sceneryInFront(view));
}

/// Hands over the projected place and the colour of each row. Only the mixed colours come with status texts.
void forEachRowFromBehind(const CubeView& view, Colouring colouring, auto draw)
{
    const auto tell = [colouring](const char* status) {
        if (colouring == Colouring::bandscope)
            setStatus(status);
    };
    tell("Sorting Data");
    // The order is worked out in full before the first point is handed over, as later points cover
    // earlier ones.
    const std::vector<std::size_t> rows = depthOrder(view);
    tell("Plotting 3D Bandscope diagram");
    for (const std::size_t row : rows)
        draw(view.project(cubePointOf(row)), rowColour(row, colouring));
    tell("Ready");
}

// The metafile

constexpr wmf::Unit metafileExtent = 5512;
// 5512 units for 4.4 plot units, about 1252.7 to one.
constexpr double metafileScale = metafileExtent / (2 * plotReach);
constexpr wmf::Unit letterHeight = 280;

Point inUnits(Point point)
{
    // Rounds down on both sides of the centre, where cutting off the fraction would pull points
    // towards it: 1 becomes 1252 and -1 becomes -1253.
    return {std::floor(point.x * metafileScale), std::floor(point.y * metafileScale)};
}

void recordScenery(MetafileRecorder& recorder, const Scenery& scenery)
{
    for (const auto& [from, to] : scenery.lines)
        recorder.line(toUnits(inUnits(from)), toUnits(inUnits(to)), wmf::Pen{.width = 2});

    // The letters are 280 units high, so each starts 140 above its centre.
    const auto font = recorder.use(wmf::Typeface{letterHeight, letterHeight / 2, wmf::boldWeight});
    recorder.setTextAlign(wmf::Align::centre);
    for (const auto& [centre, text] : scenery.letters) {
        const Point at = inUnits(centre);
        recorder.textOut(toUnits({at.x, at.y - letterHeight / 2}), text);
    }
}

// The print

/// So many plot units take up the size that the user asks for.
constexpr double printedUnits = 4;

std::string axisText(std::size_t column, const Separators& separators)
{
    constexpr PerColumn<const char*> axes{"x", "y", "z"};
    const ColumnStyle& style = model.columnStyle[column];
    const Range range = model.scales.columnRange[column];
    // The parentheses make a string first; an array of characters cannot be added to the pointer
    // in axes.
    return axes[column] + (" axis represents " + style.columnTitle) + " - Scale " +
           formatNumber(range.min, style.columnFormat, separators) + " to " +
           formatNumber(range.max, style.columnFormat, separators);
}

void printLegend(Surface& page, const Separators& separators)
{
    // The place is in plot units, so the page must already have the scale that printCube() sets.
    // It starts at the lower edge of the plot's reach.
    Legend legend(page, {0, plotReach}, Legend::Alignment::centre);
    page.setFont(boldFont);
    legend.print("Bandscope Outputs");
    legend.print();
    page.setFont({"Arial", 10});
    for (std::size_t column = 0; column < columnCount; ++column)
        legend.print(axisText(column, separators));
    legend.print();
    legend.print(model.print.sheetTitle);
    legend.print();
    legend.print("Bandscope");
}

} // namespace

void plotQuickView(Surface& surface, const CubeView& view)
{
    // Adding 1 keeps the step from being 0 below a hundred rows. 50 rows are all drawn; 1000 rows
    // give a step of 11 and 91 dots.
    plotByDepthColour(surface, view, model.plot.plotLines() / rowsOfQuickView + 1);
}

void plotByDepthColour(Surface& surface, const CubeView& view, std::size_t step)
{
    plotOnScreen(surface, view, Colouring::depth, step);
}

void plotMixColour(Surface& surface, const CubeView& view)
{
    setStatus("Plotting 3D Bandscope Image");
    plotOnScreen(surface, view, Colouring::bandscope, 1);
    setStatusReady();
}

Metafile plotCubeMetafile(const CubeView& view, Colouring colouring, Outlines outlines)
{
    // The corners go through the same conversion as the points, about 2756 units to either side of
    // the centre, so the frame fits the drawing.
    const wmf::UnitPoint topLeft = toUnits(inUnits({-plotReach, -plotReach}));
    const wmf::UnitPoint bottomRight = toUnits(inUnits({plotReach, plotReach}));
    MetafileRecorder recorder(topLeft, {metafileExtent, metafileExtent});
    recordScenery(recorder, sceneryBehind(view, CentreLines::omitted));
    forEachRowFromBehind(view, colouring, [&](Point place, Colour colour) {
        // Only the outline changes with the choice; the filling always has the row's colour.
        const wmf::Pen pen{outlines == Outlines::black ? colours::black : colour, 1, wmf::PenStyle::dashed};
        recorder.ellipse(markerAround(inUnits(place)), pen, wmf::Brush{colour});
    });
    recordScenery(recorder, sceneryInFront(view));
    return finishPlot("Last3D.WMF", std::move(recorder),
                      {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
}

Range cubeSizesFor(const Surface& page)
{
    const Size paper = sizeInCentimetres(page);
    // The shorter side of the paper sets the limit, so the plot fits both ways.
    return {1, largestSizeIn(std::min(paper.width, paper.height))};
}

void printCube(Surface& page, const CubeView& view, double centimetres, const Separators& separators)
{
    const Size paper = sizeInCentimetres(page);
    // For 10 centimetres this is 0.4 units, so a sheet 21 centimetres wide reaches from -4.2 to
    // 4.2. One factor serves both directions, which keeps the cube undistorted.
    const double unitsPerCentimetre = printedUnits / centimetres;
    const Point corner{paper.width / 2 * unitsPerCentimetre, paper.height / 2 * unitsPerCentimetre};
    page.setScale({-corner.x, -corner.y, corner.x, corner.y});

    drawScenery(page, sceneryBehind(view, CentreLines::drawn));
    // Has to follow the scenery, which sets a width of its own.
    page.setDrawWidth(printedDotWidth);
    forEachRowFromBehind(view, Colouring::bandscope,
                         [&](Point place, Colour colour) { page.dot(place, colour); });
    drawScenery(page, sceneryInFront(view));
    // Comes last because it changes the page's font, which the scenery sets for itself but the
    // legend leaves behind.
    printLegend(page, separators);
}

} // namespace bandscope
