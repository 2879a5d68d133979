/*
 * Draws the first two scores of each point on a surface, into a metafile or on a printed page.
 * Each form first refuses what cannot be drawn, then lets forEachPoint filter and colour the
 * points and hand them to a callback that makes the mark. The surface and the page get a scale in
 * units of score, so scores serve directly as coordinates, while the metafile multiplies them by
 * the factors of its frame. The printed page changes to a scale in centimetres once the diagram is
 * done, because the legend is laid out on paper.
 */
#include "analysis/pca_diagram.h"

#include "colour/mixing.h"
#include "colour/row_colours.h"
#include "model/status.h"

namespace bandscope {
namespace {

// Called before any drawing or change of scale. Equal limits give a span of 0, by which frameFor
// and printPCADiagram would divide.
void requireDrawable(const PcaState& pca, const DiagramLimits& limits)
{
    if (pca.result.varCount() == 0)
        throw Refusal("There is no analysis to draw.");
    for (const auto& [name, axis] : {std::pair{"PC1", limits.pc1}, std::pair{"PC2", limits.pc2}}) {
        if (axis.min == axis.max)
            throw Refusal(std::string("The diagram cannot be drawn: the minimum and the maximum of ") + name +
                          " are equal.");
    }
}

// No colour means that the point is left out of the plot. In the default case, which serves
// Colouring::bandscope, that happens to a point without a working row.
std::optional<Colour> colourOf(std::size_t point, const PcaState& pca, Colouring colouring)
{
    switch (colouring) {
    case Colouring::black: return colours::black;
    case Colouring::depth: return depthColour(pca.result.sample.depth(point), pca.pcaDepths);
    case Colouring::cluster: return clusterColour(pca.result.pointCluster, point);
    default:
        const std::optional<std::size_t> row = pca.result.workingRowOf(point);
        return row ? std::optional(coloursOfRow(*row).mixed) : std::nullopt;
    }
}

/// Hands over the two scores and the colour of each point that is within the limits and has a colour.
void forEachPoint(const PcaState& pca, const DiagramLimits& limits, Colouring colouring, auto draw)
{
    const PcaResult& result = pca.result;
    for (std::size_t point = 0; point < result.sample.size(); ++point) {
        // Columns 0 and 1 are read without a check of their own; performPca turns away a selection
        // of fewer than two channels.
        const Point scores{result.pcScores(point, 0), result.pcScores(point, 1)};
        // The scores are rounded just as the limits were. A minimum entered as 0.1 is slightly
        // more than 0.1 in single precision, so an unrounded score of 0.1 would fall below it. The
        // callback still receives the unrounded scores.
        if (!limits.pc1.contains(toSingle(scores.x)) || !limits.pc2.contains(toSingle(scores.y)) ||
            !limits.depths.contains(toSingle(result.sample.depth(point))))
            continue;
        if (const std::optional<Colour> colour = colourOf(point, pca, colouring))
            draw(scores, *colour);
    }
}

// Both lines run through score 0, not along the edges. If the limits of an axis do not include 0,
// the line across it lies outside the scale.
void drawAxes(Surface& surface, const DiagramLimits& limits)
{
    surface.setDrawWidth(1);
    surface.line({0, limits.pc2.min}, {0, limits.pc2.max});
    surface.line({limits.pc1.min, 0}, {limits.pc1.max, 0});
}

// The metafile

struct MetafileFrame {
    wmf::UnitPoint extent;
    /// Logical units for a unit of score. The vertical one is negative, since scores grow upwards.
    float sx;
    float sy;
    wmf::UnitBox bounds;
};

// The range is checked while the size is still a double, before it is narrowed to a unit. 10 cm
// gives 5511 units and 59 cm gives 32519.
wmf::Unit extentOf(double centimetres)
{
    const double units = plotUnitsOf(centimetres);
    if (units < 2 || units > wmf::largestUnit)
        throw Refusal("The horizontal and the vertical size must be greater than 0 and at most 59 cm.");
    return wmf::toUnit(units);
}

wmf::Unit edgeAt(double limit, float scale)
{
    const float units = toSingle(limit) * scale;
    // The comparison is negated so that a NaN is refused too, as when an infinite limit meets a
    // scale of 0. A scale of 0 arises when the span is too large for the quotient.
    if (scale == 0 || !(std::abs(units) <= wmf::largestUnit))
        throw Refusal("These axis limits are beyond the range of a metafile of this size.");
    return wmf::toUnit(units);
}

// Score 0 stays at logical 0 and the edges are placed around it. With a width of 5511 units and
// PC1 from -4 to 6, sx is 551.1 and the edges lie at -2204.4 and 3306.6 before conversion. The
// negative sy puts the greatest PC2 at the top.
MetafileFrame frameFor(const DiagramLimits& limits, Size centimetres)
{
    const wmf::UnitPoint extent{extentOf(centimetres.width), extentOf(centimetres.height)};
    const float sx = extent.x / toSingle(limits.pc1.span());
    const float sy = -extent.y / toSingle(limits.pc2.span());
    return {extent,
            sx,
            sy,
            {edgeAt(limits.pc1.min, sx), edgeAt(limits.pc2.max, sy), edgeAt(limits.pc1.max, sx),
             edgeAt(limits.pc2.min, sy)}};
}

// Both texts are right-aligned, so the point given is where each one ends. Escapement counts
// tenths of a degree, and 900 makes PC2 read upwards beside its axis.
void recordLabels(MetafileRecorder& recorder, const wmf::UnitBox& bounds)
{
    constexpr double inset = 70;
    constexpr double besideAxis = -250;
    constexpr std::int16_t readingUpwards = 900;
    const auto label = [&](std::string_view text, Point end, std::int16_t escapement) {
        const auto font = recorder.use(wmf::Typeface{220, 110, wmf::boldWeight, escapement});
        recorder.setTextAlign(wmf::Align::right);
        recorder.textOut(toUnits(end), text);
    };
    label("PC1", {bounds.right - inset, inset}, 0);
    label("PC2", {besideAxis, bounds.top + inset}, readingUpwards);
}

// The print

// In centimetres.
constexpr double aboveDiagram = 3;
constexpr double aboveLegend = 1.5;
constexpr double leftOfLegend = 2;

const Font headingFont{"Arial", 12};
const Font legendFont{"Arial", 10};

void requirePrintable(Size size, Size paper, const Separators& separators)
{
    if (size.width <= 0 || size.height <= 0)
        throw Refusal("The size of the diagram must be greater than 0.");
    // Only the diagram and the space above it are counted. The legend needs no room here, since it
    // can go on to another page.
    const Size room{largestSizeIn(paper.width), largestSizeIn(paper.height - aboveDiagram)};
    if (size.width > room.width || size.height > room.height)
        throw TooLarge("The page has room for " + formatNumber(room.width, "0.0", separators) + " by " +
                       formatNumber(room.height, "0.0", separators) +
                       " cm. In Print Preferences, reduce the size of the diagram.");
}

void printLabels(Surface& page, const DiagramLimits& limits)
{
    page.setFont(headingFont);
    page.text({limits.pc1.max - page.textWidth("PC1"), -page.textHeight() / 2}, "PC1");
    page.centredText({0, limits.pc2.max}, "PC2");
}

void printAnalysis(Legend& legend, const PcaResult& result, const Separators& separators)
{
    constexpr std::size_t twoTabStops = 16;
    legend.print("Logs used in analysis");
    for (const std::string& name : result.sample.varNames)
        legend.print(std::string(twoTabStops, ' ') + name);
    legend.print();
    // The eigenvalues were sorted with the largest first, so these are the two components with the
    // greatest shares, the same two that are plotted.
    for (const std::size_t component : {0, 1}) {
        legend.print(result.componentNames()[component] + " contains " +
                     formatNumber(result.shareOf(component), "0.0%", separators) + " of variability.");
    }
    legend.print();
}

// Black points and cluster colours add no line to the legend.
void printColouring(Legend& legend, Colouring colouring)
{
    const auto& [left, middle, right] = model.columnStyle;
    if (colouring == Colouring::depth)
        legend.print("Points colour coded by depth");
    else if (colouring == Colouring::bandscope)
        legend.print("Points colour coded using Bandscope Colours: " + left.columnTitle + ", " +
                     middle.columnTitle + " & " + right.columnTitle);
}

std::string depthsText(Range depths, const Separators& separators)
{
    return formatNumber(depths.min, "0.0", separators) + " to " +
           formatNumber(depths.max, "0.0", separators) + " " + model.depthAxis.depthUnits;
}

} // namespace

void plotPCAGraph(Surface& surface, const PcaState& pca, const DiagramLimits& limits)
{
    requireDrawable(pca, limits);
    setStatus("Plotting PCA graph");
    // The larger PC2 limit is given as the top, which makes scores grow upwards.
    surface.setScale({limits.pc1.min, limits.pc2.max, limits.pc1.max, limits.pc2.min});
    drawAxes(surface, limits);
    surface.setDrawWidth(screenDotWidth);
    std::size_t drawn = 0;
    forEachPoint(pca, limits, Colouring::black, [&](Point scores, Colour colour) {
        // Counts the points drawn, not those examined, so points outside the limits do not bring a
        // refresh nearer.
        if (++drawn % pointsPerRefresh == 0)
            surface.refresh();
        surface.dot(scores, colour);
    });
    setStatusReady();
}

Metafile plotPCAMetafile(const PcaState& pca, const DiagramLimits& limits, Size centimetres,
                         Colouring colouring)
{
    requireDrawable(pca, limits);
    setStatus("Plotting PCA metafile");
    const MetafileFrame frame = frameFor(limits, centimetres);
    const wmf::UnitBox& bounds = frame.bounds;
    // The origin is the top left corner of the bounds, generally not 0, because logical 0 belongs
    // to score 0.
    MetafileRecorder recorder({bounds.left, bounds.top}, frame.extent);
    {
        // The block ends the life of the pen before the recorder is moved into finishPlot. The
        // brush likewise lives for just one point.
        const auto pen = recorder.use(wmf::Pen{.width = 2});
        recorder.line({0, bounds.bottom}, {0, bounds.top});
        recorder.line({bounds.left, 0}, {bounds.right, 0});
        forEachPoint(pca, limits, colouring, [&](Point scores, Colour colour) {
            const auto brush = recorder.use(wmf::Brush{colour});
            recorder.ellipse(markerAround({frame.sx * scores.x, frame.sy * scores.y}));
        });
        recordLabels(recorder, bounds);
    }
    return finishPlot("LastPCA.WMF", std::move(recorder), bounds);
}

void printPCADiagram(Surface& page, const PcaState& pca, const DiagramLimits& limits, Size centimetres,
                     Colouring colouring, const Separators& separators)
{
    requireDrawable(pca, limits);
    const Size paper = sizeInCentimetres(page);
    requirePrintable(centimetres, paper, separators);
    // The scale covers the whole sheet, with the diagram centred across it. PC1 from -2 to 3 on 10
    // cm is 0.5 per centimetre; on paper 21 cm wide each margin is 5.5 cm or 2.75, so the scale
    // runs from -4.75 to 5.75.
    const Size scoresPerCentimetre{limits.pc1.span() / centimetres.width,
                                   limits.pc2.span() / centimetres.height};
    const double margin = (paper.width - centimetres.width) / 2 * scoresPerCentimetre.width;
    const double top = limits.pc2.max + aboveDiagram * scoresPerCentimetre.height;
    page.setScale({limits.pc1.min - margin, top, limits.pc1.max + margin,
                   top - paper.height * scoresPerCentimetre.height});

    setStatus("Plotting PCA graph");
    drawAxes(page, limits);
    printLabels(page, limits);
    page.setDrawWidth(printedDotWidth);
    forEachPoint(pca, limits, colouring, [&](Point scores, Colour colour) { page.dot(scores, colour); });

    // Must follow the last point, since the dots are placed in scores. Legend needs y to grow
    // downwards, which the scale of the diagram does not do. A diagram 12 cm high puts the first
    // line at 3 + 12 + 1.5 = 16.5 cm.
    page.setScale({0, 0, paper.width, paper.height});
    Legend legend(page, {leftOfLegend, aboveDiagram + centimetres.height + aboveLegend},
                  Legend::Alignment::left);
    legend.print("Bandscope Princpal Component Anlysis Plot");
    legend.print();
    // The title above still uses the heading font that printLabels set; from here on the lines are
    // smaller, and so is the step between them.
    page.setFont(legendFont);
    printAnalysis(legend, pca.result, separators);
    printColouring(legend, colouring);
    legend.print("Depth range analysed: " + depthsText(pca.pcaDepths, separators));
    legend.print("Depth range plotted: " + depthsText(limits.depths, separators));
    legend.print(model.print.sheetTitle);
    legend.print();
    legend.print("Bandscope");
    setStatusReady();
}

} // namespace bandscope
