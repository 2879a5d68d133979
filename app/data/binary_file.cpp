/*
 * Saves and loads the raw logs as one run of bytes: a marker text, the channel and row counts, the
 * titles, the rows, and last the minimum and maximum of each channel. Saving gathers bytes in
 * memory and writes them out in batches. Loading parses the whole file into a new RawDataSet
 * before the model's data is replaced. Both directions must keep the same order and number types,
 * as nothing in the file labels its parts.
 */
#include "data/binary_file.h"

#include "base/bytes.h"
#include "base/rounding.h"
#include "base/text.h"
#include "data/logs.h"
#include "data/progress.h"
#include "model/replace.h"

#include <utility>

namespace bandscope {
namespace {

constexpr std::string_view magic = "Bandscope binary file format - Zevko Tasky 1999";
constexpr std::size_t rowsPerReport = 250;

using TextLength = std::int16_t;
using Count = std::int32_t;

/// The text behind its length, one byte for each character.
std::string countedText(std::string_view text)
{
    // The conversion comes first because the length counts the bytes that are written. It must fit
    // a signed 16-bit number, so 32767 characters are the most.
    const std::string characters = toWindows1252(text);
    if (!std::in_range<TextLength>(characters.size()))
        throw Refusal("A channel title is too long for a binary file.");
    std::string bytes;
    appendLittleEndian(bytes, static_cast<TextLength>(characters.size()));
    return bytes + characters;
}

std::string headerBytes(const LogSet& logs)
{
    std::string bytes = countedText(magic);
    appendLittleEndian(bytes, static_cast<Count>(logs.rows.columns()));
    appendLittleEndian(bytes, static_cast<Count>(logs.rows.rows()));
    for (const std::string& title : logs.titles)
        bytes += countedText(title);
    return bytes;
}

[[noreturn]] void refuseAsDamaged(const std::string& reason)
{
    throw Refusal("The binary file is damaged: " + reason + ".");
}

void skipMagic(ByteReader& bytes)
{
    const std::string expected = countedText(magic);
    // The comparison covers the marker's length bytes too. Taking no more than remains makes a
    // file shorter than the marker fail as a wrong format, not as a damaged file.
    if (bytes.take(std::min(expected.size(), bytes.remaining())) != expected) {
        setStatus("OOPS!!!!");
        throw Refusal("Invalid file format.");
    }
}

template <typename Integer>
std::size_t readCount(ByteReader& bytes)
{
    const auto count = bytes.read<Integer>();
    // Converted to std::size_t, a negative count would turn into a huge one.
    if (count < 0)
        refuseAsDamaged("it holds a negative count");
    return static_cast<std::size_t>(count);
}

double readValue(ByteReader& bytes)
{
    const auto value = bytes.read<float>();
    if (!std::isfinite(value))
        refuseAsDamaged("it holds a value that is not a finite number");
    return value;
}

Table readRows(ByteReader& bytes, std::size_t rowCount, std::size_t channels)
{
    const RowProgress progress{"Opening binary raw data - ", rowCount, rowsPerReport};
    Table rows(rowCount, channels);
    for (std::size_t row = 0; row < rowCount; ++row) {
        progress.reach(row);
        for (double& value : rows.row(row))
            value = readValue(bytes);
    }
    return rows;
}

RawDataSet readLogs(ByteReader bytes)
{
    skipMagic(bytes);
    const std::size_t channels = readCount<Count>(bytes);
    const std::size_t rowCount = readCount<Count>(bytes);
    // Zero channels must be ruled out before the size check divides by them. That check divides
    // rather than multiplies, so large counts cannot overflow it: with 400 bytes left and 10
    // channels, at most 10 rows pass.
    if (channels == 0 || rowCount == 0)
        throw Refusal("The file has no data rows.");
    // Before the counts are trusted with any memory.
    if (rowCount > bytes.remaining() / sizeof(float) / channels)
        throw ByteReader::EndOfBytes();

    RawDataSet raw{.fromBinaryFile = true};
    while (raw.rawTitles.size() < channels)
        raw.rawTitles.push_back(fromWindows1252(bytes.take(readCount<TextLength>(bytes))));
    raw.rawData = readRows(bytes, rowCount, channels);
    // Braces evaluate their contents from left to right, which is what reads the minimum before
    // the maximum.
    while (raw.rawMinMax.size() < channels)
        raw.rawMinMax.push_back({readValue(bytes), readValue(bytes)});
    return raw;
}

} // namespace

void saveBinaryData(const Path& path)
{
    const LogSet logs = rawLogs();
    const RowProgress progress{"Saving raw data - ", logs.rows.rows(), rowsPerReport};
    progress.show(0);
    ReplacementFile file(path);
    std::string bytes = headerBytes(logs);
    for (std::size_t row = 0; row < progress.rows; ++row) {
        // The bytes gathered so far go out at each progress report, so memory never holds the
        // whole file. The rows after the last report are written together with the extremes.
        if (progress.reach(row)) {
            file.write(bytes);
            bytes.clear();
        }
        for (const double value : logs.rows.row(row))
            appendLittleEndian(bytes, toSingle(value));
    }
    for (const Range extremes : logs.extremes) {
        appendLittleEndian(bytes, toSingle(extremes.min));
        appendLittleEndian(bytes, toSingle(extremes.max));
    }
    file.write(bytes);
    // Reached only when every write has succeeded, since an exception leaves the function before
    // it.
    file.commit();
    setStatusReady();
}

void loadBinaryData(const Path& path)
{
    setStatus("Opening file");
    try {
        // readLogs finishes before replaceRawData is entered, so a file that fails halfway leaves
        // the present raw data in place.
        replaceRawData(readLogs(ByteReader(readFile(path))), fileTitle(path));
    } catch (const ByteReader::EndOfBytes&) {
        refuseAsDamaged("it is shorter than its counts require");
    }
}

} // namespace bandscope
