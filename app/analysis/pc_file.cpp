/*
 * Formats an analysis as tab-separated text. The heading, with its tables of correlations,
 * statistics and components, is built as one string, whereas the scores are written point by
 * point. The last heading line names the columns of those score lines.
 */
#include "analysis/pc_file.h"

#include "base/text.h"
#include "model/status.h"

namespace bandscope {
namespace {

std::string headerOf(const PcaResult& result, const Separators& separators)
{
    const std::string variables = tabbed(result.sample.varNames);
    const std::string components = tabbed(result.componentNames());
    // A matrix ends its own last line, and so leaves an empty one here.
    const std::string lines[] = {
        "PCA output from Bandscope",
        "",
        "Correlation matrix",
        "",
        "Variable" + variables,
        matrixLines(result, result.corrMatrix, separators),
        "Variable stats",
        "",
        variables,
        "Average" + tabbed(result.varStats.means, separators),
        "Std dev" + tabbed(result.varStats.deviations, separators),
        "",
        "Principal components",
        "",
        components,
        matrixLines(result, result.eigen.vectors, separators),
        "Depth" + components,
    };
    // Each entry gets a line end here, so an empty string becomes a blank line and no entry needs
    // a line end of its own.
    std::string header;
    for (const std::string& line : lines)
        header.append(line).append(crlf);
    return header;
}

} // namespace

void savePcData(const Path& path, const PcaResult& result, const Separators& separators)
{
    setStatus("Saving PCA data");
    ReplacementFile file(path);
    file.write(headerOf(result, separators));
    for (std::size_t point = 0; point < result.sample.size(); ++point) {
        file.write(formatNumber(result.sample.depth(point), depthPattern, separators)
                       .append(tabbed(result.pcScores.row(point), separators))
                       .append(crlf));
    }
    // Reached only once every point is written; an exception from an earlier step leaves the
    // function before the commit.
    file.commit();
    setStatusReady();
}

} // namespace bandscope
