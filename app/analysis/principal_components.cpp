/*
 * Carries out a principal component analysis of the selected logs. The sample is gathered,
 * standardised, correlated and split into eigenvectors, and each point is then projected on to
 * them; reports go out along the way. The result keeps the row numbers of its points and the
 * model's revisions at the time, so that a point can later be matched with a working row even
 * though the model may have changed.
 */
#include "analysis/principal_components.h"

#include "base/text.h"
#include "model/status.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace bandscope {
namespace {

constexpr std::size_t fewestPoints = 10;
constexpr std::size_t ruleLength = 41;

// Returns the text to show, or nullptr if the selection can be analysed. Too few channels are
// reported ahead of reversed depths.
const char* faultOf(const Selection& selection)
{
    if (selection.channels.size() < 2)
        return "Please select more than one data column";
    return selection.depths.isEmpty() ? reversedDepthsText : nullptr;
}

// The row numbers of a sample count either working rows or raw rows, so the cluster numbers must
// come from the matching set.
ClusterNumbers clustersOf(const Sample& sample, DataSource source)
{
    const ClusterState& clusters = model.clusters;
    return (source == DataSource::working ? clusters.plotCluster : clusters.ofRawRows()).pick(sample.rows);
}

// Expects standardised columns, for which the mean product is the correlation. Values of -1, 0 and
// 1 in both columns sum to 2, and divided by 3 - 1 give 1. The divisor cannot be 0, since
// performPca demands at least ten points.
Table correlationsOf(const Sample& standardised)
{
    const std::size_t n = standardised.varCount();
    Table matrix(n, n);
    for (std::size_t point = 0; point < standardised.size(); ++point) {
        const std::span values = standardised.values.row(point);
        for (std::size_t k = 0; k < n; ++k) {
            for (std::size_t l = k + 1; l < n; ++l)
                matrix(k, l) += values[k] * values[l];
        }
    }
    const auto divisor = static_cast<double>(standardised.size() - 1);
    for (std::size_t k = 0; k < n; ++k) {
        matrix(k, k) = 1;
        // Rounding can carry a perfect correlation slightly past 1, hence the limits. The sums
        // exist only above the diagonal and are mirrored here.
        for (std::size_t l = k + 1; l < n; ++l)
            matrix(k, l) = matrix(l, k) = heldTo(matrix(k, l) / divisor, -1, 1);
    }
    return matrix;
}

void reportCorrelations(const PcaResult& result, const Report& report)
{
    std::string text = "Correlation Matrix";
    text.append(crlf).append(tabbed(result.sample.varNames)).append("\t").append(crlf);
    report.addOutputText(text + matrixLines(result, result.corrMatrix, report.separators, "\t"));
}

void reportComponents(const PcaResult& result, const Report& report)
{
    std::vector<double> shares;
    for (std::size_t k = 0; k < result.varCount(); ++k)
        shares.push_back(result.shareOf(k));

    std::string text(crlf);
    text += "Principal components" + endOfParagraph + "Variable" + tabbed(result.componentNames());
    text.append(crlf).append(matrixLines(result, result.eigen.vectors, report.separators));
    text.append(crlf).append("Prop").append(tabbed(shares, report.separators));
    text.append(crlf).append(ruleLength, '_').append(endOfParagraph);
    report.addOutputText(text);
}

void scorePoints(PcaResult& result)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::size_t n = result.varCount();
    result.pcScores = Table(result.sample.size(), n);
    // The ranges start reversed, so the first score included sets both ends.
    result.scoreRanges.assign(n, {infinity, -infinity});
    for (std::size_t point = 0; point < result.sample.size(); ++point) {
        for (std::size_t k = 0; k < n; ++k) {
            double score = 0;
            // The standardised row times column k of the eigenvectors: values 1 and 2 with a
            // vector of 0.6 and 0.8 score 2.2.
            for (std::size_t j = 0; j < n; ++j)
                score += result.eigen.vectors(j, k) * result.sample.values(point, j);
            result.pcScores(point, k) = score;
            result.scoreRanges[k].include(score);
        }
    }
}

PcaResult analyse(Sample sample, DataSource source, const Report& report)
{
    PcaResult result{source, model.revisions, std::move(sample)};
    result.fileTitle = source == DataSource::working ? model.plot.fileTitle : model.files.dataFileTitle;
    result.pointCluster = clustersOf(result.sample, source);
    reportCounts(result.sample, report);
    // Has to come before correlationsOf and scorePoints, which both work on standardised values.
    result.varStats = standardise(result.sample, report);

    setStatus("Calculating correlation matrix");
    result.corrMatrix = correlationsOf(result.sample);
    reportCorrelations(result, report);

    setStatus("Calculating Eigenvectors");
    result.eigen = jacobiEigen(result.corrMatrix);
    // The number of a component is simply its column, so sorting must precede the report and the
    // scores. Otherwise PC1 need not be the largest.
    sortEigenPairs(result.eigen);
    reportComponents(result, report);

    setStatus("Calculating data for PC1-PC2 plot");
    scorePoints(result);
    return result;
}

// A binary search for the first row not above the depth, which requires depths in ascending order.
// Among 100, 101 and 102, both 100.5 and 101 end at row 1, but only 101 passes the exact
// comparison; 100.5 gives no row.
std::optional<std::size_t> workingRowAt(double depth)
{
    std::size_t first = 0;
    for (std::size_t end = model.plot.plotLines(); first < end;) {
        const std::size_t middle = std::midpoint(first, end);
        if (model.plot.depth(middle) < depth)
            first = middle + 1;
        else
            end = middle;
    }
    return first < model.plot.plotLines() && model.plot.depth(first) == depth ? std::optional(first)
                                                                              : std::nullopt;
}

} // namespace

double PcaResult::shareOf(std::size_t component) const
{
    // The diagonal of a correlation matrix is all ones, so its eigenvalues sum to the number of
    // variables. An eigenvalue of 2.4 among 4 variables is a share of 0.6.
    return eigen.values[component] / static_cast<double>(varCount());
}

std::vector<std::string> PcaResult::componentNames() const
{
    std::vector<std::string> names;
    for (std::size_t k = 1; k <= varCount(); ++k)
        names.push_back("PC" + std::to_string(k));
    return names;
}

std::optional<std::size_t> PcaResult::workingRowOf(std::size_t point) const
{
    const Revisions& now = model.revisions;
    // After another load the stored rows and depths may belong to different data, so no match is
    // attempted.
    if (now.load != revisions.load)
        return {};
    const std::size_t row = sample.rows[point];
    if (source == DataSource::working && now.workingRows == revisions.workingRows)
        return row;
    // Raw rows need the map to working rows, which is used only while the raw rows are unchanged
    // and the plot was made from them.
    if (source != DataSource::working && now.rawRows == revisions.rawRows && model.plot.plotFromRaw) {
        const std::int32_t workingRow = model.plot.rawToPlot[row];
        return workingRow == noRow ? std::nullopt : std::optional<std::size_t>(workingRow);
    }
    // The row numbers no longer hold, but it is still the same well.
    return workingRowAt(sample.depth(point));
}

bool performPca(const Selection& selection, const Report& report, PcaState& state)
{
    // Stored even if the selection is then refused. A refused selection leaves the former result
    // in place, whereas too few points clear it and set lackedData.
    state.pcaDepths = selection.depths;
    if (const char* const fault = faultOf(selection)) {
        report.addErrorLine();
        notify(fault, Icon::critical);
        return false;
    }

    report.addHeading(selection.depths);
    Sample sample = gatherSample(selection, report);
    if (sample.size() < fewestPoints) {
        state.result = {};
        state.lackedData = true;
        report.tellOfTooLittleData();
        return false;
    }
    state.result = analyse(std::move(sample), selection.source, report);
    state.lackedData = false;
    return true;
}

// Takes one row of the matrix per variable, so the matrix needs at least varCount rows. An empty
// result gives an empty string.
std::string matrixLines(const PcaResult& result, const Table& matrix, const Separators& separators,
                        std::string_view beforeLineEnd)
{
    std::string lines;
    for (std::size_t row = 0; row < result.varCount(); ++row) {
        lines += result.sample.varNames[row] + tabbed(matrix.row(row), separators);
        lines.append(beforeLineEnd).append(crlf);
    }
    return lines;
}

} // namespace bandscope
