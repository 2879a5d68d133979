#include "data/extra_track.h"

#include "base/file_lines.h"
#include "base/number_text.h"
#include "data/text_items.h"
#include "model/model.h"
#include "model/replace.h"
#include "model/status.h"

namespace bandscope {
namespace {

constexpr std::size_t itemsPerYield = 200;

/// The rows at the foot of the logs that a copy leaves out, in steps of its frequency.
constexpr std::size_t stepsLeftOut = 3;

void requireRoomFor(std::size_t points, const std::string& advice)
{
    if (points > ExtraDataSet::mostPoints)
        throw Refusal("The extra data can hold no more than" + signedNumber(ExtraDataSet::mostPoints) +
                      " points.  " + advice);
}

struct FileNumbers {
    std::vector<double> values;
    /// The line of the first text that follows a number, and how many numbers came before that text.
    std::size_t lineOfText = 0;
    std::size_t countBeforeText = 0;

    bool areInterrupted() const { return countBeforeText > 0 && countBeforeText < values.size(); }
};

FileNumbers readNumbers(const Path& path)
{
    FileNumbers numbers;
    FileLines lines(path);
    std::size_t itemCount = 0;
    for (std::size_t lineNumber = 1; const auto line = lines.next(); ++lineNumber) {
        for (ItemReader items(*line); const auto item = items.next();) {
            if (itemCount++ % itemsPerYield == 0)
                yieldToEvents(Input::held);
            if (const std::optional<double> number = parseNumber(*item)) {
                numbers.values.push_back(*number);
                requireRoomFor(numbers.values.size() / ExtraDataSet::width, "The file has more.");
            } else if (numbers.countBeforeText == 0) {
                numbers.lineOfText = lineNumber;
                numbers.countBeforeText = numbers.values.size();
            }
        }
    }
    return numbers;
}

} // namespace

void loadExtraData(const Path& path)
{
    setStatus("Opening file");
    const FileNumbers numbers = readNumbers(path);
    if (numbers.values.empty())
        throw Refusal("The file holds no numbers.");
    if (numbers.values.size() % ExtraDataSet::width != 0)
        throw Refusal("File has not got an even number of data", Icon::none);
    if (numbers.areInterrupted())
        throw Refusal("The file has text among its numbers.  Please check line" +
                      signedNumber(numbers.lineOfText));

    ExtraDataSet extra{.fromFile = true};
    for (std::size_t at = 0; at < numbers.values.size(); at += ExtraDataSet::width)
        extra.extraData.appendRow({numbers.values[at], numbers.values[at + 1]});
    replaceExtraData(std::move(extra));
    model.files.extraFileTitle = fileTitle(path);
    setStatusReady();
}

void copyToExtraData(const LogSet& logs, std::size_t channel, std::size_t rawDepthChannel, double frequency)
{
    const std::size_t stride = rowStride(frequency);
    const std::size_t steps = logs.rows.rows() / stride;
    if (steps < stepsLeftOut)
        throw Refusal("Not enough data");
    const std::size_t points = steps - stepsLeftOut;
    requireRoomFor(points, "Please use a higher frequency.");

    ExtraDataSet extra;
    for (std::size_t row = 0; row < points * stride; row += stride)
        extra.extraData.appendRow({model.raw.rawData(row, rawDepthChannel), logs.rows(row, channel)});
    replaceExtraData(std::move(extra));

    makeExtraColumnLinear();
    ExtraStyle& style = model.extraStyle;
    style.extraTitle = logs.titles[channel];
    style.extraAxisMin = logs.extremes[channel].min;
    style.extraAxisMax = logs.extremes[channel].max;
    style.extraLineStep = model.print.lineStep;
}

} // namespace bandscope
