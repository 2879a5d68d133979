/*
 * Reads a method and an interval from its controls and resamples the working data, the extra track
 * or both, in that order. Each of the two helpers resamples first, then lets the shell take up the
 * new data, and reports in a message box last.
 */
#include "data/windows/resample_window.h"

#include "base/scope.h"
#include "model/shell.h"
#include "platform/dialogs.h"

namespace bandscope {
namespace {

void resampleColumns(ResampleMethod method, double interval)
{
    const Resampled outcome = resampleWorkingData(method, interval);
    shell().setCaption(shell().caption() + " (Resampled)");
    shell().setupData();
    shell().redraw();
    setStatusReady();
    messageBox(outcome.message(), Icon::information);
}

void resampleExtraTrack(ResampleMethod method, double interval)
{
    const std::optional<Resampled> outcome = resampleExtraData(method, interval);
    // An outcome without lines skips the shell's setup but is still reported. No outcome at all
    // ends without a message.
    if (outcome && outcome->linesAfter > 0)
        shell().setupData();
    setStatusReady();
    if (outcome)
        messageBox(outcome->message(), Icon::information);
}

} // namespace

frmResample::frmResample() : Form("frmResample", "Resample data", {3720, 1785}, {.inTaskBar = true})
{
    add<Label>("Label1", {120, 150, 735, 225}, "Method:");
    optAve = add<OptionButton>("optAve", {900, 120, 1035, 285}, "Average", true);
    add<OptionButton>("optSpline", {900, 435, 1035, 285}, "Spline");
    add<Label>("Label2", {120, 885, 735, 225}, "Interval");
    txtInterval = add<TextBox>("txtInterval", {900, 840, 915, 300}, "1");
    chkCol = add<CheckBox>("chkCol", {2040, 120, 1590, 285}, "Bandscope Data", true);
    chkExtra = add<CheckBox>("chkExtra", {2040, 435, 1590, 285}, "Extra Data");
    // Unchecked and disabled until offerExtraData is called, which keeps the OK handler away from
    // the extra track until then.
    chkExtra->setEnabled(false);
    auto* const cmdOK = add<Button>("cmdOK", {2385, 1290, 1215, 375}, "OK");
    onExclusiveClick(cmdOK, &frmResample::cmdOK_Click);
    setDefaultButton(cmdOK);
}

void frmResample::cmdOK_Click()
{
    // Hides the window on every way out, including the early return below and an exception. As it
    // acts last, the window is still open while the message boxes are shown.
    const AtScopeEnd whateverHappens([this] { hide(); });
    const ResampleMethod method = optAve->isChecked() ? ResampleMethod::average : ResampleMethod::spline;
    const double interval = txtInterval->number();
    // Zero or a negative interval changes no data and just closes the window.
    if (interval <= 0)
        return;
    if (chkCol->isChecked())
        resampleColumns(method, interval);
    if (chkExtra->isChecked())
        resampleExtraTrack(method, interval);
}

} // namespace bandscope
