/*
 * Lets the user pick a depth channel, a log and a frequency, and copies the log into the extra
 * track. The list of logs follows the option buttons, and calculated ones are offered only while a
 * calculation exists. After a copy the main window is set up again and the resample window is
 * offered the new data.
 */
#include "data/windows/extra_window.h"

#include "data/extra_track.h"
#include "data/windows/resample_window.h"
#include "model/model.h"
#include "model/shell.h"

namespace bandscope {

frmData::frmData() : Form("frmData", "Data to Extra Data", {6180, 2880}, {.closeBox = false, .centred = true})
{
    add<Label>("lblDepth", {120, 90, 1695, 225}, "Depth", Qt::AlignHCenter);
    lstDepth = add<ListBox>("lstDepth", {120, 330, 1695, 2430});
    add<Label>("lblData", {1935, 90, 2400, 225}, "Data", Qt::AlignHCenter);
    lstData = add<ListBox>("lstData", {1935, 330, 2400, 2430});
    optRaw = add<OptionButton>("optRaw", {4455, 330, 1605, 285}, "Raw Data", true);
    optCalc = add<OptionButton>("optCalc", {4455, 645, 1605, 285}, "Calculated Data");
    add<Label>("lblFreq", {4455, 1170, 885, 225}, "Frequency");
    txtFreq = add<TextBox>("txtFreq", {5385, 1125, 675, 300}, "1", Qt::AlignRight);
    onClick(add<Button>("cmdCancel", {4455, 1905, 1605, 375}, "Cancel"), [this] { hide(); });
    auto* const cmdOK = add<Button>("cmdOK", {4455, 2385, 1605, 375}, "OK");

    onClick(optRaw, &frmData::optRaw_Click);
    onClick(optCalc, &frmData::optCalc_Click);
    onClick(cmdOK, &frmData::cmdOK_Click);
    setDefaultButton(cmdOK);
    setupFormLists();
}

void frmData::setupFormLists()
{
    lstDepth->offer(model.raw.rawTitles);
    optRaw->setChecked(true);
    // Called directly because the button may have been checked already, and the list needs the new
    // titles either way.
    optRaw_Click();
}

void frmData::open()
{
    present();
    lstData->setFocus();
}

void frmData::followModel()
{
    // Only the loss of a calculation changes the choice; a new one leaves it as it is.
    if (!model.calc.isPerformed())
        optRaw->setChecked(true);
}

void frmData::optRaw_Click()
{
    lstData->offer(model.raw.rawTitles);
}

void frmData::optCalc_Click()
{
    if (model.calc.isPerformed())
        lstData->offer(calcNames);
    else
        optRaw->setChecked(true);
}

void frmData::cmdOK_Click()
{
    // The index counts within the set that the button names, so list and button must agree. A list
    // without a selection gives channel 0.
    copyToExtraData(optRaw->isChecked() ? rawLogs() : calculatedLogs(), lstData->selectedIndex().value_or(0),
                    lstDepth->selectedIndex().value_or(0), txtFreq->number());
    shell().setupData();
    form<frmResample>().offerExtraData();
    hide();
}

} // namespace bandscope
