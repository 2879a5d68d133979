/*
 * Lets the user pick raw and calculated channels and exports them to the file that open was given.
 * The lists are filled on construction and again by each call to setupFormLists. OK asks for a
 * frequency, turns it into a row stride and passes it on with the selected indices of both lists.
 */
#include "data/windows/select_channels_window.h"

#include "data/logs.h"
#include "data/text_exports.h"
#include "model/model.h"
#include "platform/dialogs.h"

namespace bandscope {

frmSelectChannels::frmSelectChannels()
    : Form("frmSelectChannels", "Select Data to Output", {5160, 4140}, {.closeBox = false})
{
    const auto addList = [this](const std::string& name, const char* caption, const char* button, int left) {
        add<Label>("lbl" + name, {left, 90, 2400, 225}, caption, Qt::AlignHCenter);
        auto* const list = add<ListBox>("lst" + name, {left, 330, 2400, 2670}, ListBox::ExtendedSelection);
        // The handler copies the list pointer, since the local variable is gone by the time of a
        // click.
        onClick(add<Button>(button, {left, 3075, 2400, 375}, "Clear Selection"),
                [list] { list->clearSelection(); });
        return list;
    };
    lstRaw = addList("Raw", "Raw Data", "Command3", 120);
    lstCalc = addList("Calc", "Calculated Data", "Command4", 2640);

    auto* const Command2 = add<Button>("Command2", {2640, 3645, 1140, 375}, "Cancel");
    auto* const Command1 = add<Button>("Command1", {3900, 3645, 1140, 375}, "OK");
    onClick(Command2, [this] { hide(); });
    onClick(Command1, &frmSelectChannels::Command1_Click);
    setCancelButton(Command2);
    setDefaultButton(Command1);
    setupFormLists();
}

void frmSelectChannels::setupFormLists()
{
    lstRaw->setItems(model.raw.rawTitles);
    lstCalc->setItems(calcNames);
}

void frmSelectChannels::open(const Path& file)
{
    // Stored before the window appears, because the OK handler takes its target from here.
    path = file;
    present();
}

void frmSelectChannels::Command1_Click()
{
    const std::optional<std::string> frequency = inputBox("Frequency", "1");
    // Cancelling the prompt closes this window too, and nothing is exported.
    if (!frequency)
        return hide();
    // One channel in either list is enough. The refusal comes before the window is hidden, so it
    // stays open for another choice.
    if (!lstRaw->selectedIndex() && !lstCalc->selectedIndex())
        throw Refusal("Select some channels please!");
    const std::size_t stride = rowStride(leadingNumber(*frequency));
    hide();
    exportSelectedData(path, lstRaw->selectedIndices(), lstCalc->selectedIndices(), stride);
}

} // namespace bandscope
