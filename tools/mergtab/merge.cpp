#include "mergtab/merge.h"

#include "common/number_text.h"

#include <cstdio>
#include <string>

namespace bandscope::tools::mergtab {

namespace {

const std::string outputName = "standard output";

/// A row is held back until it is whole, but only up to this many bytes, so that memory stays constant.
constexpr std::size_t longestHeldLine = 1024 * 1024;

void send(std::string& line)
{
    writeText(stdout, line, outputName);
    line.clear();
}

void appendCells(std::string& line, Source& source)
{
    for (std::size_t column = 0; column < source.columns; ++column) {
        appendCell(line, source.reader.requireFloat());
        if (line.size() > longestHeldLine)
            send(line);
    }
}

} // namespace

void mergeColumns(std::size_t rows, Source& first, Source& second)
{
    std::string line;
    for (std::size_t row = 0; row < rows; ++row) {
        appendCells(line, first);
        appendCells(line, second);
        line += '\n';
        send(line);
    }
    if (std::fflush(stdout) != 0)
        throw systemFailure("write", outputName);
}

} // namespace bandscope::tools::mergtab
