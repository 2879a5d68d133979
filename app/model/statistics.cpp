/*
 * Adds up the elements in the model's tables and the bytes in its titles, and turns the sum into a
 * readable size. memoryUsed() multiplies the elements by the size of a double, adds the text and a
 * fixed amount for settings, and leaves the unit to byteCountText(). dataStatistics() puts that
 * result under its lines of names and sizes. The functions read the global model and change
 * nothing in it.
 */
#include "model/statistics.h"

#include "base/number_text.h"
#include "base/text.h"
#include "model/model.h"

namespace bandscope {
namespace {

// The estimate measures a table by the distance between its first and last index in each direction. Data from
// a binary file or an extra file count with a spare row and column.

float elementCount2D(std::size_t rows, std::size_t columns)
{
    // Both sizes are unsigned, so 0 - 1 would wrap to a huge count; a table without rows is
    // answered first.
    return rows == 0 ? 0 : static_cast<float>((rows - 1) * (columns - 1));
}

/// What a data set counts as before anything is put into it.
constexpr std::size_t placeholderSize = 2;

// Counts 10 bytes for every entry but one, plus the characters of the texts; entries must be at
// least 1. Two entries with titles of 3 and 4 characters give 10 + 7 = 17.
float stringArraySize(std::size_t entries, const auto& texts)
{
    constexpr std::size_t bytesPerEntry = 10;
    std::size_t bytes = bytesPerEntry * (entries - 1);
    for (const std::string_view text : texts)
        bytes += characterCount(text);
    return static_cast<float>(bytes);
}

float tableElements()
{
    const float placeholder = elementCount2D(placeholderSize, placeholderSize);
    const RawDataSet& raw = model.raw;
    const std::size_t rawSpare = raw.fromBinaryFile ? 1 : 0;
    const std::size_t extraSpare = model.extra.fromFile ? 1 : 0;
    const std::size_t plotLines = model.plot.plotLines();

    // The spare goes to the lines or to the columns, not to both: 100 plot lines count as 100 *
    // (width - 1) while the revision is 0, and as 99 * width afterwards.
    const float plot = model.revisions.workingRows == 0 ? elementCount2D(plotLines + 1, PlotDataSet::width)
                                                        : elementCount2D(plotLines, PlotDataSet::width + 1);
    const float extra =
        elementCount2D(model.extra.extraLines() + extraSpare, ExtraDataSet::width + extraSpare);
    float sum = 4 * plot + 2 * extra + elementCount2D(columnCount, 2);
    if (raw.isLoaded()) {
        sum += elementCount2D(raw.rawLines() + rawSpare, raw.rawChannels() + rawSpare);
        sum += elementCount2D(raw.rawChannels() + rawSpare, 2 + rawSpare) + elementCount2D(calcChannels, 2);
    } else {
        // Each placeholder is (2 - 1) * (2 - 1) = 1 element, so this adds 3.
        sum += 3 * placeholder;
    }
    return sum + (model.calc.isPerformed() ? elementCount2D(raw.rawLines(), calcChannels) : placeholder);
}

float textBytes()
{
    const RawDataSet& raw = model.raw;
    if (!raw.isLoaded())
        return 2 * stringArraySize(placeholderSize, raw.rawTitles);
    return stringArraySize(raw.rawChannels() + (raw.fromBinaryFile ? 1 : 0), raw.rawTitles) +
           stringArraySize(calcChannels, calcNames);
}

} // namespace

std::string dataStatistics()
{
    const std::string rawLines = signedNumber(model.raw.rawLines());
    std::string text = "Main data file - " + model.files.dataFileTitle;
    text += "\rExtra data file - " + model.files.extraFileTitle;
    text += "\rRaw data -" + rawLines + " by" + signedNumber(model.raw.rawChannels()) + " data elements.";
    text += "\rCalculated data -" + rawLines + " by 17 data elements.";
    text += "\rExtra data - " + signedNumber(model.extra.extraLines()) + " data lines.";
    text += "\rPlot data -" + signedNumber(model.plot.plotLines()) + " data lines.";
    return text + "\r\rMemory used - " + memoryUsed();
}

std::string memoryUsed()
{
    constexpr float settingsBytes = 400;
    return byteCountText(tableElements() * sizeof(double) + textBytes() + settingsBytes);
}

std::string byteCountText(float bytes)
{
    // The unit is chosen before rounding: 1536 is not below 1024 but 1536 / 1024 is, which gives
    // 1.5 and the unit KB.
    constexpr float kilobyte = 1024;
    if (bytes < kilobyte)
        return formatNumber(bytes, "0") + " Bytes";
    if (bytes / kilobyte < kilobyte)
        return formatNumber(bytes / kilobyte, "0.0") + " KB";
    return formatNumber(bytes / kilobyte / kilobyte, "0.00") + " MB";
}

} // namespace bandscope
