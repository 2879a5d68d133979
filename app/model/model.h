#pragma once

#include "model/colour_settings.h"
#include "model/data_sets.h"
#include "model/page_settings.h"

#include <cstdint>

namespace bandscope {

/// Menu checks and check boxes that take effect at once.
struct Options {
    bool automaticRedraw = true;
    bool automaticDepthScale = true;
    bool printDataValues = true;
    bool portrait = true;

    bool operator==(const Options&) const = default;
};

/// How often each data set has been replaced. Whoever keeps row numbers or a copy across events keeps the
/// count with them, and so can tell when they have gone stale.
struct Revisions {
    std::uint64_t load = 0;
    /// Loads, and sorts that moved the rows.
    std::uint64_t rawRows = 0;
    /// Calculations, and whatever discarded one.
    std::uint64_t calculation = 0;
    /// Builds and resamplings. Smoothing keeps the rows and is not counted.
    std::uint64_t workingRows = 0;
    std::uint64_t extraPoints = 0;

    bool operator==(const Revisions&) const = default;
};

/// Everything that more than one window uses. Settings are written in place; data sets are replaced
/// through replace.h, which keeps them in step with each other.
struct Model {
    FileState files;
    RawDataSet raw;
    CalcDataSet calc;
    PlotDataSet plot;
    ExtraDataSet extra;
    ClusterState clusters;

    ColumnScales scales;
    PerColumn<ColumnCurve> columnCurve;
    ColourMix mix;

    PerColumn<ColumnStyle> columnStyle{{{"Red"}, {"Green"}, {"Blue"}}};
    DepthAxis depthAxis;
    PrintSettings print;
    ExtraStyle extraStyle;

    Options options;
    Revisions revisions;

    bool operator==(const Model&) const = default;
};

/// The one model of the process. Only the event thread touches it.
extern Model model;

/// Empties the data sets and gives every setting its start value.
void setDefaults();

} // namespace bandscope
