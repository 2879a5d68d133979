// The real programs are timed by the clock on the wall, from their start to their closed output files.

#include "workspace.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace bandscope::tools {
namespace {

void timeCommand(benchmark::State& state, const Workspace& workspace, const std::string& command)
{
    for (auto _ : state) {
        const Outcome outcome = workspace.run(command);
        if (outcome.status != 0) {
            state.SkipWithError((outcome.out + outcome.err).c_str());
            break;
        }
    }
}

/// Target: 200 ms, whatever the interval. The spreads are narrow so that the largest sample, and with it
/// the number of bins, varies little from run to run.
void stressmcMillionIterations(benchmark::State& state, const std::string& interval)
{
    const Workspace workspace;
    workspace.write("well.txt", "1 0\n1000 8000 0.4 0.002 2.7 0.001 1.04 0.001 0.001 0\n");
    timeCommand(state, workspace, "stressmc well 1000000 " + interval);
    if (const auto lines = split(workspace.read("well.dat"), '\n'); lines.size() > 3)
        state.counters["bins"] = std::stod(split(lines[3], '\t').back());
}

std::string randomTable(int rows, int columns, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> anyValue(-1000, 5000);
    std::string table;
    for (int cell = 1; cell <= rows * columns; ++cell)
        table += std::to_string(anyValue(random)) + (cell % columns == 0 ? '\n' : '\t');
    return table;
}

/// Target: 1500 ms.
void mergtabMillionRows(benchmark::State& state)
{
    const Workspace workspace;
    workspace.write("first", randomTable(1'000'000, 4, 1));
    workspace.write("second", randomTable(1'000'000, 4, 2));
    timeCommand(state, workspace, "mergtab 1000000 first 4 second 4 >merged");
}

BENCHMARK_CAPTURE(stressmcMillionIterations, fewBins, "100")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(stressmcMillionIterations, mostBins, "0.0009")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(mergtabMillionRows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bandscope::tools
