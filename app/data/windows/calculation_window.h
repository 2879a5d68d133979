#pragma once

#include "data/calculation.h"
#include "data/windows/filter_panel.h"

class QTabWidget;

namespace bandscope {

/// Calculates the 17 logs from the chosen raw channels, and builds the working data from them.
/// The calculation lasts no longer than the window does.
class frmCalcs : public Form {
public:
    frmCalcs();

    /// Lists the raw channels, with those selected that are known by their titles.
    void setupFormLists();
    InputChannels channels() const;
    void followModel() override;

private:
    QWidget* addPage(const char* name, const char* caption);
    void addInputControls(QWidget* page);
    void addConstantControls(QWidget* page);
    void addFilterControls();
    void addConstantBox(QWidget* parent, const char* name, Place place, double CalcConstants::*constant);
    CalcSettings settings() const;

    void closeRequested() override;
    void TabStrip1_Click();
    void cmdCalc_Click();
    void cmdOK_Click();

    QTabWidget* TabStrip1;
    /// In the order of InputLog. Entry 0 of each is "(none)".
    std::vector<ListBox*> inputLists;
    CheckBox* optMetres;
    CheckBox* optPercent;
    std::vector<std::pair<double CalcConstants::*, TextBox*>> constantBoxes;
    QWidget* fmeFilter;
    std::optional<FilterPanel> panel;
    Button* cmdCalc;
    Button* cmdOK;
};

} // namespace bandscope
