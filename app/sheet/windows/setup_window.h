#pragma once

#include "sheet/page_setup.h"
#include "sheet/windows/setup_tab.h"

#include <QTabWidget>

namespace bandscope {

/// Edits the page settings. Its controls keep what is typed, and only an apply carries it into the model.
class frmPrintSetup : public Form {
public:
    frmPrintSetup();

    /// Copies the settings into the controls.
    void setupData();

private:
    SetupTab& addTab(const std::string& name, std::string_view caption, const std::string& toolTip);
    void addTitleTab();
    void addAppearanceTab();
    void addScaleTab();
    void addColumnTab(std::size_t column);
    void addExtraTab();
    void addFontRow(SetupTab& tab, const std::string& use, int row, std::string& name, double& size);
    void addScaleOptions(SetupTab& tab, const std::string& stem, int row, bool& logarithmic,
                         std::function<bool()> mayBeLogarithmic);

    void TabStrip1_Click();
    void applySetup();
    void Command1_Click();
    void cmdOK_Click();

    /// What the controls are tied to.
    PageSetup entries;
    std::vector<SetupTab*> tabs;
    QTabWidget* TabStrip1;
    Label* lblDataLimits;
};

} // namespace bandscope
