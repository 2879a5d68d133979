#include "shell/main_menu.h"

#include "analysis/windows/cluster_window.h"
#include "analysis/windows/pca_window.h"
#include "analysis/windows/plotter_window.h"
#include "analysis/windows/triangle_window.h"
#include "colour/windows/colour_window.h"
#include "colour/windows/curve_window.h"
#include "data/windows/calculation_window.h"
#include "data/windows/export_commands.h"
#include "data/windows/extra_window.h"
#include "data/windows/open_commands.h"
#include "data/windows/resample_window.h"
#include "data/windows/select_logs_window.h"
#include "data/windows/smooth_window.h"
#include "data/windows/viewer_window.h"
#include "model/model.h"
#include "model/statistics.h"
#include "platform/dialogs.h"
#include "sheet/windows/export_window.h"
#include "sheet/windows/settings_commands.h"
#include "sheet/windows/setup_window.h"

namespace bandscope {
namespace {

template <typename Window>
void present()
{
    form<Window>().present();
}

template <bool Options::*option>
void toggle()
{
    model.options.*option = !(model.options.*option);
}

void mnuDatatoExtra_Click()
{
    form<frmData>().open();
}

void mnuColoursSet_Click()
{
    present<frmColourRanges>();
    form<frmColourRanges>().loadColourRanges();
}

void mnuStats_Click()
{
    messageBox(dataStatistics(), Icon::information, "Bandscope file statistics");
}

void mnuPCA_Click()
{
    if (model.plot.plotFromRaw)
        present<frmPCA>();
}

void mnuCluster_Click()
{
    if (model.raw.isLoaded())
        present<frmCluster>();
}

std::vector<MenuItem> fileMenu(const MainWindowCommands& own)
{
    return {
        submenu("mnuFileOpen", "&Open",
                {
                    {"mnuOpenBinary", "Bandscope Binary Files", mnuOpenBinary_Click},
                    {"mnuFileOpenExtra", "Extra Data", mnuFileOpenExtra_Click},
                    {"mndFileOpenWire", "Wireline Data", mndFileOpenWire_Click},
                }),
        submenu("mnuExportData", "Export &Data",
                {
                    {"mnuExportBinary", "Bandscope &Binary", mnuExportBinary_Click},
                    {"mnuExportRaw", "&Raw Data", mnuExportRaw_Click},
                    {"mnuExportCalc", "&Calculated Data", mnuExportCalc_Click},
                    {"mnuSelected", "&Selected Data", mnuSelected_Click},
                    {"mnuExportWork", "&Working Data", mnuExportWork_Click},
                }),
        submenu("mnuFileExport", "&Export Graphics",
                {
                    {"mnuFileExportColour", "&Bandscope Only", mnuFileExportColour_Click, "F2"},
                    {"mnuFileExportAssetup", "&As  Print Setup", mnuFileExportAssetup_Click, "F3"},
                    {"mnuFileExportDepth", "Print Data Values", toggle<&Options::printDataValues>},
                }),
        separator,
        submenu("mnuPrintSetting", "Print Settings",
                {
                    {"mnuFileSetup", "Page &Setup", present<frmPrintSetup>, "F4"},
                    {"mnuLoadPrint", "Load Print Settings", mnuLoadPrint_Click},
                    {"mnuSavePrint", "Save Print Settings", mnuSavePrint_Click},
                }),
        separator,
        {"mnuFilePrint", "&Print Preview", own.printPreview, "Ctrl+P"},
        separator,
        {"mnuQuit", "Quit", own.quit},
    };
}

std::vector<MenuItem> dataMenu()
{
    return {
        {"mnuFilter", "&Filter Data", present<frmSelectLogs>, "Ctrl+F"},
        {"mnuCalc", "&Calculate", present<frmCalcs>, "Ctrl+H"},
        {"mnuDatatoExtra", "&Data to Extra", mnuDatatoExtra_Click},
        {"mnuResample", "&Resample", present<frmResample>},
        {"mnuSmooth", "&Smooth", present<frmSmooth>, "Ctrl+G"},
    };
}

std::vector<MenuItem> coloursMenu()
{
    return {
        {"mnuColoursRed", "&Left Column", present<frmRed>, "F5"},
        {"mnuColoursGreen", "&Middle Column", present<frmGreen>, "F6"},
        {"mnuColoursBlue", "&Right Column", present<frmBlue>, "F7"},
        separator,
        {"mnuColoursSet", "&Set Colours", mnuColoursSet_Click, "F8"},
    };
}

std::vector<MenuItem> toolsMenu(const MainWindowCommands& own)
{
    return {
        {"Check1", "&Automatic Redraw", toggle<&Options::automaticRedraw>, "F9"},
        {"mnuRedraw", "&Redraw", own.redraw, "F12"},
        separator,
        {"mnuConStatus", "Status Box", own.toggleStatusBox},
        separator,
        {"mnuAutoScale", "Automatic Depth Scale", toggle<&Options::automaticDepthScale>},
        separator,
        {"mnuStats", "Data Stats", mnuStats_Click},
        {"mnuView", "Data viewer", present<frmFlexer>},
        {"mnuTriangle", "Plot Triangle", present<frmTriangle>},
        {"mnu3D", "Plot 3D", present<frmPlotter>},
        {"mnuPCA", "PCA", mnuPCA_Click},
        {"mnuCluster", "Cluster", mnuCluster_Click},
    };
}

} // namespace

std::vector<MenuItem> mainMenus(const MainWindowCommands& own)
{
    return {
        submenu("mnuFile", "&File", fileMenu(own)),
        submenu("mnuData", "&Data", dataMenu()),
        submenu("mnuColours", "&Colours", coloursMenu()),
        submenu("mnuTools", "&Tools", toolsMenu(own)),
    };
}

void showMenuStates(Form& mainWindow)
{
    for (const char* const name : {"mnuFilter", "mnuCalc", "mnuDatatoExtra", "mnuExportData", "mnuExportRaw"})
        mainWindow.menuItem(name).setEnabled(model.raw.isLoaded());
    mainWindow.menuItem("mnuExportCalc").setEnabled(model.calc.isPerformed());
    mainWindow.menuItem("mnuExportWork").setEnabled(model.plot.isBuilt);

    mainWindow.setMenuCheck("mnuFileExportDepth", model.options.printDataValues);
    mainWindow.setMenuCheck("Check1", model.options.automaticRedraw);
    mainWindow.setMenuCheck("mnuAutoScale", model.options.automaticDepthScale);
}

void runMainCommand(MainCommand command)
{
    switch (command) {
    case MainCommand::filter: return present<frmSelectLogs>();
    case MainCommand::calculate: return present<frmCalcs>();
    case MainCommand::dataToExtra: return mnuDatatoExtra_Click();
    case MainCommand::smooth: return present<frmSmooth>();
    case MainCommand::leftCurve: return present<frmRed>();
    case MainCommand::middleCurve: return present<frmGreen>();
    case MainCommand::rightCurve: return present<frmBlue>();
    case MainCommand::setColours: return mnuColoursSet_Click();
    case MainCommand::pageSetup: return present<frmPrintSetup>();
    case MainCommand::exportColourColumn: return mnuFileExportColour_Click();
    case MainCommand::exportAsPrintSetup: return mnuFileExportAssetup_Click();
    }
}

} // namespace bandscope
