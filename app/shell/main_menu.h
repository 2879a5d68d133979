#pragma once

#include "model/shell.h"
#include "platform/form.h"

namespace bandscope {

/// The entries that act on the main window itself.
struct MainWindowCommands {
    Handler<> printPreview;
    Handler<> quit;
    Handler<> redraw;
    Handler<> toggleStatusBox;
};

std::vector<MenuItem> mainMenus(const MainWindowCommands& own);

/// Enables and checks the entries as the model now stands.
void showMenuStates(Form& mainWindow);

void runMainCommand(MainCommand command);

} // namespace bandscope
