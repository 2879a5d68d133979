#pragma once

#include "model/model.h"

#include <cstdint>
#include <string>
#include <vector>

// An operation works out its result beside the model and hands it to one of these as its last step. Each
// settles everything that hangs on the data that it replaces.

namespace bandscope {

/// A new well. None of its rows is calculated, clustered or in the working data, which stay as they are.
void replaceRawData(RawDataSet raw, std::string fileTitle);

/// Puts the raw rows in order of one channel, each with its cluster number and its working row.
/// The calculated logs no longer match them and are discarded.
void sortRawRows(std::size_t depthChannel);

void replaceCalculatedData(CalcDataSet calc);
void discardCalculatedData();

/// One number for each raw row. The working rows get theirs at the next build.
void replaceClusters(std::vector<std::int32_t> rawCluster, std::int16_t clusterCount);

enum class WorkingSource { raw, calculated, principalComponents };

/// What a build of the working data has worked out.
struct WorkingSet {
    WorkingSource source = WorkingSource::raw;
    Table rows{0, PlotDataSet::width};
    PerColumn<Range> ranges{};
    PerColumn<std::string> titles;
    /// For each row, the raw row that it was made from. Empty for principal components.
    std::vector<std::int32_t> rawRows;
    /// Only for principal components: raw rows bring their own.
    ClusterNumbers clusters;
    std::string fileTitle = model.files.dataFileTitle;
};

/// Refuses limits of which a minimum is not below its maximum.
void requireUsableRanges(const PerColumn<Range>& columns, Range depths);

/// Sets the working data with their ranges and titles, makes all columns linear, and fits the sheet's
/// title, depth window and depth scale to them. Refuses fewer than four rows.
void replaceWorkingData(WorkingSet set);

/// The main window's caption for working data from this source.
std::string workingDataCaption(WorkingSource source);

/// The same logs on a regular grid. Such rows belong to no raw row and to no cluster.
void replaceWithResampledRows(Table rows, double interval);

/// The working data and the extra track as they were before a smoothing.
struct SmoothingBackup {
    Table plotBackup;
    Table extraBackup;
    Revisions revisions;

    /// Neither has been replaced since.
    bool isCurrent() const;
};

/// Other values for the same rows and points, so that all that hangs on those holds as it did.
SmoothingBackup replaceWithSmoothedValues(Table rows, Table points);
/// Refuses a backup that is not current.
void restoreUnsmoothedValues(SmoothingBackup backup);

/// The points alone, with no setting of their column.
void replaceExtraData(ExtraDataSet extra);
void replaceWithExtraFile(Table points, std::string fileTitle);
/// The extra column takes the log's title and extremes, on a linear scale, and the curves' depth step.
void replaceWithCopiedLog(Table points, std::string title, Range extremes);
void replaceWithResampledPoints(Table points, double interval);

} // namespace bandscope
