/*
 * Asks for a settings file and saves or loads it, and after a load brings the open editors and the
 * drawing up to date.
 */
#include "sheet/windows/settings_commands.h"

#include "colour/windows/colour_window.h"
#include "colour/windows/curve_window.h"
#include "platform/dialogs.h"
#include "sheet/settings_file.h"
#include "sheet/windows/setup_window.h"

namespace bandscope {
namespace {

constexpr FileKind settingsFiles{"Bandscope Internal Files (*.bsi)", "*.bsi"};

} // namespace

void mnuSavePrint_Click()
{
    if (const auto path = chooseFileToSave({"Export Print Format", {settingsFiles}, "bsi"}))
        savePrintSettings(*path);
}

void mnuLoadPrint_Click()
{
    const std::optional<Path> path = chooseFileToOpen({"Open Print Settings", {settingsFiles}});
    if (!path)
        return;
    // A refused file leaves by an exception here, so the windows below are refreshed only from
    // settings that were really taken over.
    loadPrintSettings(*path);
    form<frmColourRanges>().loadColourRanges();
    form<frmPrintSetup>().setupData();
    for (CurveEditor* const editor : curveEditors())
        editor->showCurveSettings();
    applyColourChange();
}

} // namespace bandscope
