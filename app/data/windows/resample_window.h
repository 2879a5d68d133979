#pragma once

#include "data/resampling.h"
#include "platform/form.h"

namespace bandscope {

/// Puts the working data, the extra track or both on a regular depth grid.
class frmResample : public Form {
public:
    frmResample();

    /// The extra track is no longer the example, and so is worth resampling.
    void offerExtraData() { chkExtra->setEnabled(true); }

private:
    void cmdOK_Click();

    OptionButton* optAve;
    TextBox* txtInterval;
    CheckBox* chkCol;
    CheckBox* chkExtra;
};

} // namespace bandscope
