/*
 * Writes two tab-separated text files, a results table with one line for each depth and a file of
 * histogram counts. The constructor empties both and writes their headings, and later calls
 * append, so the lines stand in the order of the calls. Depths that are too low and the end of the
 * run are noted in the results file alone.
 */
#include "stressmc/report.h"

#include "common/file.h"
#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <utility>

namespace bandscope::tools::stressmc {

namespace {

// The names follow the order in which resultLine writes its cells, so the two must change
// together.
constexpr const char* resultsHeading = "Depth\tp1\tp17\tp25\tp50\tp75\tp83\tp100\tNumber of iterations\t"
                                       "Actual Value of effective stress\tAverage value\tNo of Hists\n";

/// `leadIn` sets the message for a file that cannot be opened apart from a progress text on the console.
File openOutput(const std::string& path, const char* mode, const std::string& leadIn = {})
{
    File file = tryOpen(path, mode);
    if (!file) {
        throw VerbatimFailure(leadIn + "MonteCarlo Error - cannot open file " + path +
                              " for writing, is it in use?.");
    }
    return file;
}

void writeAndClose(const std::string& path, const char* mode, const std::string& text,
                   const std::string& leadIn = {})
{
    File file = openOutput(path, mode, leadIn);
    writeText(file.get(), text, path);
    closeOutput(std::move(file), path);
}

/// Ends with a line end.
std::string localTimeText()
{
    const std::time_t now = std::time(nullptr);
    return std::ctime(&now);
}

std::string resultLine(const DepthResult& result)
{
    std::string line;
    appendCell(line, result.depth);
    for (const float percentile : result.percentiles)
        appendCell(line, percentile);
    // Written as a whole number, because a cell holds a float, which cannot represent a count such
    // as 16777217.
    line += std::to_string(result.iterations) + '\t';
    appendCell(line, result.actualStress);
    appendCell(line, result.meanStress);
    return line + std::to_string(result.histogram.counters.size()) + '\n';
}

/// There can be ten million, so their text is written a piece at a time.
void writeCounters(std::FILE* file, std::span<const std::uint32_t> counters, const std::string& path)
{
    constexpr std::size_t countersPerPiece = 16 * 1024;
    constexpr std::size_t mostDigits = 10;
    // Room for a tab and ten digits per counter, as 4294967295 is the longest value, so the loop
    // below needs no check for space. A full piece takes 16384 * 11 = 180224 bytes.
    std::vector<char> piece(std::min(counters.size(), countersPerPiece) * (1 + mostDigits));
    for (std::size_t done = 0; done < counters.size(); done += countersPerPiece) {
        char* end = piece.data();
        // The last piece may be shorter: 40000 counters are written as 16384, 16384 and 7232.
        for (const std::uint32_t count :
             counters.subspan(done, std::min(counters.size() - done, countersPerPiece))) {
            *end++ = '\t';
            if (count < 10) // Nearly all of a long line, and much the quicker way.
                *end++ = static_cast<char>('0' + count);
            else
                end = std::to_chars(end, end + mostDigits, count).ptr;
        }
        writeText(file, {piece.data(), end}, path);
    }
}

// Takes over the open file and closes it. Each counter brings its own tab in front, so the start
// value is written without one after it.
void writeHistogramLine(File file, float depth, const Histogram& histogram, const std::string& path)
{
    writeText(file.get(),
              fixedText(depth) + '\t' + std::to_string(histogram.counters.size()) + '\t' +
                  fixedText(histogram.start),
              path);
    writeCounters(file.get(), histogram.counters, path);
    writeText(file.get(), "\n", path);
    closeOutput(std::move(file), path);
}

} // namespace

Report::Report(const std::string& baseName, float interval)
    : resultsPath_(baseName + ".dat"), histogramPath_(baseName + ".asc")
{
    const std::string title =
        "Monte carlo run of effective stresses\nMonte Carlo run started at " + localTimeText();
    // This mode empties an earlier file, while the other methods open with "a" and add to the end.
    writeAndClose(resultsPath_, "w", title + resultsHeading);
    writeAndClose(histogramPath_, "w",
                  title + "Histogram File\n\nInterval " + fixedText(interval) +
                      "\n\nDepth\tNo Intervals\tStart Value\tHistogram data\n");
}

void Report::add(const DepthResult& result) const
{
    // The line feeds move an error message off the progress line, which is still open on the
    // console. The results line goes first, so if the histogram file then cannot be opened, the
    // depth is already in the results.
    writeAndClose(resultsPath_, "a", resultLine(result), "\n\n");
    writeHistogramLine(openOutput(histogramPath_, "a", "\n\n"), result.depth, result.histogram,
                       histogramPath_);
}

void Report::addTooLow(float depth) const
{
    writeAndClose(resultsPath_, "a",
                  fixedText(depth) +
                      "\t EFFECTIVE STRESS SUPPLIED WAS TOO LOW FOR SAFE CALCULATION OF DISTRIBUTION\n");
}

void Report::finish() const
{
    // The time text brings its own line end, so the extra one leaves a blank line at the end of
    // the file.
    writeAndClose(resultsPath_, "a", "Monte Carlo run finished at " + localTimeText() + '\n');
}

} // namespace bandscope::tools::stressmc
