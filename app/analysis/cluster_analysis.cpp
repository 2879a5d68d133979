/*
 * Carries out a request for clusters: it checks the count, gathers the sample, has the nearest
 * centroids merged, and then reports averages and deviations. Merging can be cut short between two
 * merges, in which case only a note is written. The model's cluster numbers are replaced at the
 * very end, from the same clustering that was reported. Clusters count from 0 in here and from 1
 * in the report and the model.
 */
#include "analysis/cluster_analysis.h"

#include "analysis/centroid_linkage.h"
#include "base/text.h"
#include "model/model.h"
#include "model/replace.h"
#include "model/status.h"

#include <cmath>

namespace bandscope {
namespace {

// The limit follows the type in which the model keeps the count.
constexpr auto mostClusters = std::numeric_limits<decltype(ClusterState::clusterCount)>::max();

std::size_t checkedClusterCount(const ClusterRequest& request, const Report& report)
{
    // The limits apply to the rounded number, so 1.5 becomes 2 and will do. They are compared as
    // doubles, before a huge value could be converted to an integer that cannot hold it.
    const double count = roundHalfEven(request.clusters);
    if (request.selection.channels.empty())
        report.refuse("Please select at least one data column");
    if (request.selection.depths.isEmpty())
        report.refuse(reversedDepthsText);
    if (count < 2)
        report.refuse("At least two clusters");
    if (count > mostClusters)
        report.refuse("At most " + std::to_string(mostClusters) + " clusters");
    return static_cast<std::size_t>(count);
}

std::optional<Clustering> mergeWhileAllowed(const Sample& sample, std::size_t wanted, DataSource source,
                                            const std::function<bool()>& keepRunning)
{
    // A copy, because events handled during the merging may change the model's own revisions.
    const Revisions atStart = model.revisions;
    return linkCentroids(sample.values, sample.varCount(), wanted, [&](std::size_t live) {
        setStatus(std::to_string(live) + " clusters - Finding neighbour");
        yieldToEvents(Input::accepted);
        // Asked after the events have been handled, so that a cancellation among them counts at
        // once. New raw rows always end the run, as the result is numbered by raw row; a new
        // calculation matters only if the sample came from the calculated logs.
        return keepRunning() && model.revisions.rawRows == atStart.rawRows &&
               (source == DataSource::raw || model.revisions.calculation == atStart.calculation);
    });
}

std::vector<std::int32_t> numbersOfRawRows(const Sample& sample, const Clustering& clustering)
{
    // Rows outside the sample keep noCluster.
    std::vector<std::int32_t> numbers(model.raw.rawLines(), noCluster);
    for (std::size_t point = 0; point < sample.size(); ++point)
        numbers[sample.rows[point]] = static_cast<std::int32_t>(clustering.clusterOfPoint[point] + 1);
    return numbers;
}

/// A cluster is a whole population and not a sample of one, so its size is the divisor.
Table deviationsWithin(const Clustering& clustering, const Sample& sample)
{
    Table deviations(clustering.sizes.size(), sample.values.columns());
    for (std::size_t point = 0; point < sample.size(); ++point) {
        const std::size_t cluster = clustering.clusterOfPoint[point];
        for (std::size_t j = 0; j < deviations.columns(); ++j) {
            // The depth column is treated like the others. Values 1 and 3 around a centroid of 2
            // add up to 2, which divided by the size 2 gives a deviation of 1.
            const double difference = clustering.centroids(cluster, j) - sample.values(point, j);
            deviations(cluster, j) += difference * difference;
        }
    }
    // No size is zero, since each cluster holds at least the point it started from.
    for (std::size_t cluster = 0; cluster < deviations.rows(); ++cluster) {
        for (double& sum : deviations.row(cluster))
            sum = std::sqrt(sum / static_cast<double>(clustering.sizes[cluster]));
    }
    return deviations;
}

void reportClusters(const Clustering& clustering, const Sample& sample, const Report& report)
{
    // Both tables share one layout: the columns of values must be the variables in the order of
    // their names, followed by the depth.
    const auto addTable = [&](const std::string& subject, const Table& values) {
        std::string text = "Cluster summary statistics - " + subject + endOfParagraph + "Cluster\tNumber" +
                           tabbed(sample.varNames) + "\tDepth";
        for (std::size_t cluster = 0; cluster < values.rows(); ++cluster) {
            text += crlf;
            text += std::to_string(cluster + 1) + "\t" + std::to_string(clustering.sizes[cluster]) +
                    tabbed(values.row(cluster), report.separators, "0.0000");
        }
        report.addOutputText(text + endOfParagraph);
    };
    addTable("Averages", clustering.centroids);
    addTable("Standard deviations", deviationsWithin(clustering, sample));
}

// The sample is taken by value because it may be standardised here. Merging and statistics then
// both work on what standardise() leaves, and so does the report.
void clusterSample(Sample sample, std::size_t wanted, const ClusterRequest& request, const Report& report,
                   const std::function<bool()>& keepRunning)
{
    reportCounts(sample, report);
    if (request.normalise)
        standardise(sample, report);
    const std::optional clustering = mergeWhileAllowed(sample, wanted, request.selection.source, keepRunning);
    if (!clustering)
        return report.addOutputText("Cluster analysis cancelled" + endOfParagraph);

    setStatus("Tidying up!");
    std::vector<std::int32_t> numbers = numbersOfRawRows(sample, *clustering);
    setStatus("Calculating statistics of clusters");
    reportClusters(*clustering, sample, report);
    // The caller has made sure of at least as many points as wanted clusters, so merging stops at
    // exactly this number, which has passed the check against mostClusters.
    replaceClusters(std::move(numbers), static_cast<std::int16_t>(wanted));
}

} // namespace

void performClusterAnalysis(const ClusterRequest& request, const Report& report,
                            const std::function<bool()>& keepRunning)
{
    const std::size_t wanted = checkedClusterCount(request, report);
    report.addHeading(request.selection.depths);
    // Gathering may find fewer rows than clusters, and merging cannot make up for that, so the
    // size is compared before any work starts.
    Sample sample = gatherSample(request.selection, report);
    if (sample.size() < wanted)
        report.tellOfTooLittleData();
    else
        clusterSample(std::move(sample), wanted, request, report, keepRunning);
    // Reached after too little data and after a cancelled run as well, so the progress text does
    // not linger.
    setStatusReady();
}

} // namespace bandscope
