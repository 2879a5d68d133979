/*
 * Runs a principal component analysis from a window and hands its result to a diagram, a printout,
 * a text file and the working data. Command2_Click fills pca, which the other commands read, and
 * fits the preferences window to the scores; the diagram commands then take their limits from that
 * window. The report and the picture occupy the same place, and one is hidden while the other
 * shows. The transfer command is enabled only after a run with enough variables.
 */
#include "analysis/windows/pca_window.h"

#include "analysis/pc_file.h"
#include "analysis/score_transfer.h"
#include "analysis/windows/pca_preferences_window.h"
#include "analysis/windows/plot_picture.h"
#include "data/windows/new_working_data.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace bandscope {
namespace {

constexpr std::string_view introduction = "Principal component analysis is performed using the correlation "
                                          "matrix rather than covariance matrix\r\n\r\n";

std::size_t askSamplingStep()
{
    constexpr std::string_view prompt = "Frequency of sampling";
    for (;;) {
        const std::optional<std::string> answer = inputBox(prompt, "1");
        // Leaves the whole transfer by an exception. transferScores asks before it replaces the
        // working data, so a cancelled prompt changes nothing there.
        if (!answer)
            throw Cancelled();
        // The step divides row numbers in transferScores, so it must not be 0. An answer of 2.7
        // gives 2, while 0.5 gives 0 and the question is put again. A text that is not a number is
        // refused and ends the transfer.
        if (const auto step = floored<std::size_t>(requireNumber(*answer, prompt)))
            return step;
    }
}

} // namespace

frmPCA::frmPCA()
    : Form("frmPCA", "Principal Component Analysis", {9405, 6360}, {.centred = true}),
      picker(*this, 2205, SourcePicker::WorkingData::offered)
{
    constexpr Place output{2400, 0, 6975, 5415};
    txtOutput = add<TextArea>("txtOutput", output);
    // Fills the new box with the introduction, so it has to come after the box is made.
    Command1_Click();
    picOut = add<Picture>("picOut", output);
    picOut->hide();
    // The menu is attached to the picture, which must exist by now.
    addDiagramMenu();

    Command3 = add<Button>("Command3", {3720, 5640, 1695, 495}, "Show Graph");
    onClick(Command3, &frmPCA::Command3_Click);
    onClick(add<Button>("Command1", {5520, 5640, 1815, 495}, "Clear output text"), &frmPCA::Command1_Click);
    onClick(add<Button>("Command2", {7440, 5640, 1815, 495}, "Perform PCA"), &frmPCA::Command2_Click);
}

void frmPCA::addDiagramMenu()
{
    addPopUpMenu(
        picOut, "mnuStuff",
        {
            {"mnuBlack", "Plot Black", [this] { plotMetafile(Colouring::black); }},
            {"mnuDepth", "Plot Depth Range", [this] { plotMetafile(Colouring::depth); }},
            {"mnuClust", "Plot Cluster", [this] { plotMetafile(Colouring::cluster); }},
            {"mnuHueset", "Plot Bandscope", &frmPCA::mnuHueset_Click},
            separator,
            {"mnuPrefs", "Print Preferences", [this] { form<frmPCAPrint>().presentOver(*this); }},
            {"mnuPrintPCA", "Print PCA diagram", &frmPCA::mnuPrintPCA_Click},
            separator,
            {"mnuAuto", "Auto Refresh", [this] { picOut->setPersistent(menuItem("mnuAuto").isChecked()); }},
            {"mnuSave", "Save PC Data", &frmPCA::mnuSave_Click},
            separator,
            {"mnuTransfer", "PC data to Bandscope", &frmPCA::mnuTransfer_Click},
        });
    setMenuCheck("mnuAuto", true);
    menuItem("mnuTransfer").setEnabled(false);
}

void frmPCA::Command1_Click()
{
    // The introduction is wider than the box. Tables, once they follow, must not wrap.
    txtOutput->setLineWrapMode(TextArea::WidgetWidth);
    txtOutput->setContents(introduction);
}

void frmPCA::Command2_Click()
{
    // Done before the selection is read, so the command stays disabled if that throws or the run
    // leaves no new result.
    menuItem("mnuTransfer").setEnabled(false);
    const Selection selection = picker.selection();
    if (!performPca(selection, reportInto(*txtOutput, "PCA", selection), pca))
        return;
    // transferScores reads three scores from each point, and a result has only as many components
    // as variables.
    menuItem("mnuTransfer").setEnabled(pca.result.varCount() >= columnCount);
    frmPCAPrint& preferences = form<frmPCAPrint>();
    // Must come before the plot, which reads its limits back from these boxes. This replaces
    // limits that the user typed for an earlier run.
    preferences.fitTo(pca);
    picOut->clear();
    plotPCAGraph(picOut->surface(), pca, preferences.limits());
}

void frmPCA::Command3_Click()
{
    // Asks whether the picture itself was hidden, which does not depend on the window being
    // visible. The caption names the view that the next click will bring.
    const bool showGraph = picOut->isHidden();
    Command3->setCaption(showGraph ? "Show PCA Data" : "Show Graph");
    picOut->setVisible(showGraph);
    txtOutput->setVisible(!showGraph);
}

void frmPCA::plotMetafile(Colouring colouring)
{
    // Without a result there are no scores to draw, and the preferences may hold limits that
    // belong to no run.
    if (pca.result.varCount() == 0)
        return;
    const frmPCAPrint& preferences = form<frmPCAPrint>();
    showPlot(*picOut, plotPCAMetafile(pca, preferences.limits(), preferences.metafileSize(), colouring));
}

void frmPCA::mnuHueset_Click()
{
    // When neither condition holds, the command does nothing and gives no message.
    if (model.plot.plotFromRaw || picker.source() == DataSource::working)
        plotMetafile(Colouring::bandscope);
}

void frmPCA::mnuPrintPCA_Click()
{
    // The preferences are read when the page is drawn, not when the menu is clicked, so a box
    // without a number is refused from inside the printing.
    printPages(Orientation::asChosen, [this](Surface& page) {
        const frmPCAPrint& preferences = form<frmPCAPrint>();
        printPCADiagram(page, pca, preferences.limits(), preferences.printedSize(),
                        preferences.printedColouring(), regionalSeparators());
    });
}

void frmPCA::mnuSave_Click()
{
    // Checked before the dialog, so that nobody picks a file name in vain.
    if (pca.lackedData)
        throw Refusal("There is nothing to save: the last analysis found too little data.");
    const auto path = chooseFileToSave({"Export Working Data", {{"Text Files (*.txt)", "*.txt"}}, "txt"});
    if (!path)
        return;
    // Set only once the dialog has closed, so the busy pointer covers just the writing.
    const BusyPointer busy(*this);
    savePcData(*path, pca.result, regionalSeparators());
}

void frmPCA::mnuTransfer_Click()
{
    const BusyPointer busy(*this);
    // The depths come from the lenient reader: a box that begins with no number counts as 0 and is
    // not refused here. The question about the step is passed as a function, because it should be
    // put only once the ranges have been accepted.
    transferScores(pca.result, form<frmPCAPrint>().transferredDepths(), askSamplingStep);
    showNewWorkingData(*this, WorkingSource::principalComponents);
    // It may have been closed during the redraw.
    if (isLoaded())
        present();
}

} // namespace bandscope
