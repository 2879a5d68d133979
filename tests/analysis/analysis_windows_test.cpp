/*
 * Drives the PCA and cluster windows, and the plots and main strip that show their results,
 * through clicks, typed text and queued dialog answers. The fixture loads 50 rows and builds the
 * working rows from them. performPca analyses three columns in one go, while startClusters lets a
 * test step in during a run, at its tenth yield. The tests then compare box texts, pictures,
 * written files and the model.
 */
#include "analysis/wells.h"
#include "base/scope.h"
#include "platform/picture.h"
#include "support/printed_pages.h"
#include "support/window_test.h"

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalysisWindows : public WindowTest {
protected:
    AnalysisWindows()
    {
        loadRows(wanderingLogs(50));
        buildWorkingRows();
    }

    static void performPca()
    {
        choose("mnuPCA");
        select("frmPCA.lstData", {1, 2, 3});
        click("frmPCA.Command2");
    }

    // The callback runs inside the click, while the analysis is still under way, so a test can
    // look at the busy window or interrupt it.
    void startClusters(const std::function<void()>& atTenthMerge)
    {
        choose("mnuCluster");
        select("frmCluster.lstData", {1, 2});
        // Counted afresh, so that the tenth yield belongs to this run and not to an earlier one.
        feedback.yields = 0;
        feedback.duringYield = [&](Input) {
            if (feedback.yields == 10)
                atTenthMerge();
        };
        click("frmCluster.Command2");
        // The handler refers to this function's parameter and must not outlive the call.
        feedback.duringYield = nullptr;
    }
};

TEST_F(AnalysisWindows, OpenOnlyWhenTheyHaveDataAndFitTheirControls)
{
    performPca();
    choose("frmPCA.mnuPrefs");
    // Checked during a run, since Command1 is hidden once a run has ended.
    startClusters([] { EXPECT_THAT(layoutFaults(window("frmCluster")), IsEmpty()); });
    for (const char* const name : {"frmPCA", "frmPCAPrint", "frmCluster"}) {
        EXPECT_THAT(layoutFaults(window(name)), IsEmpty()) << name;
        clickCloseBox(name);
    }

    // The loop above has closed the windows, so isLoaded tells whether these commands open them
    // again without data.
    model.plot.plotFromRaw = false;
    model.raw = {};
    choose("mnuPCA");
    choose("mnuCluster");
    EXPECT_FALSE(isLoaded("frmPCA") || isLoaded("frmCluster"));
}

TEST_F(AnalysisWindows, TheListsFollowTheSourceAndANewLoad)
{
    choose("mnuPCA");
    const auto& list = control<ListBox>("frmPCA.lstData");
    const auto& raw = control<OptionButton>("frmPCA.optRaw");
    click("frmPCA.optHueset");
    EXPECT_EQ(list.item(0)->text(), "Depth");
    // There are no calculated data yet, so the choice springs back to raw, and the list with it:
    // its first entry is "DEPT" again instead of "Depth".
    click("frmPCA.optCalc");
    EXPECT_TRUE(raw.isChecked());
    EXPECT_FALSE(control<OptionButton>("frmPCA.optCalc").isChecked());
    EXPECT_EQ(list.item(0)->text(), "DEPT");

    CalcDataSet calc{Table(50, calcChannels)};
    // The copy checks no bounds, so a raw row must not be wider than the calculated one.
    for (std::size_t row = 0; row < 50; ++row)
        std::ranges::copy(model.raw.rawData.row(row), calc.calcData.row(row).begin());
    replaceCalculatedData(std::move(calc));
    click("frmPCA.optCalc");
    performPca();
    EXPECT_THAT(textOf("frmPCA.txtOutput"), HasSubstr("\r\nPorosity (Dens)\t"));

    // A new load of one row and two columns takes the window back from the calculated data to the
    // raw, with two entries in the list.
    runHandler([] { loadRows({{1, 2}}); });
    EXPECT_TRUE(raw.isChecked());
    EXPECT_EQ(list.count(), 2);
}

TEST_F(AnalysisWindows, WhatThePcaWritesIntoABoxReadsBackUnderAnyRegionalSettings)
{
    // The default locale belongs to the whole process. It is captured here, before the change, and
    // put back even if the test ends early.
    const AtScopeEnd restore([earlier = QLocale()] { QLocale::setDefault(earlier); });
    QLocale::setDefault(QLocale::German);
    Table rows = wanderingLogs(50);
    // Moves the first depth from 1 to 1234.5678, which the box shows with two decimals and a
    // German comma.
    for (std::size_t row = 0; row < 50; ++row)
        rows(row, 0) += 1233.5678;
    loadRows(std::move(rows));
    buildWorkingRows();
    choose("mnuPCA");
    EXPECT_EQ(textOf("frmPCA.txtMin"), "1234,57");
    // Just below the first depth, with more decimals than the box shows by itself. If the comma or
    // the last digits were lost on the way, the limit would be another and the 50 circles below
    // could not be relied on.
    type("frmPCA.txtMin", "1234,5677");
    performPca();
    EXPECT_EQ(textOf("frmPCAPrint.txtDepthMin"), "1234,5677");

    choose("frmPCA.mnuBlack");
    EXPECT_EQ(circlesIn("LastPCA.WMF").size(), 50u);
}

TEST_F(AnalysisWindows, ThePcaPlotsPrintsAndSaves)
{
    choose("mnuPCA");
    choose("frmPCA.mnuDepth");
    // Printing before any analysis ends in a message, and none.pdf is absent from the list of
    // files at the end.
    dialogs.answerPrinter(folder / "none.pdf");
    choose("frmPCA.mnuPrintPCA");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Problem with Printer"));

    performPca();
    click("frmPCA.Command3");
    EXPECT_EQ(textOf("frmPCA.Command3"), "Show PCA Data");
    EXPECT_FALSE(control("frmPCA.txtOutput").isVisible());
    auto& picture = control<Picture>("frmPCA.picOut");
    // A deep copy, which later drawing into the picture cannot alter.
    const QImage dots = picture.image().copy();
    choose("frmPCA.mnuPrefs");
    // Text that is no number stops the drawing with a message that names the field, and the old
    // picture stays.
    type("frmPCAPrint.txtPCA1min", "left");
    choose("frmPCA.mnuHueset");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(HasSubstr("\"PC1 minimum\"")));
    EXPECT_EQ(picture.image(), dots);
    // Closing the preferences gets rid of the bad entry: the same command now draws, and the later
    // check finds no second message about it.
    clickCloseBox("frmPCAPrint");
    choose("frmPCA.mnuHueset");
    EXPECT_NE(picture.image(), dots);

    choose("frmPCA.mnuPrefs");
    click("frmPCAPrint.optDepth");
    dialogs.answerPrinter(folder / "pca.pdf");
    choose("frmPCA.mnuPrintPCA");
    EXPECT_THAT(outputOf("pdftotext " + pathText(folder / "pca.pdf") + " -"),
                HasSubstr("Points colour coded by depth\nDepth range analysed: 1.0 to 50.0 Metres\n"
                          "Depth range plotted: 0.0 to 10000.0 Metres"));
    // Given without an extension; the list of files at the end has it as scores.txt.
    dialogs.answerFile(folder / "scores");
    choose("frmPCA.mnuSave");

    // The depths run from 1 to 50, so a maximum of 5 leaves too few rows. The failed run also
    // discards the earlier scores, and saving then finds nothing.
    type("frmPCA.txtMax", "5");
    click("frmPCA.Command2");
    choose("frmPCA.mnuSave");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Not enough data", HasSubstr("nothing to save")));
    EXPECT_THAT(folder.fileNames(), ElementsAre("pca.pdf", "scores.txt", "zevko/LastPCA.WMF"));
}

TEST_F(AnalysisWindows, TheScoresBecomeTheWorkingData)
{
    choose("mnuPCA");
    // An analysis of two variables leaves the transfer disabled, so performPca follows with three.
    select("frmPCA.lstData", {1, 2});
    click("frmPCA.Command2");
    EXPECT_FALSE(window("frmPCA").menuItem("mnuTransfer").isEnabled());

    performPca();
    // A copy of the whole model shows that neither a cancelled question nor an answer that is no
    // number changes anything.
    const Model before = model;
    dialogs.cancel();
    choose("frmPCA.mnuTransfer");
    dialogs.answerInput("often");
    choose("frmPCA.mnuTransfer");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(HasSubstr("\"Frequency of sampling\"")));
    EXPECT_TRUE(model == before);

    dialogs.answerInput("0.5");
    dialogs.answerInput("2.7");
    choose("frmPCA.mnuTransfer");
    EXPECT_EQ(textOf("frmMain.Text1"), "24");
    EXPECT_EQ(window("frmMain").windowTitle(), "Bandscope - well.txt PC Data");
    EXPECT_THAT(textOf("frmPrintSetup.txtTitle"), HasSubstr("Principal Component Data - well.txt"));
    // The transfer updates the main window and the print setup but leaves the PCA window active.
    EXPECT_TRUE(window("frmPCA").isActiveWindow());
    EXPECT_EQ(feedback.statuses.back(), "Ready");
}

TEST_F(AnalysisWindows, AStripThatChangedBehindThePreviewIsDrawnWhenItComesBack)
{
    const std::function<void()> changes[] = {
        [] {
            choose("frmPrintPreview.mnuPopUpSmooth");
            click("frmSmooth.cmdOK");
            click("frmPrintPreview.Command2");
        },
        [this] {
            dialogs.answerInput("1");
            choose("frmPCA.mnuTransfer");
        },
    };
    // Run ahead of the loop because the second change transfers its scores.
    performPca();
    for (const auto& change : changes) {
        choose("mnuRedraw");
        const QImage before = pictureIn("frmMain.picMain");
        choose("mnuFilePrint");
        change();
        const QImage shown = pictureIn("frmMain.picMain");
        EXPECT_NE(shown, before);
        // A redraw on request must give the same picture, which shows that the strip was fully up
        // to date and not merely different.
        choose("mnuRedraw");
        EXPECT_EQ(shown, pictureIn("frmMain.picMain"));
    }
}

TEST_F(AnalysisWindows, ASecondClusterRunRecoloursNothingOfTheFirst)
{
    const auto cluster = [this](const char* count) {
        choose("mnuCluster");
        type("frmCluster.txtClusters", count);
        startClusters([] {});
    };
    const auto pictures = [] {
        choose("mnuRedraw");
        choose("frmPCA.mnuClust");
        choose("frmPlotter.mnuClust");
        return std::array{pictureIn("frmMain.picMain"), pictureIn("frmPCA.picOut"),
                          pictureIn("frmPlotter.Picture1")};
    };
    cluster("8");
    // The working rows and the scores are made after the first run and take their cluster colours
    // from it. They must keep them when the second run puts new numbers on the raw rows.
    buildWorkingRows();
    choose("mnu3D");
    performPca();
    const std::array ofFirstRun = pictures();

    cluster("3");
    EXPECT_EQ(pictures(), ofFirstRun);
    // The working rows carry the first run's clusters too, so an analysis of them must look the
    // same as before.
    click("frmPCA.optHueset");
    performPca();
    EXPECT_EQ(pictures(), ofFirstRun);
    dialogs.answerInput("1");
    choose("frmPCA.mnuTransfer");
    const QImage strip = pictureIn("frmMain.picMain");
    EXPECT_EQ(countPixels(strip, {strip.width() - 5, 0, 1, strip.height()}, colours::black), 0);
}

TEST_F(AnalysisWindows, DepthLimitsThatAreLeftAloneLoseNoRow)
{
    // Two places round both ends inwards, and the shortest text of the first one's single is 1000.1062.
    Table rows = wanderingLogs(50);
    // To two decimals the first depth is 1000.11, which is above it, and the last, 1050.104, is
    // 1050.10, which is below it. Limits read back from such text would drop both rows.
    rows(0, 0) = 1000.10619;
    for (std::size_t row = 1; row < 50; ++row)
        rows(row, 0) += 1000.104;
    loadRows(std::move(rows));
    buildWorkingRows();

    startClusters([] {});
    EXPECT_THAT(textOf("frmCluster.txtOutput"), HasSubstr("50 out of"));
    choose("mnuTriangle");
    click("frmTriangle.Command1");
    EXPECT_EQ(circlesIn("LastTrgl.WMF").size(), 50u);
    performPca();
    choose("frmPCA.mnuBlack");
    EXPECT_EQ(circlesIn("LastPCA.WMF").size(), 50u);
    dialogs.answerInput("1");
    choose("frmPCA.mnuTransfer");
    // An exact comparison: the depth must come through the analysis and the transfer without any
    // rounding.
    EXPECT_EQ(model.plot.dataDepthMin, 1000.10619);
}

TEST_F(AnalysisWindows, AClusterRunCannotBeStartedTwiceAndStopsWhenAskedTo)
{
    // A run can be stopped by the button or by Escape in a text box, and both must end it in the
    // same way.
    const std::function<void()> stops[] = {
        [] { click("frmCluster.Command1"); },
        [] { press("frmCluster.txtToll", Qt::Key_Escape); },
    };
    for (const auto& stop : stops) {
        startClusters([&] {
            EXPECT_FALSE(control("frmCluster.Command2").isEnabled());
            stop();
        });
        EXPECT_THAT(textOf("frmCluster.txtOutput"), EndsWith("Cluster analysis cancelled\r\n\r\n"));
        EXPECT_FALSE(control("frmCluster.Command1").isVisible());
    }
    // Closing the window in mid-run ends the run: the count stays at 10, and no clusters are
    // stored.
    startClusters([] { clickCloseBox("frmCluster"); });
    EXPECT_EQ(feedback.yields, 10u);
    EXPECT_FALSE(model.clusters.clustersValid);

    // A closed run must not block the next. Nothing is typed here, so 8 is the count that the
    // window starts with.
    startClusters([] {});
    EXPECT_EQ(model.clusters.clusterCount, 8);
}

TEST_F(AnalysisWindows, QuittingEndsAClusterRun)
{
    // Queued first, since the question comes up while the run is still inside the click.
    dialogs.answerQuestion(true);
    startClusters([] { choose("mnuQuit"); });
    EXPECT_EQ(feedback.yields, 10u);
    EXPECT_FALSE(model.clusters.clustersValid);
    EXPECT_THAT(loadedForms(), IsEmpty());
}

} // namespace
} // namespace bandscope
