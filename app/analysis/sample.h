#pragma once

#include "analysis/report.h"
#include "base/table.h"

#include <string>
#include <vector>

namespace bandscope {

enum class DataSource { raw, calculated, working };

std::vector<std::string> channelNames(DataSource source);

/// What the user has chosen to analyse.
struct Selection {
    DataSource source = DataSource::raw;
    std::size_t depthChannel = 0;
    std::vector<std::size_t> channels;
    /// In single precision, as is every depth that is compared with them.
    Range depths;
};

inline constexpr const char* reversedDepthsText = "Maximum depth should be greater than minimum depth";

/// The points of an analysis: those rows of one stretch of the source that have a value in every variable.
struct Sample {
    std::vector<std::string> varNames;
    /// The stretch, with its rejected rows.
    std::size_t firstRow = 0;
    std::size_t spanRows = 0;
    /// For each point, its row in the source.
    std::vector<std::size_t> rows;
    /// For each point, its variables and then its depth.
    Table values;

    std::size_t size() const { return rows.size(); }
    std::size_t varCount() const { return varNames.size(); }
    double depth(std::size_t point) const { return values(point, varCount()); }
};

/// The stretch runs from the first row within the depths to the last. Where the rows are out of order, one at
/// another depth may lie between them, and is rejected.
Sample gatherSample(const Selection& selection, const Report& report);

void reportCounts(const Sample& sample, const Report& report);

struct VariableStats {
    std::vector<double> means;
    std::vector<double> deviations;
};

/// Reports each variable's mean and standard deviation, and then makes them 0 and 1. Refuses a variable that
/// does not vary.
VariableStats standardise(Sample& sample, const Report& report);

} // namespace bandscope
