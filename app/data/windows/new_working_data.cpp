#include "data/windows/new_working_data.h"

#include "base/number_text.h"
#include "model/shell.h"

namespace bandscope {

void showNewWorkingData(Form& buildWindow, WorkingSource source)
{
    const std::size_t rows = model.plot.plotLines();
    shell().showCount(CountBox::workingRows,
                      source == WorkingSource::calculated ? signedNumber(rows) : std::to_string(rows));
    shell().setCaption(workingDataCaption(source));
    shell().setupData();
    buildWindow.hide();
    // While the preview stands in its place, the main window puts this off until it is shown.
    shell().redraw();
    shell().showMainWindow();
    setStatusReady();
}

} // namespace bandscope
