#pragma once

#include "model/replace.h"
#include "platform/form.h"

namespace bandscope {

/// What follows every build: its window makes way for the main window, which shows the new working data.
void showNewWorkingData(Form& buildWindow, WorkingSource source);

} // namespace bandscope
