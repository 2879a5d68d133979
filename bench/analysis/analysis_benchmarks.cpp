/*
 * Times cluster analysis and principal components on made-up tables. madeUp builds a table whose
 * last column is the depth, and prepare loads it and fills in an analysis window, so that the
 * timed loop holds only the click that runs the analysis. Two of the window benchmarks then look
 * in the output text for the full row count, which turns a run that dropped rows into an error.
 * clusterByPlainScan leaves the windows out and gives the same kinds of table straight to
 * PlainLinkage, for comparison.
 */
#include "analysis/plain_linkage.h"
#include "analysis/wells.h"
#include "support/running_program.h"

#include <benchmark/benchmark.h>

#include <random>

namespace bandscope {
namespace {

enum class Logs {
    /// Independent values, which leave a search least to go by.
    noise,
    /// Random walks, rounded as a logging tool's readings are.
    walks,
    /// The same, but stuck for 3000 of every 5000 rows.
    runs,
};

/// The variables, and then the depth.
Table madeUp(Logs logs, const benchmark::State& state)
{
    // The fixed seed gives benchmarks with the same logs and shape the same table, so that their
    // times can be compared.
    std::mt19937 random(1);
    std::normal_distribution<double> normal;
    // The row outlives each pass of the loop: a walk goes on from the values before it, and a
    // stuck stretch repeats them.
    std::vector<double> row(static_cast<std::size_t>(state.range(1)) + 1);
    Table rows(0, row.size());
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        for (double& value : std::span(row).first(row.size() - 1)) {
            // The factor 0.99 pulls a walk back towards 0 and so keeps it from drifting off. With
            // runs, rows 0 to 2999 of each 5000 keep the old values, which are all 0 in the first
            // stretch.
            if (logs == Logs::noise)
                value = normal(random);
            else if (logs == Logs::walks || i % 5000 >= 3000)
                value = std::round((0.99 * value + normal(random)) * 1000) / 1000;
        }
        row.back() = static_cast<double>(i);
        rows.appendRow(row);
    }
    return rows;
}

/// Opens an analysis with all variables and all depths chosen.
void prepare(const char* entry, const std::string& window, Table rows)
{
    // Counted before the table is moved into the model.
    const int variables = static_cast<int>(rows.columns()) - 1;
    loadRows(std::move(rows));
    model.plot.plotFromRaw = true;
    RunningProgram::choose(entry);
    // Columns count from 0, so the index of the depth, the last one, equals the number of
    // variables.
    RunningProgram::select(window + ".lstDepth", {variables});
    auto& list = RunningProgram::control<ListBox>(window + ".lstData");
    for (int channel = 0; channel < variables; ++channel)
        list.item(channel)->setSelected(true);
    // The depths are the row numbers from 0, so these limits shut none out.
    RunningProgram::type(window + ".txtMin", "0");
    RunningProgram::type(window + ".txtMax", "1e9");
}

void requireAllRowsTaken(benchmark::State& state, const std::string& window)
{
    const std::string counts = std::to_string(state.range(0)) + " out of";
    if (RunningProgram::textOf(window + ".txtOutput").find(counts) == std::string::npos)
        state.SkipWithError("the analysis did not take every row");
}

void clusterThroughWindow(benchmark::State& state, Logs logs)
{
    // The program has to exist before prepare, which works on its windows.
    RunningProgram program;
    prepare("mnuCluster", "frmCluster", madeUp(logs, state));
    for (auto _ : state)
        program.click("frmCluster.Command2");
    requireAllRowsTaken(state, "frmCluster");
}

void clusterByPlainScan(benchmark::State& state, Logs logs)
{
    const Table points = madeUp(logs, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainLinkage(points, points.columns() - 1).mergeDownTo(8));
}

void pcaWithItsPlot(benchmark::State& state)
{
    RunningProgram program;
    prepare("mnuPCA", "frmPCA", madeUp(Logs::walks, state));
    program.click("frmPCA.Command3");
    for (auto _ : state)
        program.click("frmPCA.Command2");
    requireAllRowsTaken(state, "frmPCA");
}

void pcaAfterALongReport(benchmark::State& state)
{
    RunningProgram program;
    prepare("mnuPCA", "frmPCA", madeUp(Logs::walks, state));
    // The third argument is the number of lines already in the box, 0 or 100,000, which shows
    // whether old text slows a new run.
    for (std::int64_t line = 0; line < state.range(2); ++line)
        program.control<TextArea>("frmPCA.txtOutput").append("Average\t1.00000\t2.00000\t3.00000\r\n");
    // One run ahead of the timing keeps first-time costs out of it.
    program.click("frmPCA.Command2");
    for (auto _ : state)
        program.click("frmPCA.Command2");
}

void timed(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

/// Rows and variables.
void shapes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgsProduct({{30'000}, {1, 4, 8, 17}})->Apply(timed);
}

BENCHMARK_CAPTURE(clusterThroughWindow, noise, Logs::noise)->Apply(shapes)->Args({100'000, 4});
BENCHMARK_CAPTURE(clusterThroughWindow, walks, Logs::walks)->Apply(shapes)->Args({100'000, 4});
BENCHMARK_CAPTURE(clusterThroughWindow, runs, Logs::runs)->Apply(shapes)->Args({100'000, 4});
BENCHMARK_CAPTURE(clusterByPlainScan, noise, Logs::noise)->Apply(shapes);
BENCHMARK_CAPTURE(clusterByPlainScan, walks, Logs::walks)->Apply(shapes);
BENCHMARK_CAPTURE(clusterByPlainScan, runs, Logs::runs)->Apply(shapes);
BENCHMARK(pcaWithItsPlot)->Args({1'000'000, 5})->Apply(timed);
BENCHMARK(pcaAfterALongReport)->Args({100, 5, 0})->Args({100, 5, 100'000})->Apply(timed);

} // namespace
} // namespace bandscope
