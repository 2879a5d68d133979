/*
 * Turns the colour and page settings into a text of one item per line and back. One list of
 * pointers, made by linesOf, serves both directions: textOf walks it to write items, and
 * settingsIn walks it to fill a copy of the model, so the two cannot disagree on the order. Saving
 * first reads its own text back and writes the file only if that succeeds. Loading touches the
 * model only after the whole text has been read and checked.
 */
#include "sheet/settings_file.h"

#include "base/number_text.h"
#include "base/refusal.h"
#include "base/text.h"
#include "model/model.h"
#include "sheet/page_setup.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace bandscope {
namespace {

constexpr std::string_view fileMark = "Bandscope Internal File By Zevko";
constexpr std::string_view trueItem = "#TRUE#";
constexpr std::string_view falseItem = "#FALSE#";

/// Begins as a copy of the model, so that whatever the file lacks stays as it is.
struct Settings {
    // The mark is a field like the others, so reading overwrites it with the file's first item,
    // and settingsIn then compares it with fileMark.
    std::string mark{fileMark};
    FileState files = model.files;
    ColourMix mix = model.mix;
    PerColumn<ColumnCurve> curves = model.columnCurve;
    PageSettings page = currentPageSettings();
};

using Field =
    std::variant<std::string*, bool*, std::int16_t*, Colour*, float*, double*, CurveKind*, MixMode*>;

/// The file's lines in their order. The comments give line numbers.
std::vector<Field> linesOf(Settings& settings)
{
    // The bindings are references into settings, so the pointers returned are good only while that
    // object lives and stays where it is. Moving, adding or dropping an entry changes the file
    // format for writing and reading alike. Coefficients go from the highest index down, and the
    // curve points go left, right, middle, unlike the other groups. The depth step print.lineStep
    // has no entry, so a load leaves it as the model has it.
    auto& [styles, axis, print, extra] = settings.page;
    auto& [leftStyle, middleStyle, rightStyle] = styles;
    auto& [leftEnds, middleEnds, rightEnds] = settings.mix.colourEnds;
    auto& [left, middle, right] = settings.curves;
    // clang-format off
    return {
        /*  1 */ &settings.mark,
        /*  2 */ &leftEnds.low, &leftEnds.high, &middleEnds.low, &middleEnds.high,
        /*  6 */ &rightEnds.low, &rightEnds.high,
        /*  8 */ &settings.files.dataFileTitle, &settings.files.extraFileTitle,
        /* 10 */ &settings.mix.mixMode, &print.lineThickness,
        /* 12 */ &leftStyle.columnTicks, &middleStyle.columnTicks, &rightStyle.columnTicks,
        /* 15 */ &axis.depthFormat, &extra.extraFormat,
        /* 17 */ &leftStyle.columnFormat, &middleStyle.columnFormat, &rightStyle.columnFormat,
        /* 20 */ &extra.extraLineStep,
        /* 21 */ &leftStyle.columnTitle, &middleStyle.columnTitle, &rightStyle.columnTitle,
        /* 24 */ &left.curveCoef[3], &left.curveCoef[2], &left.curveCoef[1], &left.curveCoef[0],
        /* 28 */ &left.curveSteps, &extra.extraFill,
        /* 30 */ &left.curveKind, &left.curveReversed, &left.curveStepped, &print.colourLine,
        /* 34 */ &middle.curveCoef[3], &middle.curveCoef[2], &middle.curveCoef[1], &middle.curveCoef[0],
        /* 38 */ &middle.curveSteps, &middle.curveKind, &middle.curveReversed, &middle.curveStepped,
        /* 42 */ &right.curveCoef[3], &right.curveCoef[2], &right.curveCoef[1], &right.curveCoef[0],
        /* 46 */ &right.curveSteps, &right.curveKind, &right.curveReversed, &right.curveStepped,
        /* 50 */ &leftStyle.clipZero, &middleStyle.clipZero, &rightStyle.clipZero,
        /* 53 */ &leftStyle.clipMax, &middleStyle.clipMax, &rightStyle.clipMax,
        /* 56 */ &left.curvePoints[0].x, &left.curvePoints[0].y,
        /* 58 */ &right.curvePoints[0].x, &right.curvePoints[0].y,
        /* 60 */ &middle.curvePoints[0].x, &middle.curvePoints[0].y,
        /* 62 */ &left.curvePoints[1].x, &left.curvePoints[1].y,
        /* 64 */ &right.curvePoints[1].x, &right.curvePoints[1].y,
        /* 66 */ &middle.curvePoints[1].x, &middle.curvePoints[1].y,
        /* 68 */ &print.sheetTitle, &print.titleFont, &print.titleFontSize, &extra.plotExtra,
        /* 72 */ &axis.printDepthMin, &axis.printDepthMax, &axis.depthUnits, &axis.depthScale,
        /* 76 */ &print.colourColumns, &axis.depthTicks, &print.scaleFont, &print.scaleFontSize,
        /* 80 */ &print.dataWidth, &print.colourWidth, &print.extraWidth, &print.columnSpacing,
        /* 84 */ &print.drawLine, &extra.extraLine, &extra.extraPoint,
        /* 87 */ &extra.extraLineWidth, &extra.extraPointWidth, &extra.extraTitle, &extra.extraTicks,
        /* 91 */ &extra.extraLineColour, &extra.extraPointColour, &extra.extraAxisMin, &extra.extraAxisMax,
    };
    // clang-format on
}

template <typename Value>
std::string itemOf(Value value)
{
    if constexpr (std::is_same_v<Value, std::string>) {
        // A title that came with a file may hold a line end, which would shift every later item.
        std::ranges::replace_if(
            value, [](char c) { return crlf.find(c) != crlf.npos; }, ' ');
        // Quotes inside the text are not escaped. The title 5" pipe becomes "5" pipe", and reading
        // it back takes what lies between the first and the last quote, which is 5" pipe again.
        return '"' + value + '"';
    } else if constexpr (std::is_same_v<Value, bool>) {
        return std::string(value ? trueItem : falseItem);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return plainNumber(value);
    } else {
        // Enumerations are written as their numbers, and readItem turns them back from numbers.
        return std::to_string(static_cast<std::int32_t>(value));
    }
}

// Each is false for an item that is not of its field's form.

bool readItem(std::string_view item, std::string& text)
{
    const std::size_t first = item.find('"');
    const std::size_t last = item.rfind('"');
    // The positions are equal both when there is no quote, as each is npos, and when there is only
    // one. An empty text has two quotes and passes.
    if (first == last)
        return false;
    text = item.substr(first + 1, last - first - 1);
    return true;
}

bool readItem(std::string_view item, bool& flag)
{
    // A malformed item also leaves the flag false, which does no harm because settingsIn then
    // drops the whole copy.
    flag = item == trueItem;
    return flag || item == falseItem;
}

// Takes the numbers and enumerations, since the plain overloads win for texts and flags. The range
// is checked before the cast, because converting a double that the target cannot hold is
// undefined. For a 16-bit count, 40000 is refused as above 32767, and 3.5 because its floor is 3.
// An enumeration is held to 16 bits too.
template <typename Number>
bool readItem(std::string_view item, Number& number)
{
    using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<Number>, std::int16_t, Number>>;
    const std::optional<double> value = parseNumber(item);
    if (!value || *value < Limits::lowest() || *value > Limits::max() ||
        (Limits::is_integer && *value != std::floor(*value)))
        return false;
    number = static_cast<Number>(static_cast<decltype(Limits::max())>(*value));
    return true;
}

// Takes its own copy, because linesOf needs a changeable object to point into. The last item gets
// a line end as well.
std::string textOf(Settings settings)
{
    std::string text;
    for (const Field& field : linesOf(settings))
        text.append(std::visit([](const auto* value) { return itemOf(*value); }, field)).append(crlf);
    return text;
}

std::optional<Settings> settingsIn(std::string_view text)
{
    Settings settings;
    LineReader lines(text);
    for (const Field& field : linesOf(settings)) {
        const std::optional<std::string_view> line = lines.next();
        // A missing line ends the reading as a malformed one does, so a shortened file is refused
        // as a whole. Lines after the last field are not looked at.
        if (!line || !std::visit([&](auto* value) { return readItem(trimSpaces(*line), *value); }, field))
            return std::nullopt;
    }
    // Items that are each well formed can still make a page that cannot be drawn, so faultOf
    // judges them together, once all are in.
    if (settings.mark != fileMark || faultOf(settings.page))
        return std::nullopt;
    return settings;
}

} // namespace

void savePrintSettings(const Path& path)
{
    // Absurd depths in a well can leave a depth window or scale behind that the print setup would refuse.
    const std::string text = textOf(Settings());
    // This must come before writeFile, so that a refusal leaves an existing file alone. The
    // general wording is for the case where faultOf is content but an item could not be read back.
    if (!settingsIn(text))
        throw Refusal("The print settings were not saved. " +
                      faultOf(currentPageSettings()).value_or("A number in Page Setup is out of range."));
    writeFile(path, text);
}

void loadPrintSettings(const Path& path)
{
    std::optional<Settings> settings = settingsIn(decodeText(textBody(readFile(path))));
    if (!settings)
        throw Refusal("Invalid file format");
    // From here on the model changes, part by part, so any check that may refuse the file belongs
    // above this line.
    model.files = std::move(settings->files);
    model.mix = settings->mix;
    model.columnCurve = settings->curves;
    storePageSettings(std::move(settings->page));
}

} // namespace bandscope
