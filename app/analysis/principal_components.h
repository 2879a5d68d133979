#pragma once

#include "analysis/eigen_solver.h"
#include "analysis/sample.h"
#include "model/model.h"

#include <optional>

namespace bandscope {

/// What a principal component analysis has found. One without variables stands for no result.
struct PcaResult {
    DataSource source = DataSource::raw;
    /// Of the data that the sample's rows refer to.
    Revisions revisions;
    /// Standardised.
    Sample sample;
    ClusterNumbers pointCluster;
    /// Of the well that was analysed.
    std::string fileTitle;

    VariableStats varStats;
    Table corrMatrix;
    /// The components, strongest first.
    EigenPairs eigen;
    /// For each point, its score on each component.
    Table pcScores;
    std::vector<Range> scoreRanges;

    std::size_t varCount() const { return sample.varCount(); }
    /// The part of the total variance that a component carries.
    double shareOf(std::size_t component) const;
    /// "PC1", "PC2" and so on.
    std::vector<std::string> componentNames() const;
    /// The row of the present working data that stands for a point, if any does.
    std::optional<std::size_t> workingRowOf(std::size_t point) const;
};

/// What is kept from one analysis to the next.
struct PcaState {
    /// As last asked for, even by a run that was refused.
    Range pcaDepths;
    PcaResult result;
    /// The last run to look at the data found too few points, and left no result.
    bool lackedData = false;
};

/// True when it has left a new result. Otherwise the user has been told why not, or it throws a refusal.
/// The status is not set back to "Ready".
bool performPca(const Selection& selection, const Report& report, PcaState& state);

/// A line for each variable, with its name and its row of the matrix.
std::string matrixLines(const PcaResult& result, const Table& matrix, const Separators& separators,
                        std::string_view beforeLineEnd = {});

} // namespace bandscope
