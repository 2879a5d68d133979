#pragma once

#include "platform/form.h"

namespace bandscope {

/// Copies a raw or a calculated log into the extra track.
class frmData : public Form {
public:
    frmData();

    /// Goes back to the raw data and lists their channels.
    void setupFormLists();
    /// Shows the window with the focus on the logs.
    void open();
    void followModel() override;

private:
    void optRaw_Click();
    void optCalc_Click();
    void cmdOK_Click();

    ListBox* lstDepth;
    ListBox* lstData;
    OptionButton* optRaw;
    OptionButton* optCalc;
    TextBox* txtFreq;
};

} // namespace bandscope
