/*
 * Shows the start of a wireline file beside the controls that describe its layout, and counts the
 * columns of its first line under the chosen delimiter. A changed skip count rereads the preview,
 * a click on a delimiter renews only the column count, and OK imports the file with the layout as
 * it then stands. The channel lists of the other windows are renewed before this one hides.
 */
#include "data/windows/import_window.h"

#include "base/number_text.h"
#include "base/rounding.h"
#include "data/windows/channel_lists.h"
#include "model/model.h"
#include "model/shell.h"

namespace bandscope {

frmOpenWire1::frmOpenWire1()
    : Form("frmOpenWire1", "Open Wireline Data", {7290, 4425}, {.closeBox = false, .centred = true})
{
    add<Label>("lblLinesskip", {120, 165, 1035, 225}, "Lines to skip");
    txtSkip = add<TextBox>("txtSkip", {1200, 120, 675, 300}, "0", Qt::AlignRight);
    chkTitles = add<CheckBox>("chkTitles", {120, 600, 1755, 285}, "Titles in first row", true);
    optTab = add<OptionButton>("optTab", {120, 1080, 1755, 285}, "Tab delimited", true);
    optSpace = add<OptionButton>("optSpace", {120, 1395, 1755, 285}, "Space delimited");
    optComma = add<OptionButton>("optComma", {120, 1710, 1755, 285}, "Comma delimited");
    add<Label>("lblnocol", {120, 2235, 1035, 225}, "Columns");
    txtNoCol = add<TextBox>("txtNoCol", {1200, 2190, 675, 300}, "0", Qt::AlignRight);
    auto* const cmdCancel = add<Button>("cmdCancel", {120, 3450, 1755, 375}, "Cancel");
    auto* const cmdOK = add<Button>("cmdOK", {120, 3930, 1755, 375}, "OK");
    txtRawData = add<TextArea>("txtRawData", {1995, 120, 5175, 4185}, "This is where all the data is shown");

    onLostFocus(txtSkip, &frmOpenWire1::txtSkip_LostFocus);
    for (OptionButton* const option : {optTab, optSpace, optComma})
        onClick(option, &frmOpenWire1::refreshColumnCount);
    onClick(cmdCancel, [this] { hide(); });
    onClick(cmdOK, &frmOpenWire1::cmdOK_Click);
    setDefaultButton(cmdOK);
}

void frmOpenWire1::open(const Path& file)
{
    setStatus("Opening file");
    // Read before the path is stored, so a file whose preview throws does not displace the earlier
    // one.
    showPreview(previewWirelineText(file, 0));
    path = file;
    txtSkip->setContents("0");
    // Matches the preview just read with no lines skipped, so leaving the box untouched causes no
    // second read.
    previewedSkip = txtSkip->contents();
    present();
    setStatusReady();
}

Delimiter frmOpenWire1::delimiter() const
{
    return optTab->isChecked() ? Delimiter::tab : optSpace->isChecked() ? Delimiter::space : Delimiter::comma;
}

void frmOpenWire1::showPreview(const WirelinePreview& preview)
{
    txtRawData->setContents(preview.text);
    showColumnCount(preview);
}

void frmOpenWire1::showColumnCount(const WirelinePreview& preview)
{
    // Overwrites a column count that the user has typed.
    txtNoCol->setContents(signedNumber(countColumns(preview.firstLine, delimiter())));
}

void frmOpenWire1::txtSkip_LostFocus()
{
    // The exchange stores the new text and yields the old: going from "0" to "3" rereads the file,
    // and leaving the box again at "3" does not. A hidden window needs no preview.
    if (std::exchange(previewedSkip, txtSkip->contents()) != txtSkip->contents() && isVisible())
        refreshPreview();
}

void frmOpenWire1::refreshPreview()
{
    setStatus("Opening check data");
    showPreview(previewWirelineText(path, txtSkip->number()));
    setStatusReady();
}

void frmOpenWire1::refreshColumnCount()
{
    setStatus("Counting columns");
    // The first line is not kept from the earlier preview, so the file is read again, but the text
    // on display stays as it is.
    showColumnCount(previewWirelineText(path, txtSkip->number()));
    setStatusReady();
}

void frmOpenWire1::cmdOK_Click()
{
    const BusyPointer busy(*this);
    importWirelineText(path, {.linesToSkip = rounded<std::uint32_t>(txtSkip->number()),
                              .delimiter = delimiter(),
                              .columns = rounded<std::uint32_t>(txtNoCol->number()),
                              .hasTitles = chkTitles->isChecked()});
    shell().showCount(CountBox::rawRows, signedNumber(model.raw.rawLines()));
    setupChannelLists();
    // Comes last, so an import that throws leaves the window open with its settings.
    hide();
}

} // namespace bandscope
