#pragma once

#include "platform/form.h"
#include "platform/picture.h"

namespace bandscope {

/// Shows the sheet on a small page, in the place of the main window, and prints it.
class frmPrintPreview : public Form {
public:
    frmPrintPreview();

    /// Only the first showing draws the page. Later ones find it as it was left.
    void showPreview();
    void pagedraw();

private:
    void closeRequested() override;
    void mnuWMF_Click();

    Picture* Picture1;
    bool wasShown = false;
};

} // namespace bandscope
