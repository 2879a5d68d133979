/*
 * Hands the channels of newly loaded raw data to the four windows that offer them, then puts the
 * file's title in the main window's caption.
 */
#include "data/windows/channel_lists.h"

#include "data/input_logs.h"
#include "data/windows/calculation_window.h"
#include "data/windows/extra_window.h"
#include "data/windows/select_channels_window.h"
#include "data/windows/select_logs_window.h"
#include "model/model.h"
#include "model/shell.h"

namespace bandscope {

void setupChannelLists()
{
    setStatus("Updating constants");
    form<frmSelectLogs>().setupFormLists();
    form<frmCalcs>().setupFormLists();
    form<frmData>().setupFormLists();
    form<frmSelectChannels>().setupFormLists();
    // Judged by the titles alone, whatever depth channel the user selects later.
    model.files.depthFound = recogniseLogs(model.raw.rawTitles)[InputLog::depth].has_value();
    shell().setCaption("Bandscope - " + model.files.dataFileTitle);
    setStatusReady();
}

} // namespace bandscope
