/*
 * Times three ways of putting out one sheet: redrawing its preview, printing it to a PDF and
 * writing it as a metafile. previewLogs fills the working data with three noisy sine logs and
 * opens the print preview, and each benchmark then repeats one command of that window. The second
 * argument decides between colour columns and curves.
 */
#include "model/model.h"
#include "model/replace.h"
#include "support/running_program.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace bandscope {
namespace {

// The values serve as benchmark arguments: bars is 0 and curves 1, so the argument named "curves"
// reads as no or yes.
enum Style { bars, curves };

/// Shows the preview of noisy logs at half-foot steps. The arguments are the row count and the style.
void previewLogs(RunningProgram& program, const benchmark::State& state)
{
    std::mt19937 random(1);
    std::uniform_real_distribution noise(-15.0, 15.0);
    WorkingSet set{.source = WorkingSource::principalComponents, .ranges = {{{0, 100}, {0, 100}, {0, 100}}}};
    for (double row = 0; row < static_cast<double>(state.range(0)); ++row) {
        // At most 50 + 35 + 15 = 100 and at least 50 - 35 - 15 = 0, which keeps the logs within
        // the ranges given above.
        const auto log = [&](double period) { return 50 + 35 * std::sin(row / period) + noise(random); };
        set.rows.appendRow({0.1524 * row, log(70), log(300), log(1100)});
    }
    replaceWorkingData(std::move(set));
    model.print.colourColumns = state.range(1) == bars;
    program.choose("mnuFilePrint");
}

void asBarsAndCurves(benchmark::internal::Benchmark* timing)
{
    timing->ArgNames({"rows", "curves"})->Args({50'000, bars})->Args({50'000, curves});
    timing->Unit(benchmark::kMillisecond)->UseRealTime();
}

void previewSheet(benchmark::State& state)
{
    RunningProgram program;
    previewLogs(program, state);
    for (auto _ : state)
        program.click("frmPrintPreview.Command6");
}
BENCHMARK(previewSheet)->Apply(asBarsAndCurves)->Args({1'000'000, bars})->Args({1'000'000, curves});

/// At 1:1000, which takes 27 pages of A4.
void printSheetToPdf(benchmark::State& state)
{
    RunningProgram program;
    previewLogs(program, state);
    // The 50,000 rows span about 7620 m, so 7.62 m of paper, or some 28 cm on each page.
    model.depthAxis.depthScale = 10;
    for (auto _ : state) {
        program.dialogs.answerPrinter(program.folder / "sheet.pdf");
        program.click("frmPrintPreview.Command1");
    }
    // Each pass prints to the same path, so this is the size of the last one.
    state.counters["bytes"] = static_cast<double>(file_size(program.folder / "sheet.pdf"));
}
BENCHMARK(printSheetToPdf)->Apply(asBarsAndCurves);

/// Recorded, written, read back and shown.
void outputSheetMetafile(benchmark::State& state)
{
    RunningProgram program;
    previewLogs(program, state);
    for (auto _ : state)
        program.choose("frmPrintPreview.mnuWMF");
    state.counters["bytes"] = static_cast<double>(file_size(program.folder / "zevko/LastBdsc.WMF"));
}
BENCHMARK(outputSheetMetafile)->Apply(asBarsAndCurves);

} // namespace
} // namespace bandscope
