#pragma once

namespace bandscope {

class Form;

// The entries of the main window's File > Export Data menu.

void mnuExportBinary_Click(Form& mainWindow);
void mnuExportRaw_Click(Form& mainWindow);
void mnuExportCalc_Click(Form& mainWindow);
void mnuSelected_Click();
void mnuExportWork_Click(Form& mainWindow);

} // namespace bandscope
