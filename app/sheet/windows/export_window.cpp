/*
 * Draws the sheet or the colour column as a bitmap in a scrollable window and saves it. A command
 * asks for the path first, works out the layout, presents the window, and passes the surface from
 * beginPicture to the drawing code before it calls savePicture. Both scroll bars lead to
 * scrollPicture, which moves the picture behind the window's edge.
 */
#include "sheet/windows/export_window.h"

#include "platform/dialogs.h"
#include "sheet/log_page.h"

namespace bandscope {
namespace {

constexpr int twipsPerStep = 100;
// At 100 twips a step, the picture moves by at most 32700 twips.
constexpr int farthestStep = 327;
constexpr int largeStep = 50;
/// So much of a picture, in twips, counts as visible without scrolling.
constexpr Size visiblePart{6855, 5185};

void resetScrollBar(QScrollBar& bar, double hiddenTwips)
{
    // A picture 16855 twips wide hides 10000 of them and gets 100 steps. If nothing is hidden the
    // number is negative, and Qt then leaves 0 as the only value.
    const int steps = rounded<int>(hiddenTwips / twipsPerStep);
    // Going back to 0 first sends the picture to its corner through scrollPicture, if the bar had
    // been moved.
    bar.setValue(0);
    bar.setRange(0, steps);
    bar.setPageStep(largeStep);
    bar.setEnabled(steps > largeStep);
}

frmExport& presentedExportView()
{
    form<frmExport>().present();
    return form<frmExport>();
}

} // namespace

frmExport::frmExport()
    : Form("frmExport", "Export Picture", {9210, 7770}, {.border = Border::sizable, .centred = true})
{
    addMenuBar({submenu("mnuFile", "&File", {{"mnuFileExit", "&Exit", &frmExport::unload}})});
    Picture1 = add<Picture>("Picture1", {0, 0, 8895, 7455});
    Picture1->useBitmapPixels();
    HScroll1 = add<QScrollBar>("HScroll1", {0, 7560, 9015, 255});
    HScroll1->setOrientation(Qt::Horizontal);
    VScroll1 = add<QScrollBar>("VScroll1", {9000, 0, 255, 7575});
    Command1 = add<Button>("Command1", {9000, 7560, 255, 255});
    Command1->setFocusPolicy(Qt::NoFocus);

    for (QScrollBar* const bar : {HScroll1, VScroll1}) {
        bar->setFocusPolicy(Qt::StrongFocus);
        on(bar, &QScrollBar::valueChanged, &frmExport::scrollPicture);
    }
    onResize(&frmExport::Form_Resize);
}

Surface& frmExport::beginPicture(const BitmapLayout& layout)
{
    // The size comes before clear and setScale, so that both apply to the picture as it will be
    // drawn.
    Picture1->resize(toPixels(Twips{rounded<int>(layout.twips.width), rounded<int>(layout.twips.height)}));
    resetScrollBar(*HScroll1, layout.twips.width - visiblePart.width);
    resetScrollBar(*VScroll1, layout.twips.height - visiblePart.height);
    Picture1->clear();
    // Qt paints at once here. An ordinary update would wait for the event loop, which the drawing
    // holds up.
    repaint();

    Surface& surface = Picture1->surface();
    surface.setScale(layout.edges);
    return surface;
}

void frmExport::savePicture(const Path& path)
{
    setStatus("Saving file " + fileTitle(path));
    Picture1->saveBitmap(path);
    setStatusReady();
}

void frmExport::Form_Resize()
{
    const QSize corner(VScroll1->width(), HScroll1->height());
    // The bars keep their thickness, and the picture's view gets what is left. Command1 fills the
    // corner where they meet.
    const QSize view = toPixels(insideSize()) - corner;
    HScroll1->setGeometry(0, view.height(), view.width(), corner.height());
    VScroll1->setGeometry(view.width(), 0, corner.width(), view.height());
    Command1->setGeometry(view.width(), view.height(), corner.width(), corner.height());
}

void frmExport::scrollPicture()
{
    // Lowering a value emits valueChanged and enters this method again. That ends there, because
    // setting an unchanged value emits nothing.
    for (QScrollBar* const bar : {HScroll1, VScroll1})
        bar->setValue(std::min(bar->value(), farthestStep));
    Picture1->move(toPixels(-twipsPerStep * HScroll1->value()), toPixels(-twipsPerStep * VScroll1->value()));
}

void mnuFileExportAssetup_Click()
{
    const std::optional<Path> path = chooseBitmapToSave();
    if (!path)
        return;
    const BitmapLayout layout = sheetBitmapLayout();
    frmExport& view = presentedExportView();
    setStatus("Drawing export Bandscope");
    {
        // The block ends the busy state after the drawing, before the file is saved.
        const BusyPointer busy(view);
        drawLogPage(view.beginPicture(layout), 1, SheetMode::bitmap);
    }
    view.savePicture(*path);
}

void mnuFileExportColour_Click()
{
    const std::optional<Path> path = chooseBitmapToSave();
    if (!path)
        return;
    const BitmapLayout layout = colourColumnBitmapLayout();
    frmExport& view = presentedExportView();
    {
        // Here the busy state covers the saving too, but ends before the message box waits for an
        // answer.
        const BusyPointer busy(view);
        setStatus("Drawing output image");
        drawColourColumn(view.beginPicture(layout));
        view.savePicture(*path);
    }
    messageBox("File saved as " + pathText(*path), Icon::information);
}

} // namespace bandscope
