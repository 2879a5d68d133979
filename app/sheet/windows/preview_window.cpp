/*
 * Shows the sheet as a small page and offers the commands that change, export or print it. Most
 * buttons and menu entries only pass a MainCommand to the shell, so this window does not deal with
 * the windows behind them. pagedraw does the drawing: it shapes picture and window to the
 * orientation, sets the scale in millimetres and calls drawLogPage. Printing draws afresh on the
 * printer's surface and does not use the picture.
 */
#include "sheet/windows/preview_window.h"

#include "model/model.h"
#include "model/shell.h"
#include "platform/printer.h"
#include "sheet/log_metafile.h"
#include "sheet/log_page.h"

namespace bandscope {
namespace {

constexpr int windowHeight = 6960;
constexpr int screenMargin = 100;
/// The page on the screen is about 77.5 mm wide, and stands for 200.
constexpr double previewFontScale = 77.52299 / 200;

// The picture's size is in twips and its scale in millimetres of the page it stands for, so
// drawing code can work in paper units.
struct PageShape {
    Twips picture;
    int windowWidth;
    Box millimetres;
};

// The window is 135 twips wider than the picture in both orientations. Landscape swaps the sides
// of picture and page.
constexpr PageShape portraitPage{{4440, 5985}, 4575, {0, 0, 200, 290}};
constexpr PageShape landscapePage{{5985, 4440}, 6120, {0, 0, 290, 200}};

Handler<> runs(MainCommand command)
{
    // The command is captured by value, since the handler runs long after this call has returned.
    return [command] { shell().run(command); };
}

void printNow()
{
    // The orientation is read at the moment of printing, so it follows the option even if the
    // preview has not been redrawn since.
    printPages(model.options.portrait ? Orientation::portrait : Orientation::landscape, [](Surface& paper) {
        setStatus("Preparing print file");
        printLogSheet(paper);
        setStatus("Sending file to printer");
    });
    setStatusReady();
}

} // namespace

frmPrintPreview::frmPrintPreview()
    : Form("frmPrintPreview", "Bandscope - Print Preview", {4485, windowHeight}, {.closeBox = false})
{
    onClick(add<Button>("Command1", {0, 0, 1575, 375}, "Print NOW!"), printNow);
    onClick(add<Button>("Command2", {1560, 0, 1455, 375}, "Close"), &frmPrintPreview::closeRequested);
    onClick(add<Button>("Command3", {3000, 0, 1455, 375}, "Rescale"), runs(MainCommand::pageSetup));
    Picture1 = add<Picture>("Picture1", {0, 360, 4440, 5985});
    onClick(add<Button>("Command4", {0, 6360, 1455, 615}, "Export Bandscope Only"),
            runs(MainCommand::exportColourColumn));
    onClick(add<Button>("Command6", {1440, 6360, 1455, 615}, "Refresh"), &frmPrintPreview::pagedraw);
    onClick(add<Button>("Command5", {2880, 6360, 1575, 615}, "Export As Print Setup"),
            runs(MainCommand::exportAsPrintSetup));

    // Picture1 must exist by now, as the double click and the menu are attached to it.
    onDoubleClick(Picture1, &frmPrintPreview::pagedraw);
    addPopUpMenu(Picture1, "mnuPopUp",
                 {
                     {"mnuPopUpSmooth", "&Smooth", runs(MainCommand::smooth)},
                     {"mnuPopUpFilter", "&Filter", runs(MainCommand::filter)},
                     {"mnuPopUpCalc", "&Calculate", runs(MainCommand::calculate)},
                     separator,
                     {"mnuPopUpData", "&Data to Extra", runs(MainCommand::dataToExtra)},
                     separator,
                     {"mnuPopUpLeft", "&Left", runs(MainCommand::leftCurve)},
                     {"mnuPopUpMiddle", "&Middle", runs(MainCommand::middleCurve)},
                     {"mnuPopUpRight", "&Right", runs(MainCommand::rightCurve)},
                     {"mnuPopUpMix", "Colour Mi&x", runs(MainCommand::setColours)},
                     separator,
                     {"mnuWMF", "Output WMF", &frmPrintPreview::mnuWMF_Click},
                 });
    moveTo(screenMargin, (screenSize().height - windowHeight) / 2);
}

void frmPrintPreview::showPreview()
{
    present();
    // exchange returns the old value and sets the flag, so the first call sees false and draws,
    // and later calls see true.
    if (!std::exchange(wasShown, true))
        pagedraw();
}

void frmPrintPreview::pagedraw()
{
    const BusyPointer busy(*Picture1);
    setStatus("Drawing print preview");
    // The shape is chosen anew at each drawing, because the orientation may have changed since the
    // last one.
    const PageShape& shape = model.options.portrait ? portraitPage : landscapePage;
    Picture1->resize(toPixels(shape.picture));
    setInsideSize({shape.windowWidth, windowHeight});
    Picture1->clear();
    repaint();

    Surface& page = Picture1->surface();
    page.setScale(shape.millimetres);
    drawLogPage(page, previewFontScale, SheetMode::preview);
    setStatusReady();
}

void frmPrintPreview::closeRequested()
{
    // Hiding keeps the form and its picture, which showPreview relies on when it skips the
    // drawing.
    hide();
    shell().showMainWindow();
}

void frmPrintPreview::mnuWMF_Click()
{
    // The metafile is shown in the page's own picture, which the next pagedraw clears.
    Picture1->showMetafile(loadMetafile(drawLogMetafile()));
    setStatusReady();
}

} // namespace bandscope
