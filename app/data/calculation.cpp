/*
 * Works out a fixed set of logs from the raw ones, row by row. calculateLogs first makes sure that
 * the needed channels are chosen and the rows are in depth order. calculateRows then takes each
 * row through inputsOf, addPorosities, addDerivedLogs and storeRow, which fill and read one shared
 * CalcRow, so the inputs have to come first and the storing last. Missing and implausible readings
 * travel through the formulas as NaN and become calculatedNull only in storeRow.
 */
#include "data/calculation.h"

#include "data/logs.h"
#include "data/progress.h"
#include "model/model.h"
#include "model/replace.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace bandscope {
namespace {

/// A name that is not among calcNames does not compile.
consteval std::size_t channelNamed(std::string_view name)
{
    // Past the end, at() throws, and a throw cannot be part of a constant expression. That is what
    // stops the compilation.
    std::size_t channel = 0;
    while (calcNames.at(channel) != name)
        ++channel;
    return channel;
}

// These are positions in calcNames, so they follow when its order changes. A name changed there
// has to be changed here too.
enum CalcChannel : std::size_t {
    depth = channelNamed("Depth"),
    gammaRay = channelNamed("Gamma Ray"),
    densityPorosity = channelNamed("Porosity (Dens)"),
    wyllieLimestone = channelNamed("Wyllie Limestone Porosity"),
    wyllieMudstone = channelNamed("Wyllie Mudstone Porosity"),
    powerLawLimestone = channelNamed("R-C Limestone Porosity"),
    powerLawMudstone = channelNamed("R-C Mudstone Porosity"),
    archieM = channelNamed("Archie m"),
    archieM75 = channelNamed("Archie m75"),
    matrixTimePowerLaw = channelNamed("DTma R-C"),
    matrixTimeWyllie = channelNamed("DTma Wyllie"),
    dLog = channelNamed("D Log"),
    boundWater = channelNamed("Bound Water"),
    density = channelNamed("Density"),
    sonic = channelNamed("Sonic"),
    resistivity = channelNamed("Resistivity"),
    neutron = channelNamed("Neutron"),
};

using CalcRow = std::array<double, calcChannels>;

/// Within a row, a missing input is NaN. It spreads to exactly the results that depend on it, which are
/// then stored as nulls like those of any formula that is undefined there.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// A reading outside these limits is taken for a fault of the tool.
constexpr Range validGammaRay{0, 250};
constexpr Range validDensity{1.3, 3.2};
constexpr Range validSonic{20, 240};
constexpr Range validResistivity{0, 2000};
constexpr Range validNeutron{-0.05, 1};

/// The extremes of a channel without any valid value.
constexpr Range noExtremes{1e7, -1e7};
constexpr double metresPerFoot = 0.3048;
constexpr std::size_t rowsPerReport = 500;

std::array<bool, calcChannels> definedChannels(const InputChannels& chosen)
{
    std::array<bool, calcChannels> defined;
    defined.fill(true);
    // A channel starts as defined and is struck out when one log it needs is not chosen. The D log
    // appears in two lists and so needs both sonic and resistivity. Results that need a porosity
    // name no log for it, because calculateLogs insists on density or sonic.
    const auto neededBy = [&](InputLog log, std::initializer_list<CalcChannel> channels) {
        for (const CalcChannel channel : channels)
            defined[channel] = defined[channel] && chosen[log];
    };
    neededBy(InputLog::gammaRay, {gammaRay});
    neededBy(InputLog::density, {densityPorosity, density});
    neededBy(InputLog::sonic, {wyllieLimestone, wyllieMudstone, powerLawLimestone, powerLawMudstone,
                               matrixTimePowerLaw, matrixTimeWyllie, dLog, sonic});
    neededBy(InputLog::resistivity, {archieM, archieM75, dLog, resistivity});
    neededBy(InputLog::neutron, {boundWater, neutron});
    return defined;
}

/// A row with only its depth and its five input logs filled in.
CalcRow inputsOf(std::span<const double> rawRow, const CalcSettings& settings)
{
    const auto reading = [&](InputLog log, Range valid, double divisor = 1) {
        const InputChannels::Channel channel = settings.channels[log];
        // The divisor is applied before the limits are checked: a neutron reading of 30 percent
        // becomes 0.3 and passes, whereas 30 itself would be dropped.
        const double value = channel ? rawRow[*channel] / divisor : missing;
        return valid.contains(value) ? value : missing;
    };
    CalcRow row{};
    // Dereferenced without a check, which relies on calculateLogs having refused settings without
    // a depth channel.
    row[depth] = rawRow[*settings.channels[InputLog::depth]];
    row[gammaRay] = reading(InputLog::gammaRay, validGammaRay);
    row[density] = reading(InputLog::density, validDensity);
    row[sonic] = reading(InputLog::sonic, validSonic);
    row[resistivity] = reading(InputLog::resistivity, validResistivity);
    row[neutron] = reading(InputLog::neutron, validNeutron, settings.neutronInPercent ? 100 : 1);
    return row;
}

/// Where a reading lies between that of the solid rock and that of the pore fluid.
double linearPorosity(double reading, double matrix, double fluid)
{
    // With a matrix of 2.71 and a fluid of 1, a reading of 2.2 gives 0.51 / 1.71, about 0.3. If
    // matrix and fluid are equal, the division gives no finite number, and storeRow stores a null.
    return (matrix - reading) / (matrix - fluid);
}

double powerLawPorosity(double transitTime, double matrix, double exponent)
{
    // A matrix time of 50, a transit time of 100 and an exponent of 2 give 1 - sqrt(0.5), about
    // 0.29.
    return exponent == 0 ? missing : 1 - std::pow(matrix / transitTime, 1 / exponent);
}

/// The porosity behind the derived logs. Its figures are fixed, whatever the user's constants say, and it
/// is never 0, whose logarithm is needed.
double workingPorosity(const CalcRow& row)
{
    constexpr double nearlyNone = 0.0001;
    // Density is preferred, and sonic steps in for each row where density is missing. A density of
    // 2.32 gives 0.39 / 1.56 = 0.25. A density of 2.71 or a sonic time of 65 gives exactly 0, the
    // case caught below.
    const double porosity =
        std::isnan(row[density]) ? 1 - std::sqrt(65 / row[sonic]) : (2.71 - row[density]) / 1.56;
    return porosity == 0 ? nearlyNone : porosity;
}

double resistivityAt75Fahrenheit(const CalcRow& row, const CalcSettings& settings)
{
    const CalcConstants& constants = settings.constants;
    // The temperature gradient is applied per metre, so depths in feet are converted first.
    const double metresBuried =
        (row[depth] - constants.seaBedDepth) * (settings.inMetres ? 1 : metresPerFoot);
    const double celsius = constants.seaFloorTemperature + constants.temperatureGradient * metresBuried;
    const double fahrenheit = 1.8 * celsius + 32;
    // At 75 degrees the factor is 82 / 82 = 1. At 157 degrees it is 164 / 82 = 2, so a resistivity
    // of 2 becomes 4.
    return row[resistivity] * (fahrenheit + 7) / 82;
}

void addPorosities(CalcRow& row, const CalcConstants& constants)
{
    const double time = row[sonic];
    row[densityPorosity] = linearPorosity(row[density], constants.matrixDensity, constants.fluidDensity);
    row[wyllieLimestone] = linearPorosity(time, constants.limestoneTransitTime, constants.fluidTransitTime);
    row[wyllieMudstone] = linearPorosity(time, constants.mudstoneTransitTime, constants.fluidTransitTime);
    row[powerLawLimestone] =
        powerLawPorosity(time, constants.limestoneTransitTime, constants.limestoneExponent);
    row[powerLawMudstone] = powerLawPorosity(time, constants.mudstoneTransitTime, constants.mudstoneExponent);
}

void addDerivedLogs(CalcRow& row, const CalcSettings& settings)
{
    const double time = row[sonic];
    const double porosity = workingPorosity(row);
    // A density above 2.71 makes the porosity negative, and the absolute value keeps its logarithm
    // defined. A porosity of 1 has the logarithm 0, so both Archie results are then not finite and
    // end as nulls.
    const double logPorosity = std::log(std::abs(porosity));
    const double resistivity75 = resistivityAt75Fahrenheit(row, settings);
    // A porosity of 0.1 and a resistivity of 10 give -ln(100) / ln(0.1) = 2.
    row[archieM] = -std::log(10 * row[resistivity]) / logPorosity;
    row[archieM75] = -std::log(10 * resistivity75) / logPorosity;
    row[matrixTimePowerLaw] = (1 - porosity) * (1 - porosity) * time;
    // A time of 88 and a porosity of 0.2 give (88 - 40) / 0.8 = 60.
    row[matrixTimeWyllie] = (time - 200 * porosity) / (1 - porosity);
    // Dividing by ln10 turns the sum of natural logarithms into decimal ones.
    row[dLog] = (0.0487 * std::log(resistivity75) + 3.168 * std::log(time)) / std::numbers::ln10 - 6.906;
    row[boundWater] = (row[neutron] - porosity) / (1 - row[neutron]);
}

void storeRow(CalcDataSet& calc, CalcRow row)
{
    for (std::size_t channel = 0; channel < calcChannels; ++channel) {
        // Only finite results widen the extremes, so calculatedNull never counts as a minimum or
        // maximum. The row is passed by value, which lets the nulls be written into it.
        if (std::isfinite(row[channel]))
            calc.calcMinMax[channel].include(row[channel]);
        else
            row[channel] = calculatedNull;
    }
    calc.calcData.appendRow(row);
}

CalcDataSet calculateRows(const Table& rawRows, const CalcSettings& settings)
{
    setStatus("Calculating");
    const RowProgress progress{"Calculating - ", rawRows.rows(), rowsPerReport};
    CalcDataSet calc{.calcData = Table(0, calcChannels), .calcDefined = definedChannels(settings.channels)};
    calc.calcData.reserveRows(progress.rows);
    // The range starts inverted, so the first valid value becomes both its minimum and its
    // maximum.
    calc.calcMinMax.fill(noExtremes);
    for (std::size_t index = 0; index < progress.rows; ++index) {
        progress.reach(index);
        CalcRow row = inputsOf(rawRows.row(index), settings);
        addPorosities(row, settings.constants);
        addDerivedLogs(row, settings);
        storeRow(calc, row);
    }
    // The depth range is taken from the first and the last row instead of the gathered extremes.
    // This relies on the rows being in depth order and on there being at least one.
    calc.calcMinMax[depth] = {calc.calcData(0, depth), calc.calcData(progress.rows - 1, depth)};
    return calc;
}

} // namespace

void calculateLogs(const CalcSettings& settings)
{
    setStatus("Preparing data");
    const Table& rawRows = rawLogs().rows;
    const InputChannels::Channel depthChannel = settings.channels[InputLog::depth];
    if (!depthChannel)
        throw Refusal("No depth data defined.  I shan't play!", Icon::none);
    // Either log will do, as workingPorosity can use both. With neither, every result built on the
    // porosity would be missing.
    if (!settings.channels[InputLog::density] && !settings.channels[InputLog::sonic])
        throw Refusal("No sonic and density logs defined.  I shan't play!", Icon::none);

    putRawRowsInDepthOrder(*depthChannel);
    // Only a sort that gave up leaves them so.
    if (!isInDepthOrder(rawRows, *depthChannel))
        throw Refusal("Depth data not sorted.  I shan't play!", Icon::none);

    replaceCalculatedData(calculateRows(rawRows, settings));
    // Set only after the new results are in place, so an exception during the calculation leaves
    // the old results with their own units.
    model.depthAxis.depthUnits = settings.inMetres ? "Metres" : "Feet";
    setStatusReady();
}

} // namespace bandscope
