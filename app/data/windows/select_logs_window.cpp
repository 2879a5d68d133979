/*
 * Collects a filter and a depth channel in a panel and builds the working data from the raw logs
 * with them. The raw titles fill both the depth list and the column lists. After a build this
 * window gives way to the main one.
 */
#include "data/windows/select_logs_window.h"

#include "data/windows/new_working_data.h"
#include "model/model.h"

namespace bandscope {
namespace {

constexpr Twips panelSize{8340, 4035};

std::optional<Range> rawExtremes(std::size_t channel)
{
    // Never an empty result: a channel past the end throws instead.
    return model.raw.rawMinMax.at(channel);
}

} // namespace

frmSelectLogs::frmSelectLogs()
    : Form("frmSelectLogs", "Select Raw Wireline Data", {8400, 4575}, {.closeBox = false, .centred = true}),
      panel(*this, add<QWidget>("fmeFilter", {30, 45, panelSize.width, panelSize.height}),
            {.frequencyName = "txtfreq",
             .size = panelSize,
             .columnExtremes = rawExtremes,
             .depthExtremes = rawExtremes})
{
    onClick(add<Button>("Command1", {5490, 4080, 1335, 375}, "Cancel"), [this] { hide(); });
    auto* const cmdOK = add<Button>("cmdOK", {6945, 4080, 1335, 375}, "OK");
    onClick(cmdOK, &frmSelectLogs::cmdOK_Click);
    setDefaultButton(cmdOK);
    setupFormLists();
}

void frmSelectLogs::setupFormLists()
{
    panel.depth().offer(model.raw.rawTitles);
    panel.offerColumns(model.raw.rawTitles);
}

void frmSelectLogs::cmdOK_Click()
{
    const BusyPointer busy(*this);
    // If the build throws, the next step is not reached and this window stays open with its
    // settings.
    buildFromRawLogs(panel.filter(), panel.depth().entry());
    showNewWorkingData(*this, WorkingSource::raw);
}

} // namespace bandscope
