/*
 * Moves finished data sets into the global model and brings row maps, cluster numbers, ranges,
 * titles and revision counts into line with them. rawToPlot and rawCluster run parallel to the raw
 * rows, so loading and sorting replace both. Builds and resamplings go through setWorkingRows,
 * which clears the row map and refits the depth window; a build from raw rows then fills the map
 * again. Smoothing bypasses that path and leaves the counts alone, which is how a backup can later
 * tell whether it still fits.
 */
#include "model/replace.h"

#include "base/refusal.h"
#include "base/text.h"
#include "model/model.h"
#include "model/row_sort.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bandscope {
namespace {

constexpr std::size_t fewestWorkingRows = 4;

/// The depth window begins and ends on multiples of this.
constexpr double depthWindowStep = 100;
/// The length of paper, in centimetres, that the automatic depth scale gives the depth window.
constexpr double automaticSheetLength = 20;

/// 0 when all rows lie at one depth.
double smallestPositiveStep(const Table& rows)
{
    // Zero doubles as "none found yet". Only neighbouring rows are compared, so the depths should
    // rise: 10, 10, 10.5, 11.5 give 0.5.
    double smallest = 0;
    for (std::size_t row = 1; row < rows.rows(); ++row) {
        const double step = rows(row, 0) - rows(row - 1, 0);
        if (step > 0 && (smallest == 0 || step < smallest))
            smallest = step;
    }
    return smallest;
}

// Needs at least one row, in rising depth order, because the first and last rows supply the depth
// limits. The old row map is cleared here, so a caller that has a new one must fill it afterwards.
void setWorkingRows(Table rows, double interval)
{
    PlotDataSet& plot = model.plot;
    plot.plotData = std::move(rows);
    plot.plotInterval = interval;
    plot.dataDepthMin = plot.depth(0);
    plot.dataDepthMax = plot.depth(plot.plotLines() - 1);
    std::ranges::fill(plot.rawToPlot, noRow);
    ++model.revisions.workingRows;

    DepthAxis& axis = model.depthAxis;
    // Depths from 1234 to 1300 give a window from 1200 to 1400 and an automatic scale of 10 units
    // per centimetre. A maximum that is already a multiple gains a whole further step, so the
    // window has a length even when all rows share one depth.
    axis.printDepthMin = std::floor(plot.dataDepthMin / depthWindowStep) * depthWindowStep;
    axis.printDepthMax = std::floor(plot.dataDepthMax / depthWindowStep + 1) * depthWindowStep;
    if (model.options.automaticDepthScale)
        axis.depthScale = (axis.printDepthMax - axis.printDepthMin) / automaticSheetLength;
}

/// With the extra column's limits back in data units.
void makeExtraColumnLinear()
{
    // The flag is read and cleared in one step, so a second call cannot convert the limits twice.
    if (!std::exchange(model.scales.extraLog, false))
        return;
    // A settings file may have brought limits that were never logarithms.
    const auto inDataUnits = [](double limit) {
        // A limit of 2 becomes about 7.39, while 1000 would overflow to infinity and is kept as it
        // is.
        return std::isfinite(std::exp(limit)) ? std::exp(limit) : limit;
    };
    model.extraStyle.extraAxisMin = inDataUnits(model.extraStyle.extraAxisMin);
    model.extraStyle.extraAxisMax = inDataUnits(model.extraStyle.extraAxisMax);
}

struct SourceNames {
    std::string_view onSheet;
    std::string_view inCaption;
};

SourceNames namesOf(WorkingSource source)
{
    switch (source) {
    case WorkingSource::raw: return {"Standard Data", "Standard Data"};
    case WorkingSource::calculated: return {"Transformed Data", "Transformed Data"};
    default: return {"Principal Component Data", "PC Data"};
    }
}

} // namespace

void replaceRawData(RawDataSet raw, std::string fileTitle)
{
    // Both vectors take their length from raw, so they must be made before it is moved away.
    std::vector<std::int32_t> rawToPlot(raw.rawLines(), noRow);
    std::vector<std::int32_t> rawCluster(raw.rawLines(), noCluster);

    model.raw = std::move(raw);
    model.files.dataFileTitle = std::move(fileTitle);
    model.plot.rawToPlot = std::move(rawToPlot);
    model.clusters.rawCluster = std::move(rawCluster);
    ++model.revisions.load;
    ++model.revisions.rawRows;
    discardCalculatedData();
}

void sortRawRows(std::size_t depthChannel)
{
    // This refers to the model's own table, so the model may change only after the last row has
    // been copied.
    const Table& rows = model.raw.rawData;
    Table keys(rows.rows(), 2);
    for (std::size_t row = 0; row < rows.rows(); ++row) {
        keys(row, 0) = rows(row, depthChannel);
        // The old row number travels with its key, so one sorted list can reorder the rows and
        // both parallel vectors. Depths 30, 10, 20 leave the numbers 1, 2, 0: new row 0 comes from
        // old row 1. Rows of equal depth may change places.
        keys(row, 1) = static_cast<double>(row);
    }
    sortRows(keys);

    Table sorted(0, rows.columns());
    sorted.reserveRows(rows.rows());
    std::vector<std::int32_t> rawToPlot(rows.rows());
    std::vector<std::int32_t> rawCluster(rows.rows());
    for (std::size_t row = 0; row < rawToPlot.size(); ++row) {
        const auto from = static_cast<std::size_t>(keys(row, 1));
        sorted.appendRow(rows.row(from));
        rawToPlot[row] = model.plot.rawToPlot[from];
        rawCluster[row] = model.clusters.rawCluster[from];
    }

    model.raw.rawData = std::move(sorted);
    model.plot.rawToPlot = std::move(rawToPlot);
    model.clusters.rawCluster = std::move(rawCluster);
    ++model.revisions.rawRows;
    discardCalculatedData();
}

void replaceCalculatedData(CalcDataSet calc)
{
    model.calc = std::move(calc);
    ++model.revisions.calculation;
}

void discardCalculatedData()
{
    // Without calculated logs nothing is replaced, so the calculation count stands still.
    if (model.calc.isPerformed())
        replaceCalculatedData({});
}

void replaceClusters(std::vector<std::int32_t> rawCluster, std::int16_t clusterCount)
{
    model.clusters.rawCluster = std::move(rawCluster);
    model.clusters.clusterCount = clusterCount;
    model.clusters.clustersValid = true;
}

void requireUsableRanges(const PerColumn<Range>& columns, Range depths)
{
    if (depths.isEmpty() || std::ranges::any_of(columns, &Range::isEmpty))
        throw Refusal("There is a problem with the data ranges.  Please check them.", Icon::none);
}

void replaceWorkingData(WorkingSet set)
{
    // Checked before the model is touched, so a refusal leaves it as it was.
    if (set.rows.rows() < fewestWorkingRows)
        throw Refusal("Not enough data");

    const bool fromRaw = set.source != WorkingSource::principalComponents;
    // Calculated rows match the raw rows one for one, so both sources look up their clusters
    // through rawRows.
    if (fromRaw && model.clusters.clustersValid)
        set.clusters = model.clusters.ofRawRows().pick(set.rawRows);

    // Worked out first, because the rows are moved away in the next call.
    const double interval = smallestPositiveStep(set.rows);
    setWorkingRows(std::move(set.rows), interval);
    // Must follow setWorkingRows, which has just set every entry to noRow. Raw rows 4 and 7 as the
    // set's first two entries give rawToPlot[4] = 0 and rawToPlot[7] = 1.
    for (std::size_t row = 0; row < set.rawRows.size(); ++row)
        model.plot.rawToPlot[static_cast<std::size_t>(set.rawRows[row])] = static_cast<std::int32_t>(row);
    model.plot.plotFromRaw = fromRaw;
    model.plot.isBuilt = true;
    model.plot.fileTitle = std::move(set.fileTitle);
    model.clusters.plotCluster = std::move(set.clusters);
    if (fromRaw)
        model.print.lineStep = interval;

    // The new ranges are in data units, so the logarithm flags have to be cleared along with them.
    model.scales.columnRange = set.ranges;
    model.scales.columnLog = {};
    makeExtraColumnLinear();
    for (std::size_t column = 0; column < columnCount; ++column)
        model.columnStyle[column].columnTitle = std::move(set.titles[column]);
    model.print.sheetTitle = "Bandscope Output " + std::string(namesOf(set.source).onSheet) + " - " +
                             model.plot.fileTitle + " - " + todayText();
}

// Reads the title stored by the last build, so it must be called after replaceWorkingData to name
// the new well.
std::string workingDataCaption(WorkingSource source)
{
    return "Bandscope - " + model.plot.fileTitle + " " + std::string(namesOf(source).inCaption);
}

void replaceWithResampledRows(Table rows, double interval)
{
    setWorkingRows(std::move(rows), interval);
    // The raw cluster numbers stay, but later builds ignore them until replaceClusters sets the
    // flag again.
    model.clusters.clustersValid = false;
    model.clusters.plotCluster = {};
    model.print.lineStep = interval;
    model.print.sheetTitle += " (resampled)";
}

bool SmoothingBackup::isCurrent() const
{
    // The other counts may have moved on: loading a well or sorting its rows leaves the working
    // rows and extra points in place.
    return revisions.workingRows == model.revisions.workingRows &&
           revisions.extraPoints == model.revisions.extraPoints;
}

// The tables must keep the number, order and depths of the rows, since the row map, depth limits
// and clusters are not updated.
SmoothingBackup replaceWithSmoothedValues(Table rows, Table points)
{
    return {std::exchange(model.plot.plotData, std::move(rows)),
            std::exchange(model.extra.extraData, std::move(points)), model.revisions};
}

void restoreUnsmoothedValues(SmoothingBackup backup)
{
    if (!backup.isCurrent())
        throw Refusal("The data have been replaced since they were smoothed.");
    // The smoothed values come back as a backup and are dropped. No count moves, so after two
    // smoothings the first backup is still current and undoes both.
    replaceWithSmoothedValues(std::move(backup.plotBackup), std::move(backup.extraBackup));
}

void replaceExtraData(ExtraDataSet extra)
{
    model.extra = std::move(extra);
    ++model.revisions.extraPoints;
}

void replaceWithExtraFile(Table points, std::string fileTitle)
{
    replaceExtraData({.extraData = std::move(points), .fromFile = true});
    model.files.extraFileTitle = std::move(fileTitle);
}

void replaceWithCopiedLog(Table points, std::string title, Range extremes)
{
    replaceExtraData({std::move(points)});
    // The old limits are about to be overwritten, so they need no conversion from logarithms.
    model.scales.extraLog = false;
    ExtraStyle& style = model.extraStyle;
    style.extraTitle = std::move(title);
    style.extraAxisMin = extremes.min;
    style.extraAxisMax = extremes.max;
    style.extraLineStep = model.print.lineStep;
}

void replaceWithResampledPoints(Table points, double interval)
{
    // The new set has fromFile false, even if the points came from a file before; title and axis
    // limits stay.
    replaceExtraData({std::move(points)});
    model.extraStyle.extraLineStep = interval;
}

} // namespace bandscope
