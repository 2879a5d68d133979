/*
 * Answers the main window's commands for opening data. Each asks for a file and does nothing more
 * when the user cancels. Binary and extra data are loaded at once and the controls that depend on
 * them follow, while a wireline text file is only handed to the import window.
 */
#include "data/windows/open_commands.h"

#include "data/binary_file.h"
#include "data/extra_track.h"
#include "data/windows/channel_lists.h"
#include "data/windows/import_window.h"
#include "data/windows/resample_window.h"
#include "model/model.h"
#include "model/shell.h"
#include "platform/dialogs.h"

namespace bandscope {
namespace {

std::optional<Path> chooseTextToOpen(std::string_view title)
{
    return chooseFileToOpen(
        {title,
         {{"Text Files (*.txt,*.dat,*.asc)", "*.txt *.dat *.asc"}, {"Log Ascii Standard (*.las)", "*.las"}}});
}

} // namespace

void mnuOpenBinary_Click(Form& mainWindow)
{
    const auto path = chooseFileToOpen({"Open Wireline Data", {{"Bandscope Binary File (*.bsb)", "*.bsb"}}});
    if (!path)
        return;
    // Made only once a file is chosen, and kept to the end of the function, so it spans both steps
    // below.
    const BusyPointer busy(mainWindow);
    loadBinaryData(*path);
    setupChannelLists();
}

void mnuFileOpenExtra_Click()
{
    const auto path = chooseTextToOpen("Open Extra Data");
    if (!path)
        return;
    loadExtraData(*path);
    shell().showCount(CountBox::extraPoints, signedNumber(model.extra.extraLines()));
    form<frmResample>().offerExtraData();
}

void mndFileOpenWire_Click()
{
    if (const auto path = chooseTextToOpen("Open Wireline Data"))
        form<frmOpenWire1>().open(*path);
}

} // namespace bandscope
