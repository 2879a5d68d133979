/*
 * Collects input channels, constants and a filter on a tabbed form, calculates logs from them and
 * builds working data from the result. Lists and boxes are made from tables, so reading the
 * settings back is a loop over what was built. setupFormLists() refills the lists from the loaded
 * titles, Calculate sends the settings off and refreshes the filter's ranges, and OK passes the
 * filter to the build. The Filter page and OK stay disabled until the model reports a calculation.
 */
#include "data/windows/calculation_window.h"

#include "base/number_text.h"
#include "data/windows/new_working_data.h"
#include "model/model.h"
#include "model/shell.h"

#include <QTabWidget>

namespace bandscope {
namespace {

struct InputList {
    const char* name;
    const char* caption;
};

// Positions here are cast to InputLog when lists are filled and read, so a changed order would
// feed channels to the wrong inputs. Depth must stay first, as the filter takes the front list for
// its depths.
constexpr InputList inputListTable[inputLogCount] = {
    {"Depth", "Depth"}, {"GR", "GR"},           {"Den", "Density"},
    {"DT", "Sonic"},    {"Res", "Resistivity"}, {"Neu", "Neutron"},
};

struct ConstantBox {
    const char* name;
    const char* label;
    double CalcConstants::*constant;
};

struct ConstantGroup {
    const char* name;
    const char* caption;
    Place place;
    std::vector<ConstantBox> boxes;
};

const ConstantGroup constantGroups[] = {
    {"fmeDensities",
     "Densities (g/cc)",
     {180, 120, 3480, 1620},
     {{"DenMat", "Matrix", &CalcConstants::matrixDensity},
      {"DenFlu", "Fluid", &CalcConstants::fluidDensity}}},
    {"fmeTransitTimes",
     "Sonic Transit Times",
     {3900, 120, 3480, 1620},
     {{"DTLst", "Limestone", &CalcConstants::limestoneTransitTime},
      {"DTMud", "Mudstone", &CalcConstants::mudstoneTransitTime},
      {"DTFlu", "Fluid", &CalcConstants::fluidTransitTime}}},
    {"fmeExponents",
     "R-C Exponents",
     {180, 1920, 3480, 1245},
     {{"RCLst", "Limestone", &CalcConstants::limestoneExponent},
      {"RCMud", "Mudstone", &CalcConstants::mudstoneExponent}}},
    {"fmeTemperature",
     "Temperature (Deg C)",
     {3900, 1920, 3480, 1245},
     {{"TempSea", "Sea Floor", &CalcConstants::seaFloorTemperature},
      {"TempGrad", "Gradient (/m)", &CalcConstants::temperatureGradient}}},
};

/// The raw channel behind an entry of an input list.
InputChannels::Channel channelOf(std::size_t entry)
{
    // Entry 0 is "(none)" and shifts the channels by one: entry 3 stands for channel 2.
    return entry == 0 ? std::nullopt : std::optional(entry - 1);
}

std::optional<Range> inputExtremes(std::size_t entry)
{
    const InputChannels::Channel channel = channelOf(entry);
    return channel ? std::optional(model.raw.rawMinMax.at(*channel)) : std::nullopt;
}

// Takes the entry as the channel itself, because the filter's columns are filled from calcNames
// with no "(none)" in front.
std::optional<Range> calculatedExtremes(std::size_t channel)
{
    return model.calc.calcMinMax.at(channel);
}

} // namespace

frmCalcs::frmCalcs() : Form("frmCalcs", "Calculation", {7755, 4530})
{
    TabStrip1 = add<QTabWidget>("TabStrip1", {60, 60, 7635, 3915});
    addInputControls(addPage("fmeCalc", "Calculations"));
    addConstantControls(addPage("fmeConst", "Constants"));
    // Has to follow addInputControls(), whose first list it hands to the panel.
    addFilterControls();

    cmdCalc = add<Button>("cmdCalc", {60, 4065, 1335, 375}, "Calculate");
    onClick(add<Button>("cmdCancel", {4935, 4065, 1335, 375}, "Cancel"), [this] { hide(); });
    cmdOK = add<Button>("cmdOK", {6360, 4065, 1335, 375}, "OK");
    onClick(cmdCalc, &frmCalcs::cmdCalc_Click);
    onClick(cmdOK, &frmCalcs::cmdOK_Click);
    // Connected only now because QTabWidget already signals a change of page when its first tab is
    // added, and the handler uses fmeFilter and the panel.
    on(TabStrip1, &QTabWidget::currentChanged, &frmCalcs::TabStrip1_Click);

    // A window created after a load fills itself here, while one that already exists is refilled
    // from outside through setupFormLists().
    if (model.raw.isLoaded())
        setupFormLists();
    followModel();
}

QWidget* frmCalcs::addPage(const char* name, const char* caption)
{
    auto* const page = addTo<QWidget>(TabStrip1, name, {});
    TabStrip1->addTab(page, caption);
    return page;
}

void frmCalcs::addInputControls(QWidget* page)
{
    constexpr int listWidth = 1185;
    int left = 75;
    for (const auto& [name, caption] : inputListTable) {
        addTo<Label>(page, std::string("lblInput") + name, {left, 60, listWidth, 225}, caption,
                     Qt::AlignHCenter);
        inputLists.push_back(addTo<ListBox>(page, std::string("lst") + name, {left, 300, listWidth, 2310}));
        left += listWidth + 60;
    }
    optMetres = addTo<CheckBox>(page, "optMetres", {75, 2685, listWidth, 285}, "Metres");
    // The sixth list starts at 75 + 5 * (1185 + 60) = 6300, so this box stands under the neutron
    // list.
    optPercent = addTo<CheckBox>(page, "optPercent", {6300, 2685, listWidth, 285}, "Percent");
    addTo<Label>(page, "lblSeaDepth", {75, 3105, 1455, 225}, "Depth to Sea Bed");
    addConstantBox(page, "SeaDepth", {1560, 3060, 945, 300}, &CalcConstants::seaBedDepth);
}

void frmCalcs::addConstantControls(QWidget* page)
{
    for (const ConstantGroup& group : constantGroups) {
        auto* const frame = addTo<Frame>(page, group.name, group.place, group.caption);
        int top = 420;
        for (const auto& [name, label, constant] : group.boxes) {
            addTo<Label>(frame, std::string("lbl") + name, {180, top + 45, 1695, 225}, label);
            addConstantBox(frame, name, {2085, top, 1215, 300}, constant);
            top += 375;
        }
    }
}

void frmCalcs::addConstantBox(QWidget* parent, const char* name, Place place, double CalcConstants::*constant)
{
    // A default-constructed CalcConstants supplies the starting text. The member pointer kept with
    // the box tells settings() which constant to write the number back to.
    constantBoxes.emplace_back(constant,
                               addTo<TextBox>(parent, std::string("txt") + name, place,
                                              generalNumber(CalcConstants().*constant), Qt::AlignRight));
}

void frmCalcs::addFilterControls()
{
    fmeFilter = addPage("fmeFilter", "Filter");
    panel.emplace(*this, fmeFilter,
                  FilterPanel::Design{.frequencyName = "txtFreq",
                                      .size = {7575, 3495},
                                      .columnExtremes = calculatedExtremes,
                                      .depthExtremes = inputExtremes,
                                      .depthList = inputLists.front()});
}

void frmCalcs::setupFormLists()
{
    std::vector<std::string> entries = model.raw.rawTitles;
    entries.insert(entries.begin(), "(none)");
    const InputChannels recognised = recogniseLogs(model.raw.rawTitles);
    for (std::size_t log = 0; log < inputLogCount; ++log) {
        const InputChannels::Channel channel = recognised[static_cast<InputLog>(log)];
        inputLists[log]->setItems(entries);
        // A log recognised as channel 2 selects entry 3, and one that is not recognised falls back
        // to "(none)".
        inputLists[log]->select(channel ? *channel + 1 : 0);
    }
    // Waits for the loop above, since the depth range belongs to the first input list and needs
    // its new selection.
    panel->depth().resetLimits();
    panel->offerColumns({calcNames.begin(), calcNames.end()});
}

InputChannels frmCalcs::channels() const
{
    InputChannels chosen;
    // A list without a selection counts as "(none)".
    for (std::size_t log = 0; log < inputLogCount; ++log)
        chosen[static_cast<InputLog>(log)] = channelOf(inputLists[log]->selectedIndex().value_or(0));
    return chosen;
}

CalcSettings frmCalcs::settings() const
{
    CalcSettings settings{.channels = channels(),
                          .inMetres = optMetres->isChecked(),
                          .neutronInPercent = optPercent->isChecked()};
    for (const auto& [constant, box] : constantBoxes)
        settings.constants.*constant = box->number();
    return settings;
}

void frmCalcs::followModel()
{
    const bool isPerformed = model.calc.isPerformed();
    fmeFilter->setEnabled(isPerformed);
    cmdOK->setEnabled(isPerformed);
    // Makes Calculate the default button until there is a result, then OK, and leaves a button
    // alone that already has the role.
    if (Button* const next = isPerformed ? cmdOK : cmdCalc; !next->isDefault())
        setDefaultButton(next);
}

// Closing the window gives up the calculated data, whereas Cancel only hides the window and keeps
// them.
void frmCalcs::closeRequested()
{
    unload();
    discardCalculatedData();
}

void frmCalcs::TabStrip1_Click()
{
    QWidget* const page = TabStrip1->currentWidget();
    // On a disabled page no control could take the focus, and there are no calculated logs to
    // filter.
    if (!page->isEnabled())
        return;
    // The first list of the page, or its first box if it has none.
    QWidget* const list = page->findChild<QListWidget*>();
    (list ? list : page->findChild<QLineEdit*>())->setFocus();
    // The depth list is on another page and may have changed since the last visit, so the limits
    // are set anew on each one.
    if (page == fmeFilter)
        panel->depth().resetLimits();
}

void frmCalcs::cmdCalc_Click()
{
    const BusyPointer busy(*this);
    calculateLogs(settings());
    shell().setupData();
    // Comes after the calculation, because the columns' extremes are read from its results.
    panel->refresh();
}

void frmCalcs::cmdOK_Click()
{
    const BusyPointer busy(*this);
    // The filter is read from the controls at this moment, and the new working data are shown only
    // once the build has returned.
    buildFromCalculatedLogs(panel->filter());
    showNewWorkingData(*this, WorkingSource::calculated);
}

} // namespace bandscope
