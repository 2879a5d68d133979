/*
 * Draws the working data as a cube seen from the angles of two sliders. Slider moves, resizing and
 * key presses lead to quickRedraw, which wipes the picture and draws the quick view, so a coloured
 * plot lasts only until the next of these. The double click and the menu draw the coloured plots,
 * either on the picture's surface or as a metafile. Each drawing, the printed one included, asks
 * view() for the angles at that moment.
 */
#include "analysis/windows/plotter_window.h"

#include "analysis/windows/number_box.h"
#include "analysis/windows/plot_picture.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace bandscope {
namespace {

constexpr Twips leastSize{4000, 4000};

// In degrees.
constexpr int firstAngle = 30;
constexpr int largeStep = 10;
constexpr int betweenTicks = 30;

/// No answer, or one that is not a number, fails the print.
double askPlotSize(Range sizes)
{
    const std::string prompt =
        "Size of plot (Max " + formatNumber(sizes.max, "0.0", regionalSeparators()) + "cm)";
    for (;;) {
        // A cancelled box counts as an empty text, which requireNumber refuses, so the loop
        // repeats only for a number out of range.
        const double size = toSingle(requireNumber(inputBox(prompt, "6").value_or(""), prompt));
        if (sizes.contains(size))
            return size;
    }
}

} // namespace

frmPlotter::frmPlotter()
    : Form("frmPlotter", "3d Plot", {4680, leastSize.height},
           {.border = Border::sizable, .maximiseButton = true, .centred = true})
{
    setMinimumSize(toPixels(leastSize));
    Picture1 = add<Picture>("Picture1", {});
    onKeyDown(Picture1, &frmPlotter::keyDown);
    onDoubleClick(Picture1, &frmPlotter::mnuDepthScale_Click);
    addPictureMenu();
    Slider1 = addSlider("Slider1", 180, 2);
    Slider2 = addSlider("Slider2", 90, 5);
    onResize(&frmPlotter::Form_Resize);
}

QSlider* frmPlotter::addSlider(const char* name, int limit, int smallStep)
{
    auto* const slider = add<QSlider>(name, {});
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(-limit, limit);
    // The value is set before the signal is connected. Otherwise quickRedraw would run while
    // Slider1 and Slider2 are not yet assigned, and view() reads both.
    slider->setValue(firstAngle);
    slider->setSingleStep(smallStep);
    slider->setPageStep(largeStep);
    slider->setTickInterval(betweenTicks);
    slider->setTickPosition(QSlider::TicksBelow);
    on(slider, &QSlider::valueChanged, &frmPlotter::quickRedraw);
    onKeyDown(slider, &frmPlotter::keyDown);
    return slider;
}

void frmPlotter::addPictureMenu()
{
    addPopUpMenu(Picture1, "mnuPopUp",
                 {
                     {"mnuDepthScale", "Depth Scale", &frmPlotter::mnuDepthScale_Click},
                     {"mnuHueset", "Bandscope Colours", &frmPlotter::mnuHueset_Click},
                     separator,
                     {"mnudpthsort", "Depth Scale Sorted", [this] { plotMetafile(Colouring::depth); }},
                     {"mnuClust", "Cluster Sorted", [this] { plotMetafile(Colouring::cluster); }},
                     {"mnusortHueset", "Bandscope Sorted", [this] { plotMetafile(Colouring::bandscope); }},
                     separator,
                     {"mnuSave", "Save Graphic", &frmPlotter::mnuSave_Click},
                     separator,
                     {"mnuPrint", "Print", &frmPlotter::mnuPrint_Click},
                     {"mnuBlk", "Draw black Circles"},
                 });
    // The item has no handler of its own. plotMetafile reads its tick when a sorted plot is made,
    // so a change shows in the next one.
    setMenuCheck("mnuBlk", true);
}

// At a width of 4680 each slider is 2115 twips wide; the first ends at 2190 and the second runs
// from 2490 to 4605, 75 short of the edge.
void frmPlotter::Form_Resize()
{
    const auto [width, height] = windowSize();
    setPlace(*Picture1, {75, 0, width - 150, height - 800});
    setPlace(*Slider1, {75, height - 700, width / 2 - 225, 375});
    setPlace(*Slider2, {width / 2 + 150, height - 700, width / 2 - 225, 375});
    quickRedraw();
}

// Q and W turn the azimuth by one step, even from the elevation slider, and wrap at the ends: from
// 180, W goes to -180. They redraw through valueChanged, other keys directly.
void frmPlotter::keyDown(int key)
{
    const int azimuth = Slider1->value();
    const int step = Slider1->singleStep();
    if (key == Qt::Key_Q)
        Slider1->setValue(azimuth - step < Slider1->minimum() ? Slider1->maximum() : azimuth - step);
    else if (key == Qt::Key_W)
        Slider1->setValue(azimuth + step > Slider1->maximum() ? Slider1->minimum() : azimuth + step);
    else
        quickRedraw();
}

void frmPlotter::quickRedraw()
{
    Picture1->clear();
    plotQuickView(Picture1->surface(), view());
}

void frmPlotter::mnuDepthScale_Click()
{
    Picture1->clearDrawing();
    plotByDepthColour(Picture1->surface(), view());
}

void frmPlotter::mnuHueset_Click()
{
    Picture1->clearDrawing();
    plotMixColour(Picture1->surface(), view());
}

void frmPlotter::plotMetafile(Colouring colouring)
{
    const Outlines outlines = menuItem("mnuBlk").isChecked() ? Outlines::black : Outlines::ownColour;
    showPlot(*Picture1, plotCubeMetafile(view(), colouring, outlines));
}

void frmPlotter::mnuSave_Click()
{
    if (const std::optional<Path> path = chooseBitmapToSave()) {
        Picture1->saveBitmap(*path);
        setStatusReady();
    }
}

void frmPlotter::mnuPrint_Click()
{
    // The size is asked for inside the callback because its limits depend on the page.
    printPages(Orientation::asChosen, [this](Surface& page) {
        printCube(page, view(), askPlotSize(cubeSizesFor(page)), regionalSeparators());
    });
}

} // namespace bandscope
