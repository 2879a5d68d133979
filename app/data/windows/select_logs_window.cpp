#include "data/windows/select_logs_window.h"

#include "model/model.h"

namespace bandscope {
namespace {

constexpr int groupWidth = 1500;

std::optional<Range> rawExtremes(std::size_t channel)
{
    return model.raw.rawMinMax.at(channel);
}

} // namespace

frmSelectLogs::frmSelectLogs()
    : Form("frmSelectLogs", "Select Raw Wireline Data", {7290, 4035}, {.closeBox = false, .centred = true}),
      panel(*this, add<QWidget>("fmeFilter", {60, 45, 7170, FilterPanel::height}),
            {.frequencyName = "txtfreq",
             .depthWidth = groupWidth,
             .columnWidth = groupWidth,
             .columnExtremes = rawExtremes,
             .depthExtremes = rawExtremes})
{
    onClick(add<Button>("Command1", {4110, 3540, groupWidth, 375}, "Cancel"), [this] { hide(); });
    auto* const cmdOK = add<Button>("cmdOK", {5670, 3540, groupWidth, 375}, "OK");
    onClick(cmdOK, &frmSelectLogs::cmdOK_Click);
    setDefaultButton(cmdOK);
    setupFormLists();
}

void frmSelectLogs::setupFormLists()
{
    panel.depth().offer(model.raw.rawTitles);
    for (RangeGroup& column : panel.columns())
        column.offer(model.raw.rawTitles);
}

void frmSelectLogs::cmdOK_Click()
{
    const BusyPointer busy(*this);
    buildFromRawLogs(panel.filter(), panel.depth().entry());
    showNewWorkingData(*this, WorkingSource::raw);
}

} // namespace bandscope
