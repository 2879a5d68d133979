#pragma once

#include "data/smoothing.h"
#include "platform/form.h"

namespace bandscope {

/// Smooths the working data and the extra track, with one level of undo.
class frmSmooth : public Form {
public:
    frmSmooth();

    void followModel() override;

private:
    void cmdOK_Click();
    void cmdRevert_Click();
    void showOutcome();

    std::optional<SmoothingBackup> backup;

    TextBox* txtOrder;
    CheckBox* chkSmoothExtra;
    Button* cmdRevert;
};

} // namespace bandscope
