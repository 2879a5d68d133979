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

/// Looks out for a cell without a number, after which depths would be taken for values and values for depths.
class EmptyCells {
public:
    /// The reader has reached the end of the line, and has found so many numbers in it.
    void inspect(std::size_t lineNumber, std::string_view line, const ItemReader& items, std::size_t numbers)
    {
        if (numbers > 0 && items.passedEmptyItem())
            refuseAt(lineNumber);
        // A number that is alone beside a delimiter is in order as long as no line holds pairs.
        if (numbers == 1 && line.find_first_of(",\t") != line.npos && !loneNumberAt_)
            loneNumberAt_ = lineNumber;
        sawPairs_ = sawPairs_ || (numbers > 0 && numbers % ExtraDataSet::width == 0);
        if (loneNumberAt_ && sawPairs_)
            refuseAt(*loneNumberAt_);
    }

private:
    [[noreturn]] static void refuseAt(std::size_t lineNumber)
    {
        throw Refusal("The file has an empty cell.  Please check line" + signedNumber(lineNumber));
    }

    std::optional<std::size_t> loneNumberAt_;
    bool sawPairs_ = false;
};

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
    EmptyCells emptyCells;
    std::size_t itemCount = 0;
    for (std::size_t lineNumber = 1; const auto line = lines.next(); ++lineNumber) {
        const std::size_t countBeforeLine = numbers.values.size();
        ItemReader items(*line);
        while (const auto item = items.next()) {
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
        emptyCells.inspect(lineNumber, *line, items, numbers.values.size() - countBeforeLine);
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

    Table points(0, ExtraDataSet::width);
    for (std::size_t at = 0; at < numbers.values.size(); at += ExtraDataSet::width)
        points.appendRow({numbers.values[at], numbers.values[at + 1]});
    replaceWithExtraFile(std::move(points), fileTitle(path));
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

    Table copied(0, ExtraDataSet::width);
    for (std::size_t row = 0; row < points * stride; row += stride)
        copied.appendRow({model.raw.rawData(row, rawDepthChannel), logs.rows(row, channel)});
    replaceWithCopiedLog(std::move(copied), logs.titles[channel], logs.extremes[channel]);
}

} // namespace bandscope
