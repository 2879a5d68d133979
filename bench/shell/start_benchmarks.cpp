#include "support/running_program.h"

#include <benchmark/benchmark.h>

namespace bandscope {
namespace {

void redrawExample(benchmark::State& state)
{
    RunningProgram program;
    for (auto _ : state)
        program.choose("mnuRedraw");
}
BENCHMARK(redrawExample)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bandscope
