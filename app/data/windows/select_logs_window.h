#pragma once

#include "data/windows/filter_panel.h"

namespace bandscope {

/// Builds the working data from raw logs.
class frmSelectLogs : public Form {
public:
    frmSelectLogs();

    /// Lists the raw channels, with every group on the first of them.
    void setupFormLists();

private:
    void cmdOK_Click();

    FilterPanel panel;
};

} // namespace bandscope
