/*
 * Times import, export, loading, filtering, calculating, smoothing and sorting on a generated well
 * of a million rows. Each benchmark makes a LargeWell, which writes the text file into its folder,
 * and brings the program to the state that its work needs. It then hands measure a preparation and
 * the work itself, of which only the work is timed. Answers to dialogs are queued before the
 * command that asks for them.
 */
#include "base/number_text.h"
#include "model/replace.h"
#include "support/running_program.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <random>

namespace bandscope {
namespace {

constexpr std::size_t wellRows = 1'000'000;

/// About 70 MB: a depth and seven noisy logs within their valid ranges.
void writeLargeWell(const Path& path)
{
    constexpr Range logs[] = {{10, 200}, {1.8, 2.9}, {50, 140}, {1, 900}, {0.01, 0.45}, {-90, 20}, {8, 16}};
    // Left at its default seed, so that the file holds the same values each time.
    std::mt19937 generator;
    std::uniform_real_distribution fraction;
    ReplacementFile file(path);
    file.write("DEPT\tGR\tRHOB\tDT\tILD\tNPHI\tSP\tCALI\r\n");
    for (std::size_t row = 0; row < wellRows; ++row) {
        std::string line;
        // Row 0 is at 1000.0000, row 200 at 1001.0000 and the last at 5999.9950, so four decimals
        // keep neighbouring depths apart.
        appendFixed(line, 1000 + 0.005 * static_cast<double>(row), 4);
        // The tab is added while the argument is evaluated, and so stands before its number.
        for (const Range log : logs)
            appendFixed(line += '\t', log.min + log.span() * fraction(generator), 5);
        file.write(line + "\r\n");
    }
    file.commit();
}

/// The program with the large well's file at hand.
struct LargeWell : RunningProgram {
    // The base class is constructed first, so the folder is there when the file is written.
    LargeWell() { writeLargeWell(folder / "well.txt"); }

    void preview()
    {
        dialogs.answerFile(folder / "well.txt");
        choose("mndFileOpenWire");
    }

    void importWell()
    {
        preview();
        click("frmOpenWire1.cmdOK");
    }

    // Leaves the window open with its choices made. The caller clicks cmdOK, either as the timed
    // work or as part of the setting up.
    void chooseLogs()
    {
        choose("mnuFilter");
        select("frmSelectLogs.lstLeft", {1});
        select("frmSelectLogs.lstMiddle", {2});
        select("frmSelectLogs.lstRight", {3});
    }

    /// Times the work, each time after its preparation. A message means that it was not done.
    void measure(benchmark::State& state, const std::function<void()>& prepare,
                 const std::function<void()>& work)
    {
        // An hour is only a starting value that any real pass undercuts.
        std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
        for (auto _ : state) {
            state.PauseTiming();
            // Emptied outside the timing, so that the list does not grow from pass to pass.
            feedback.statuses.clear();
            prepare();
            state.ResumeTiming();
            // A clock of its own, because the benchmark's time is averaged over the passes while
            // bestMs is the quickest one.
            const auto start = std::chrono::steady_clock::now();
            work();
            best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
        }
        state.counters["bestMs"] = best.count();
        if (!dialogs.mishaps().empty())
            state.SkipWithError(dialogs.mishaps().front().c_str());
    }
};

/// From the kernel's account of this process: "VmRSS:" is the memory now and "VmHWM:" its peak.
double megabytesOf(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives kilobytes: a field of 2048 kB comes back as 2.
        if (line.starts_with(field))
            return leadingNumber(line.substr(field.size())) / 1024;
    }
    // Also the result when the account cannot be opened.
    return 0;
}

void resetPeakMemory()
{
    // Writing 5 sets the peak back to the present memory. The temporary stream closes at the end
    // of the statement, so the request has been sent before the function returns.
    std::ofstream("/proc/self/clear_refs") << 5;
}

void importText(benchmark::State& state)
{
    LargeWell program;
    // The order matters: reset the peak, note the idle memory, import, read the peak. This first
    // import starts with no well loaded, whereas the timed ones replace a loaded well.
    resetPeakMemory();
    const double idle = megabytesOf("VmRSS:");
    program.importWell();
    state.counters["peakMB"] = megabytesOf("VmHWM:") - idle;
    state.counters["fileMB"] = static_cast<double>(file_size(program.folder / "well.txt")) / 1e6;
    program.measure(
        state, [&] { program.preview(); }, [&] { program.click("frmOpenWire1.cmdOK"); });
}

void exportRaw(benchmark::State& state)
{
    LargeWell program;
    program.importWell();
    const auto answer = [&] {
        // With the old output gone, each pass writes a new file. The three acceptances wait for
        // the prompts of the export.
        std::filesystem::remove(program.folder / "out.txt");
        program.dialogs.answerFile(program.folder / "out.txt");
        for (int prompt = 0; prompt < 3; ++prompt)
            program.dialogs.accept();
    };
    program.measure(state, answer, [&] { program.choose("mnuExportRaw"); });
}

void loadBinary(benchmark::State& state)
{
    LargeWell program;
    program.importWell();
    const auto answer = [&] { program.dialogs.answerFile(program.folder / "well.bsb"); };
    // The same answer serves twice: here it names the file to be written, and in each timed pass
    // the file to be opened.
    answer();
    program.choose("mnuExportBinary");
    program.measure(state, answer, [&] { program.choose("mnuOpenBinary"); });
}

void filterRaw(benchmark::State& state)
{
    LargeWell program;
    program.importWell();
    program.measure(
        state, [&] { program.chooseLogs(); }, [&] { program.click("frmSelectLogs.cmdOK"); });
}

void calculate(benchmark::State& state)
{
    LargeWell program;
    program.importWell();
    program.measure(
        state, [&] { program.choose("mnuCalc"); }, [&] { program.click("frmCalcs.cmdCalc"); });
}

void smoothOrder7(benchmark::State& state)
{
    LargeWell program;
    program.importWell();
    program.chooseLogs();
    program.click("frmSelectLogs.cmdOK");
    program.measure(
        state, [&] { program.choose("mnuSmooth"); }, [&] { program.click("frmSmooth.cmdOK"); });
}

// Without the preparation, passes after the first would find the rows already in order of depth.
void sortByDepth(benchmark::State& state)
{
    LargeWell program;
    program.importWell();
    // In the order of a noisy log, the depths are shuffled.
    program.measure(
        state, [] { sortRawRows(1); }, [] { sortRawRows(0); });
}

void onLargeWell(benchmark::internal::Benchmark* benchmark)
{
    // A fixed number of passes keeps the library from calling the benchmark again with growing
    // counts, which would write and import the well each time.
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);
}

BENCHMARK(importText)->Apply(onLargeWell);
BENCHMARK(exportRaw)->Apply(onLargeWell);
BENCHMARK(loadBinary)->Apply(onLargeWell);
BENCHMARK(filterRaw)->Apply(onLargeWell);
BENCHMARK(calculate)->Apply(onLargeWell);
BENCHMARK(smoothOrder7)->Apply(onLargeWell);
BENCHMARK(sortByDepth)->Apply(onLargeWell);

} // namespace
} // namespace bandscope
