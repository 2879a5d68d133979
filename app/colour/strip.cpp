#include "colour/strip.h"

#include "base/number_text.h"
#include "colour/mixing.h"
#include "colour/row_colours.h"
#include "model/model.h"
#include "model/status.h"

#include <algorithm>

namespace bandscope {
namespace {

/// From twice this many rows on, only every second, third or further one is painted.
constexpr std::size_t enoughRows = 1000;
constexpr std::size_t rowsBetweenYields = 100;

/// It stands for the rows down to the next one that is painted.
void drawRow(const PerColumn<Surface*>& bars, Surface& strip, std::size_t row, std::size_t stride)
{
    const RowColours look = coloursOfRow(row);
    const auto top = static_cast<double>(row);
    const auto bottom = static_cast<double>(row + stride);
    if (model.clusters.clustersValid) {
        strip.fillBox({0, top, 0.5, bottom}, look.mixed);
        strip.fillBox({0.5, top, 1, bottom}, clusterColour(model.clusters.plotCluster, row));
    } else {
        strip.fillBox({0, top, 1, bottom}, look.mixed);
    }
    for (std::size_t column = 0; column < columnCount; ++column)
        bars[column]->fillBox({0, top, look.values[column], bottom}, look.columns[column]);
}

} // namespace

void drawStrip(const PerColumn<Surface*>& bars, Surface& strip, const std::function<bool()>& keepDrawing)
{
    const std::size_t rows = model.plot.plotLines();
    const auto revision = model.revisions.workingRows;

    // The last row begins at the bottom edge, unless it is the only one.
    const double bottom = std::max(static_cast<double>(rows) - 1, 1.0);
    strip.setScale({0, 0, 1, bottom});
    for (std::size_t column = 0; column < columnCount; ++column) {
        const Range range = model.scales.columnRange[column];
        bars[column]->setScale({range.min, 0, range.max, bottom});
    }

    const std::size_t stride = std::max<std::size_t>(rows / enoughRows, 1);
    for (std::size_t row = 0; row < rows; row += stride) {
        if (row % (rowsBetweenYields * stride) == 0) {
            setStatus(percentText(row + 1, rows));
            strip.refresh();
            for (Surface* const surface : bars)
                surface->refresh();
            yieldToEvents(Input::accepted);
            if (!keepDrawing() || model.revisions.workingRows != revision)
                return;
        }
        drawRow(bars, strip, row, stride);
    }
}

} // namespace bandscope
