/*
 * Moves page settings between the model and the form in which they are edited, and refuses those
 * that cannot be drawn. The model keeps the limits of a logarithmic scale as natural logarithms,
 * while a PageSetup holds the extra limits in data units; currentPageSetup() converts them one way
 * and applyPageSetup() the other. The latter checks and converts on its own copies and touches the
 * model last, so a refusal leaves the old settings whole. PageSettings, by contrast, are copied in
 * and out as they are stored, without a check.
 */
#include "sheet/page_setup.h"

#include "base/refusal.h"
#include "model/model.h"

#include <cmath>
#include <limits>

namespace bandscope {
namespace {

std::string nameOfBox(std::string_view box, std::string_view tab)
{
    return std::string("\"").append(box).append("\" on the ").append(tab).append(" tab");
}

Refusal noLogarithm(std::string_view box, std::string_view tab, std::string_view reason)
{
    return Refusal(std::string(notForLogarithm).append(": ").append(nameOfBox(box, tab)).append(reason));
}

/// A settings file may have brought a limit that was never a logarithm.
double extraInDataUnits(double limit)
{
    // exp() of a limit above about 709 overflows to infinity. It is held to the largest double, so
    // that the result stays a finite number.
    return model.scales.extraLog ? heldTo(std::exp(limit), 0, std::numeric_limits<double>::max()) : limit;
}

/// A limit that was not edited keeps its logarithm, which would otherwise drift with each apply.
double extraLogarithm(double entered, double stored, std::string_view box)
{
    // Exact equality works because the entered number came from this same calculation on the same
    // stored limit. It needs the model's old scale, so it has to run before the new scales are
    // stored.
    if (model.scales.extraLog && entered == extraInDataUnits(stored))
        return stored;
    if (entered <= 0)
        throw noLogarithm(box, "Extra", " must be greater than 0.");
    return std::log(entered);
}

Range rangeOnScale(std::size_t column, bool logarithmic)
{
    const Range stored = model.scales.columnRange[column];
    // An unchanged scale returns its range untouched, so applying again does not wear it down by
    // rounding.
    if (logarithmic == model.scales.columnLog[column])
        return stored;
    if (!logarithmic)
        return model.scales.inDataUnits(column);
    // Both limits are tested, since nothing here relies on min being the smaller. A range of 1 to
    // 100 becomes 0 to 4.605.
    if (stored.min <= 0 || stored.max <= 0)
        throw noLogarithm("Logarithmic", columnTabs[column], " needs a range above 0.");
    return {std::log(stored.min), std::log(stored.max)};
}

} // namespace

PageSettings currentPageSettings()
{
    return {model.columnStyle, model.depthAxis, model.print, model.extraStyle};
}

void storePageSettings(PageSettings settings)
{
    model.columnStyle = std::move(settings.columnStyle);
    model.depthAxis = std::move(settings.depthAxis);
    model.print = std::move(settings.print);
    model.extraStyle = std::move(settings.extraStyle);
}

// Describes the first rule that fails, in the order of the table, or returns nothing if they hold.
// The depth scale and the tick count are divisors in the sheet's geometry, which is why 0 is
// refused for them. The conditions state what must be true, so a NaN fails them too.
std::optional<std::string> faultOf(const PageSettings& settings)
{
    struct Rule {
        bool holds;
        std::string_view box;
        std::string_view tab;
        std::string_view demand;
    };
    constexpr std::string_view positive = " must be greater than 0.";
    constexpr std::string_view notNegative = " must not be less than 0.";
    const auto& [columns, axis, print, extra] = settings;
    const Rule rules[] = {
        {print.titleFontSize > 0, "Size", "Title and Fonts", " must be greater than 0 for the title font."},
        {print.scaleFontSize > 0, "Size", "Title and Fonts", " must be greater than 0 for the scale font."},
        {print.lineThickness >= 0, "Line thickness", "Appearance", notNegative},
        {axis.printDepthMin < axis.printDepthMax, "Plot Minimum Depth", "Scale",
         " must be less than \"Plot Maximum Depth\"."},
        {axis.depthScale > 0, "Depth Scale", "Scale", positive},
        {axis.depthTicks > 0, "Depth Ticks", "Scale", positive},
        {print.dataWidth > 0, "Data Column Width (cm)", "Scale", positive},
        {print.colourWidth > 0, "Colour Column Width (cm)", "Scale", positive},
        {print.extraWidth > 0, "Extra Column Width (cm)", "Scale", positive},
        {print.columnSpacing >= 0, "Column Spacing (cm)", "Scale", notNegative},
        {extra.extraLineWidth >= 0, "Line thickness", "Extra", notNegative},
        {extra.extraPointWidth >= 0, "Point Width (mm)", "Extra", notNegative},
    };
    for (const auto& [holds, box, tab, demand] : rules) {
        if (!holds)
            return nameOfBox(box, tab).append(demand);
    }
    return std::nullopt;
}

PageSetup currentPageSetup()
{
    // A copy, so the conversion below leaves the model's logarithms alone.
    PageSetup setup{currentPageSettings(), model.scales.columnLog, model.scales.extraLog};
    for (double* const limit : {&setup.extraStyle.extraAxisMin, &setup.extraStyle.extraAxisMax})
        *limit = extraInDataUnits(*limit);
    return setup;
}

void applyPageSetup(PageSetup setup)
{
    // Comes first, so the conversions below work on settings that have passed the rules.
    if (const auto fault = faultOf(setup))
        throw Refusal(*fault);

    ColumnScales scales{.columnLog = setup.columnLog, .extraLog = setup.extraLog};
    // The ranges come from the model, not from the setup, which brings just the choice of scale
    // for a column.
    for (std::size_t column = 0; column < columnCount; ++column)
        scales.columnRange[column] = rangeOnScale(column, setup.columnLog[column]);
    // Without a logarithmic axis the limits stay as entered, since they are in data units already.
    if (setup.extraLog) {
        ExtraStyle& extra = setup.extraStyle;
        const ExtraStyle& stored = model.extraStyle;
        extra.extraAxisMin = extraLogarithm(extra.extraAxisMin, stored.extraAxisMin, "Minimum");
        extra.extraAxisMax = extraLogarithm(extra.extraAxisMax, stored.extraAxisMax, "Maximum");
    }

    // From here on nothing is refused. The scales and the settings belong together: extraLog
    // decides how the extra limits are read.
    model.scales = scales;
    storePageSettings(std::move(setup));
}

bool columnMayBeLogarithmic(std::size_t column)
{
    // A column that is logarithmic already has to pass whatever its range, or it could not be kept
    // so: its minimum is a logarithm and may be negative, as -2.3 is for 0.1.
    return model.scales.columnLog[column] || model.scales.columnRange[column].min > 0;
}

bool extraMayBeLogarithmic(double minimum)
{
    return model.scales.extraLog || minimum > 0;
}

std::int16_t tickCount(double whole, std::string_view box, std::string_view tab)
{
    const auto count = saturated<std::int16_t>(whole);
    // A count that had to be changed to fit differs from the number given: 40000 is held to 32767
    // and refused, not silently reduced. A NaN equals nothing and is refused as well.
    if (count != whole)
        throw Refusal(nameOfBox(box, tab) + " is out of range. The largest count is 32767.");
    return count;
}

} // namespace bandscope
