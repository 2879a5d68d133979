#pragma once

#include "analysis/plotting.h"
#include "analysis/principal_components.h"
#include "analysis/windows/source_picker.h"
#include "platform/picture.h"

namespace bandscope {

/// Runs a principal component analysis, and shows its report or its diagram.
class frmPCA : public Form {
public:
    frmPCA();

    void followModel() override { picker.followModel(); }

private:
    void addDiagramMenu();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void plotMetafile(Colouring colouring);
    void mnuHueset_Click();
    void mnuPrintPCA_Click();
    void mnuSave_Click();
    void mnuTransfer_Click();

    PcaState pca;

    SourcePicker picker;
    TextArea* txtOutput;
    Picture* picOut;
    Button* Command3;
};

} // namespace bandscope
