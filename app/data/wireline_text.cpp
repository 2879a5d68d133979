#include "data/wireline_text.h"

#include "base/file_lines.h"
#include "data/progress.h"
#include "data/text_items.h"
#include "model/replace.h"

#include <algorithm>

namespace bandscope {
namespace {

constexpr double previewLines = 100;
/// In bytes. A text box takes seconds to lay out a line of millions.
constexpr std::size_t previewWidth = 4000;
constexpr std::size_t linesPerCheckReport = 200;
constexpr std::size_t rowsPerLoadReport = 500;

/// Where the search for a channel's minimum starts when its first value is a null.
constexpr double minimumAfterNull = 1'000'000;

/// Begins the name of a section in a Log ASCII Standard file, such as the "~A" before the curve titles.
constexpr char sectionMark = '~';

void showCheckedLines(std::size_t count)
{
    setStatus("Checking data consistency at line" + signedNumber(count));
}

/// Returns the number of lines, all of which have the expected number of columns.
std::size_t checkColumns(const Path& path, const WirelineLayout& layout)
{
    FileLines lines(path);
    lines.skip(layout.linesToSkip);
    std::size_t count = 0;
    while (const auto line = lines.next()) {
        ++count;
        if (countColumns(*line, layout.delimiter) != layout.columns)
            throw Refusal("Data consistency problem... Unequal column number. Please check line" +
                              signedNumber(layout.linesToSkip + count),
                          Icon::none);
        if (count % linesPerCheckReport == 0)
            showCheckedLines(count);
    }
    return count;
}

std::vector<std::string> readTitles(std::string_view line, const WirelineLayout& layout)
{
    const char delimiter = static_cast<char>(layout.delimiter);
    const std::string text = decodeText(trimSpaces(line));
    std::vector<std::string> titles(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != delimiter)
            titles.back() += text[at];
        else if (titles.back().starts_with(sectionMark) && text[at + 1] != delimiter)
            titles.back().clear();
        else if (text[at + 1] != delimiter)
            titles.emplace_back();
    }
    if (titles.back().empty())
        titles.pop_back();
    if (titles.size() > layout.columns)
        throw Refusal("The title row begins with a delimiter, so it has one title too many.");
    titles.resize(layout.columns);
    return titles;
}

std::vector<std::string> numberedTitles(std::size_t count)
{
    std::vector<std::string> titles;
    while (titles.size() < count)
        titles.push_back("Column" + signedNumber(titles.size() + 1));
    return titles;
}

/// Fails unless the line holds exactly one number for each value.
bool readValues(std::string_view line, std::span<double> values)
{
    ItemReader items(line);
    for (double& value : values) {
        const std::optional<double> number = items.nextNumber();
        if (!number)
            return false;
        value = *number;
    }
    return !items.next();
}

Table readRows(FileLines& lines, std::size_t rowCount, std::size_t columns)
{
    const RowProgress progress{"Loading data - ", rowCount, rowsPerLoadReport};
    progress.show(0);
    Table rows(0, columns);
    rows.reserveRows(rowCount);
    std::vector<double> values(columns);
    for (std::size_t row = 0; row < rowCount; ++row) {
        progress.reach(row);
        if (!readValues(lines.next().value_or(""), values))
            throw Refusal("Data quality problem, text in data. Check line" + signedNumber(row + 1),
                          Icon::none);
        rows.appendRow(values);
    }
    return rows;
}

/// Nulls count towards the maximum only.
std::vector<Range> channelExtremes(const Table& rows)
{
    std::vector<Range> extremes;
    for (const double first : rows.row(0))
        extremes.push_back({isNull(first) ? minimumAfterNull : first, first});
    for (std::size_t row = 1, count = rows.rows(); row < count; ++row) {
        for (std::size_t channel = 0; channel < extremes.size(); ++channel) {
            const double value = rows(row, channel);
            Range& range = extremes[channel];
            range.min = isNull(value) ? range.min : std::min(range.min, value);
            range.max = std::max(range.max, value);
        }
    }
    return extremes;
}

} // namespace

std::size_t countColumns(std::string_view line, Delimiter delimiter)
{
    const char mark = static_cast<char>(delimiter);
    line = trimSpaces(line);
    // A narrow count and no branch, so that the compiler tests many characters at once.
    std::uint32_t count = line.starts_with(sectionMark) ? 0 : 1;
    for (std::size_t at = 1; at + 1 < line.size(); ++at)
        count += std::uint32_t{line[at] == mark} & std::uint32_t{line[at + 1] != mark};
    return count;
}

WirelinePreview previewWirelineText(const Path& path, double linesToSkip)
{
    const double end = linesToSkip + previewLines + 1;
    FileLines lines(path);
    WirelinePreview preview;
    for (double number = 1; number < end; ++number) {
        const auto line = lines.next();
        if (!line)
            break;
        if (number > linesToSkip)
            preview.text.append(plainNumber(number))
                .append(" -\t")
                .append(beginningOf(*line, previewWidth))
                .append(crlf);
        if (number == linesToSkip + 1)
            preview.firstLine = *line;
    }
    preview.text = decodeText(preview.text);
    return preview;
}

void importWirelineText(const Path& path, const WirelineLayout& layout)
{
    showCheckedLines(0);
    const std::size_t lineCount = checkColumns(path, layout);
    const std::size_t titleLines = layout.hasTitles ? 1 : 0;
    if (lineCount <= titleLines || layout.columns == 0)
        throw Refusal("The file has no data rows.  Please check the number of lines to skip.");

    // The file may have changed since the check, so no line is taken on trust.
    FileLines lines(path);
    lines.skip(layout.linesToSkip);
    RawDataSet raw;
    raw.rawTitles =
        layout.hasTitles ? readTitles(lines.next().value_or(""), layout) : numberedTitles(layout.columns);
    raw.rawData = readRows(lines, lineCount - titleLines, layout.columns);
    raw.rawMinMax = channelExtremes(raw.rawData);
    replaceRawData(std::move(raw), fileTitle(path));
}

} // namespace bandscope
