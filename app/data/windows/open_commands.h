#pragma once

namespace bandscope {

class Form;

// The entries of the main window's File > Open menu.

void mnuOpenBinary_Click(Form& mainWindow);
void mnuFileOpenExtra_Click();
void mndFileOpenWire_Click();

} // namespace bandscope
