/*
 * Smooths the working data, and the extra track if ticked, and holds the backup that each run
 * returns. Revert uses that backup up. Both buttons finish in showOutcome, which redraws and then
 * takes the focus back from the main window.
 */
#include "data/windows/smooth_window.h"

#include "model/shell.h"

namespace bandscope {

frmSmooth::frmSmooth() : Form("frmSmooth", "Smooth Data", {3525, 1815}, {.closeBox = false, .centred = true})
{
    add<OptionButton>("optMovingAverage", {120, 120, 3285, 285}, "Moving Average", true);
    add<Label>("Label1", {120, 540, 1695, 225}, "Order of Smoothing");
    txtOrder = add<TextBox>("txtOrder", {2370, 495, 1035, 300}, "7", Qt::AlignRight);
    chkSmoothExtra = add<CheckBox>("chkSmoothExtra", {120, 885, 3285, 285}, "Smooth Extra Data", true);
    cmdRevert = add<Button>("cmdRevert", {120, 1320, 1035, 375}, "Revert");
    onExclusiveClick(cmdRevert, &frmSmooth::cmdRevert_Click);
    onClick(add<Button>("cmdCancel", {1245, 1320, 1035, 375}, "Close"), [this] { hide(); });
    onExclusiveClick(add<Button>("cmdOK", {2370, 1320, 1035, 375}, "OK"), &frmSmooth::cmdOK_Click);
    txtOrder->setFocus();
    followModel();
}

void frmSmooth::followModel()
{
    // An outdated backup is dropped, so Revert is enabled only while it would restore the current
    // data's own past.
    if (backup && !backup->isCurrent())
        backup.reset();
    cmdRevert->setEnabled(backup.has_value());
}

void frmSmooth::cmdOK_Click()
{
    const BusyPointer busy(*this);
    // Replaces the former backup, so Revert undoes the latest run alone.
    backup = smoothWorkingData(halfWidthOf(txtOrder->number()), chkSmoothExtra->isChecked());
    showOutcome();
}

void frmSmooth::cmdRevert_Click()
{
    const BusyPointer busy(*this);
    // Needs a backup, hence the disabled button without one. The member is emptied before the
    // revert starts, so no backup is used twice.
    revertSmoothing(*std::exchange(backup, std::nullopt));
    showOutcome();
}

void frmSmooth::showOutcome()
{
    shell().redraw();
    setStatusReady();
    // The redraw has given the focus to the main window.
    if (isVisible())
        activateWindow();
    txtOrder->setFocus();
}

} // namespace bandscope
