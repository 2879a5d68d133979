#pragma once

#include "base/range.h"
#include "base/table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bandscope {

// Rows, channels and colour columns all count from 0. Only cluster numbers count from 1.

/// The left, middle and right colour columns.
inline constexpr std::size_t columnCount = 3;
template <typename Value>
using PerColumn = std::array<Value, columnCount>;

/// A raw value of this or less is a null. Nulls stay in the data as the numbers that they are.
inline constexpr double highestNull = -997;
inline constexpr double calculatedNull = -999.99f;

constexpr bool isNull(double value)
{
    return value <= highestNull;
}

/// Logged depths are rounded, so steps that are equal in the well differ in the file by up to this share.
inline constexpr double stepSlack = 0.05;

inline constexpr std::int32_t noRow = -999;
inline constexpr std::int32_t noCluster = -999;

struct FileState {
    std::string dataFileTitle = "(none)";
    std::string extraFileTitle = "(none)";
    bool confirmQuit = false;
    bool depthFound = false;

    bool operator==(const FileState&) const = default;
};

/// The logs as they were loaded, one column for each channel.
struct RawDataSet {
    Table rawData;
    std::vector<Range> rawMinMax;
    std::vector<std::string> rawTitles;
    bool fromBinaryFile = false;

    std::size_t rawLines() const { return rawData.rows(); }
    std::size_t rawChannels() const { return rawData.columns(); }
    bool isLoaded() const { return rawLines() > 0; }

    bool operator==(const RawDataSet&) const = default;
};

inline constexpr std::size_t calcChannels = 17;
inline constexpr std::array<std::string_view, calcChannels> calcNames{"Depth",
                                                                      "Gamma Ray",
                                                                      "Porosity (Dens)",
                                                                      "Wyllie Limestone Porosity",
                                                                      "Wyllie Mudstone Porosity",
                                                                      "R-C Limestone Porosity",
                                                                      "R-C Mudstone Porosity",
                                                                      "Archie m",
                                                                      "Archie m75",
                                                                      "DTma R-C",
                                                                      "DTma Wyllie",
                                                                      "D Log",
                                                                      "Bound Water",
                                                                      "Density",
                                                                      "Sonic",
                                                                      "Resistivity",
                                                                      "Neutron"};

/// The calculated logs, channel 0 the depth. Either there is a row for each raw row, in the same order,
/// or there is none.
struct CalcDataSet {
    Table calcData;
    std::array<Range, calcChannels> calcMinMax{};
    std::array<bool, calcChannels> calcDefined{};

    bool isPerformed() const { return calcData.rows() > 0; }

    bool operator==(const CalcDataSet&) const = default;
};

/// The working data, which the strip, the sheet and the plots draw.
struct PlotDataSet {
    static constexpr std::size_t width = 1 + columnCount;

    /// The depth, then the value of each colour column. Never empty once the program has started.
    Table plotData{0, width};
    /// The depth step, and so the height of a row on the sheet.
    double plotInterval = 0;
    double dataDepthMin = 0;
    double dataDepthMax = 0;
    /// For each raw row, the working row made from it or noRow.
    std::vector<std::int32_t> rawToPlot;
    /// The last build took its rows from the raw or the calculated logs.
    bool plotFromRaw = false;
    /// The rows stem from a build, not from the example data.
    bool isBuilt = false;
    /// Of the well that the rows stem from, which need not be the one that is loaded now.
    std::string fileTitle;

    std::size_t plotLines() const { return plotData.rows(); }
    double depth(std::size_t row) const { return plotData(row, 0); }
    double value(std::size_t row, std::size_t column) const { return plotData(row, 1 + column); }

    bool operator==(const PlotDataSet&) const = default;
};

/// The points of the sheet's extra column: depth and value, in no particular order.
struct ExtraDataSet {
    static constexpr std::size_t width = 2;
    static constexpr std::size_t mostPoints = 32767;

    Table extraData{0, width};
    bool fromFile = false;

    std::size_t extraLines() const { return extraData.rows(); }
    double depth(std::size_t point) const { return extraData(point, 0); }
    double value(std::size_t point) const { return extraData(point, 1); }

    bool operator==(const ExtraDataSet&) const = default;
};

/// A copy of some rows' cluster numbers. It keeps the count of the run that they stem from, since that
/// decides their colours and a later run may have another.
struct ClusterNumbers {
    /// One for each row, or none at all.
    std::vector<std::int32_t> numbers;
    std::int16_t count = 0;

    std::int32_t of(std::size_t row) const { return row < numbers.size() ? numbers[row] : noCluster; }
    /// Of these rows, in this order.
    ClusterNumbers pick(const auto& rows) const
    {
        ClusterNumbers picked{.count = count};
        for (const auto row : rows)
            picked.numbers.push_back(of(static_cast<std::size_t>(row)));
        return picked;
    }

    bool operator==(const ClusterNumbers&) const = default;
};

/// Cluster numbers run from 1 to clusterCount; anything below 1 is a row without a cluster.
struct ClusterState {
    /// One for each raw row.
    std::vector<std::int32_t> rawCluster;
    /// Of the working rows, as they stood when the working data were built.
    ClusterNumbers plotCluster;
    std::int16_t clusterCount = 0;
    bool clustersValid = false;

    ClusterNumbers ofRawRows() const { return {rawCluster, clusterCount}; }

    bool operator==(const ClusterState&) const = default;
};

} // namespace bandscope
