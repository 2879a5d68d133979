#pragma once

namespace bandscope {

void mnuSavePrint_Click();
/// Every window that shows a colour or page setting follows the loaded file.
void mnuLoadPrint_Click();

} // namespace bandscope
