/*
 * Declares the window that starts a cluster analysis and can stop it while it runs.
 */
#pragma once

#include "analysis/windows/source_picker.h"

namespace bandscope {

class frmCluster : public Form {
public:
    frmCluster();

    void followModel() override { picker.followModel(); }

private:
    void Command2_Click();
    void showRunning(bool running);

    // Cleared to ask a run to end; the run looks at it through a callback.
    bool keepRunning = false;

    SourcePicker picker;
    NumberBox txtClusters;
    CheckBox* chkNorm;
    TextArea* txtOutput;
    Button* Command1;
    Button* Command2;
};

} // namespace bandscope
