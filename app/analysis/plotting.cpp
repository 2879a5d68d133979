/*
 * Supplies the colours, sizes and output steps that the plots share. Colours are chosen per row
 * from a depth, a cluster or the mixed column colours. Sizes are converted between centimetres,
 * twips and metafile units, and a finished recording is written to disk and loaded again from
 * there.
 */
#include "analysis/plotting.h"

#include "colour/mixing.h"
#include "colour/row_colours.h"
#include "model/model.h"
#include "model/status.h"

namespace bandscope {

Colour depthColour(double depth, Range interval)
{
    // Only green varies: halfway down the interval it is 127.5, which rounds to the even 128.
    return rgb(255, roundHalfEven(interval.fractionOf(depth) * 255), 0);
}

Colour workingRowColour(std::size_t row, Colouring colouring, Range depths)
{
    switch (colouring) {
    case Colouring::bandscope: return coloursOfRow(row).mixed;
    case Colouring::depth: return depthColour(model.plot.depth(row), depths);
    case Colouring::cluster: return clusterColour(model.clusters.plotCluster, row);
    default: return colours::black;
    }
}

PerColumn<double> fractionsOfRow(std::size_t row)
{
    PerColumn<double> values = valuesOnScale(row);
    for (std::size_t column = 0; column < columnCount; ++column)
        values[column] = model.scales.columnRange[column].fractionOf(values[column]);
    return values;
}

Size sizeInCentimetres(const Surface& page)
{
    constexpr double twipsPerCentimetre = 566.929;
    const Size twips = page.sizeInTwips();
    return {toSingle(twips.width / twipsPerCentimetre), toSingle(twips.height / twipsPerCentimetre)};
}

double largestSizeIn(double centimetres)
{
    constexpr double roundingError = 1e-3;
    // The small addition makes up for single precision. 20.3 is stored as about 20.299999, and
    // without it the floor would give 20.2.
    return toSingle(std::floor(10 * centimetres + roundingError) / 10);
}

void Legend::print(std::string_view line)
{
    // An empty line only moves down and never starts a page, so a blank at the foot of a full page
    // costs nothing until more text follows.
    if (!line.empty()) {
        if (next_.y + page_.textHeight() > page_.scale().bottom) {
            page_.newPage();
            // Only y starts afresh; x keeps the position given at construction.
            next_.y = page_.scale().top;
        }
        if (alignment_ == Alignment::centre)
            page_.centredText(next_, line);
        else
            page_.text(next_, line);
    }
    next_.y += page_.textHeight();
}

double plotUnitsOf(double centimetres)
{
    constexpr double centimetresPerInch = 2.54;
    return std::floor(centimetres / centimetresPerInch * plotUnitsPerInch);
}

wmf::UnitPoint toUnits(Point point)
{
    return {wmf::toUnit(point.x), wmf::toUnit(point.y)};
}

wmf::UnitBox markerAround(Point centre)
{
    // In logical units: 60 across at 1400 to the inch is about 1.1 mm.
    constexpr double radius = 30;
    return {wmf::toUnit(centre.x - radius), wmf::toUnit(centre.y - radius), wmf::toUnit(centre.x + radius),
            wmf::toUnit(centre.y + radius)};
}

Metafile finishPlot(std::string_view fileName, MetafileRecorder recorder, const wmf::UnitBox& bounds)
{
    const Path path = graphicsWorkFolder() / fileName;
    finishPlaceableMetafile(path, std::move(recorder).finish(), bounds, plotUnitsPerInch);
    setStatus("Plotting graph");
    return loadMetafile(path);
}

} // namespace bandscope
