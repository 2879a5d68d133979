#pragma once

#include <QPrinter>

namespace bandscope {

/// Lets the user set up a printer that has not been used yet. The dialog opens on the printer or the file
/// that was chosen last. False when the user cancels.
bool choosePrinter(QPrinter& printer);

} // namespace bandscope
