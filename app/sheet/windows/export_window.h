#pragma once

#include "platform/form.h"
#include "platform/picture.h"
#include "sheet/bitmaps.h"

#include <QScrollBar>

namespace bandscope {

/// A bitmap is drawn here, and stays to be scrolled over once it is saved.
class frmExport : public Form {
public:
    frmExport();

    /// An empty picture of this size and scale, seen from its top left corner.
    Surface& beginPicture(const BitmapLayout& layout);
    void savePicture(const Path& path);

private:
    void Form_Resize();
    void scrollPicture();

    Picture* Picture1;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    Button* Command1;
};

void mnuFileExportAssetup_Click();
void mnuFileExportColour_Click();

} // namespace bandscope
