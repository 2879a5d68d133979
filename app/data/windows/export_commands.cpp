/*
 * Runs the export commands, which put their questions first and write only after the last answer.
 * A cancelled dialog leaves the command by an exception from required(), so no later step runs.
 * The raw and calculated exports also ask for a frequency and a depth range, while the selected
 * one passes its path on to another window.
 */
#include "data/windows/export_commands.h"

#include "data/binary_file.h"
#include "data/logs.h"
#include "data/text_exports.h"
#include "data/windows/calculation_window.h"
#include "data/windows/select_channels_window.h"
#include "platform/dialogs.h"

namespace bandscope {
namespace {

/// A dialog that is cancelled ends the export.
template <typename Answer>
Answer required(std::optional<Answer> answer)
{
    if (!answer)
        throw Cancelled();
    return *std::move(answer);
}

Path chooseTextToSave(std::string_view title)
{
    return required(chooseFileToSave({title, {{"Text Files (*.txt)", "*.txt"}}, "txt"}));
}

double askDepth(std::string_view prompt, double offered)
{
    const std::string offeredText = signedNumber(offered);
    const std::string answer = required(inputBox(prompt, offeredText));
    // The text is rounded, and might shut out the very row that it stands for.
    return answer == offeredText ? offered : leadingNumber(answer);
}

ExportedRows askRows(const Table& rows, std::size_t depthChannel)
{
    const Range offered = depthExtent(rows, depthChannel);
    // Braced initialisers are evaluated from left to right, so the dialogs appear in this order:
    // frequency, minimum depth, maximum depth.
    return {.stride = rowStride(leadingNumber(required(inputBox("Frequency of filter", "1")))),
            .depthChannel = depthChannel,
            .depths = {askDepth("Minimum Depth", offered.min), askDepth("Maximum Depth", offered.max)}};
}

} // namespace

void mnuExportBinary_Click(Form& mainWindow)
{
    const Path path = required(
        chooseFileToSave({"Export Raw Data as Bandscope Binary", {{"Text Files (*.bsb)", "*.bsb"}}, "bsb"}));
    // Created after the dialog, so that the pointer is busy only during the writing and not while
    // the user is answering.
    const BusyPointer busy(mainWindow);
    saveBinaryData(path);
}

void mnuExportRaw_Click(Form& mainWindow)
{
    // The depth channel is the one selected in the calculation window. Without one, that window is
    // brought up and the command ends, to be given again afterwards.
    const InputChannels::Channel depthChannel = form<frmCalcs>().channels()[InputLog::depth];
    if (!depthChannel) {
        messageBox("Please define depth channel for filtering", Icon::critical);
        form<frmCalcs>().present();
        return;
    }
    const Path path = chooseTextToSave("Export Raw Data");
    const ExportedRows rows = askRows(rawLogs().rows, *depthChannel);
    const BusyPointer busy(mainWindow);
    exportRawData(path, rows);
}

void mnuExportCalc_Click(Form& mainWindow)
{
    const Path path = chooseTextToSave("Export Calculated Data");
    // Column 0 of the calculated table serves as its depth, so nothing has to be selected first.
    const ExportedRows rows = askRows(calculatedLogs().rows, 0);
    const BusyPointer busy(mainWindow);
    exportCalculatedData(path, rows);
}

void mnuSelected_Click()
{
    form<frmSelectChannels>().open(chooseTextToSave("Export Selected Data"));
}

void mnuExportWork_Click(Form& mainWindow)
{
    const Path path = chooseTextToSave("Export Working Data");
    const BusyPointer busy(mainWindow);
    exportWorkingData(path);
}

} // namespace bandscope
