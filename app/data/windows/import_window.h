#pragma once

#include "data/wireline_text.h"
#include "platform/form.h"

namespace bandscope {

/// Previews a wireline text file while the user describes its layout, and then imports it.
class frmOpenWire1 : public Form {
public:
    frmOpenWire1();

    /// Shows the window with the start of this file, which is then the one that "OK" imports.
    void open(const Path& file);

private:
    Delimiter delimiter() const;
    void showPreview(const WirelinePreview& preview);
    void showColumnCount(const WirelinePreview& preview);
    void txtSkip_LostFocus();
    void refreshPreview();
    void refreshColumnCount();
    void cmdOK_Click();

    Path path;
    /// The skip box's text when the preview was last read.
    std::string previewedSkip;

    TextBox* txtSkip;
    CheckBox* chkTitles;
    OptionButton* optTab;
    OptionButton* optSpace;
    OptionButton* optComma;
    TextBox* txtNoCol;
    TextArea* txtRawData;
};

} // namespace bandscope
