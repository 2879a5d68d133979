/*
 * Runs a cluster analysis from a window and lets the user stop it. keepRunning links the two:
 * showRunning sets it together with the buttons, the stop button or Escape clears it, and the
 * analysis asks for it through a callback.
 */
#include "analysis/windows/cluster_window.h"

#include "analysis/cluster_analysis.h"
#include "base/scope.h"

namespace bandscope {

frmCluster::frmCluster()
    : Form("frmCluster", "Cluster Analysis", {9405, 6360}, {.centred = true}),
      picker(*this, 1620, SourcePicker::WorkingData::withheld),
      txtClusters(*this, {"Label5", "Number of clusters", "txtClusters", {120, 3480, 1815, 285}, "8"})
{
    chkNorm = add<CheckBox>("chkNorm", {120, 4560, 2175, 255}, "Normalised data");
    txtOutput =
        add<TextArea>("txtOutput", {2400, 0, 6975, 5415}, "Cluster Analysis - Output" + endOfParagraph);
    // The analysis has no use for a tolerance.
    NumberBox(*this, {"Label6", "Tollerance", "txtToll", {2520, 5880, 1095, 285}, "0.01"});
    Command1 = add<Button>("Command1", {5520, 5640, 1815, 495}, "STOP IT!");
    Command2 = add<Button>("Command2", {7440, 5640, 1815, 495}, "Perform Cluster Analysis");
    Command1->hide();

    const auto stop = [this] { keepRunning = false; };
    onClick(Command1, stop);
    onEscape(stop);
    onClick(Command2, &frmCluster::Command2_Click);
}

void frmCluster::Command2_Click()
{
    // Read before the window changes to its running state, so a text that is not a number is
    // refused with the buttons untouched.
    const double clusters = txtClusters.value();
    const ClusterRequest request{picker.selection(), clusters, chkNorm->isChecked()};
    showRunning(true);
    // Brings the buttons back however the run ends, by a refusal as well.
    const AtScopeEnd ended([this] { showRunning(false); });
    performClusterAnalysis(request, reportInto(*txtOutput, "Cluster", request.selection),
                           [this] { return keepRunning && isLoaded(); });
}

void frmCluster::showRunning(bool running)
{
    keepRunning = running;
    Command1->setVisible(running);
    Command2->setEnabled(!running);
}

} // namespace bandscope
