#pragma once

namespace bandscope {

/// Ends every load of raw data: the windows that offer channels get the new ones, and the main window
/// the file's name.
void setupChannelLists();

} // namespace bandscope
