#pragma once

namespace bandscope {

// The entries of the main window's File > Open menu.

void mndFileOpenWire_Click();

} // namespace bandscope
