#include "data/windows/open_commands.h"

#include "data/windows/import_window.h"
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

void mndFileOpenWire_Click()
{
    if (const auto path = chooseTextToOpen("Open Wireline Data"))
        form<frmOpenWire1>().open(*path);
}

} // namespace bandscope
