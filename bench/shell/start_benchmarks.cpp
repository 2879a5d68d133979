#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace bandscope {
namespace {

/// Target: 300 ms. A whole process is timed, with the loading of its libraries and its exit.
void startToFirstStrip(benchmark::State& state)
{
    for (auto _ : state)
        outputOf("QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} '" FIRST_STRIP "' 2>&1");
}
BENCHMARK(startToFirstStrip)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bandscope
