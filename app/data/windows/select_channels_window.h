#pragma once

#include "platform/form.h"

namespace bandscope {

/// Exports the raw and calculated channels that the user picks.
class frmSelectChannels : public Form {
public:
    frmSelectChannels();

    /// Lists the channels, none of them selected.
    void setupFormLists();
    /// Shows the window, whose "OK" then writes this file.
    void open(const Path& file);

private:
    void Command1_Click();

    Path path;
    ListBox* lstRaw;
    ListBox* lstCalc;
};

} // namespace bandscope
