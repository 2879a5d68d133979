/*
 * The tests go through the windows that choose, calculate and resample data, and check what
 * reaches the model, the main window and an open print setup. Much depends on focus: a range box
 * takes the extremes of a newly chosen log when its list is left, and Enter has to bring about the
 * same before it acts as the button.
 */
#include "data_window_test.h"
#include "model/shell.h"

namespace bandscope {
namespace {

using namespace testing;

using FilterWindows = DataWindowTest;

TEST_F(FilterWindows, BoxesTakeTheExtremesWhenTheListIsLeftWithANewChoice)
{
    importWell(wellText(100));
    choose("mnuFilter");
    // The label follows the choice at once, but the box keeps the old maximum of 100 until typing
    // elsewhere takes the focus from the list.
    select("frmSelectLogs.lstLeft", {1});
    EXPECT_EQ(textOf("frmSelectLogs.lblLeftMax"), "10.000");
    EXPECT_EQ(textOf("frmSelectLogs.txtLeftMax"), "100.000");
    type("frmSelectLogs.txtLeftMin", "5");
    EXPECT_EQ(textOf("frmSelectLogs.txtLeftMax"), "10.000");
    // The choice goes to another log and back before the list is left, so it is no new choice and
    // the typed minimum of 5 survives, as the range below shows.
    select("frmSelectLogs.lstLeft", {2, 1});
    // A step of 50 leaves too few rows. The refusal keeps the window open, so the frequency can be
    // corrected.
    type("frmSelectLogs.txtfreq", "50");
    EXPECT_THAT(layoutFaults(window("frmSelectLogs")), IsEmpty());

    click("frmSelectLogs.cmdOK");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Not enough data"));
    type("frmSelectLogs.txtfreq", "1");
    press("frmSelectLogs", Qt::Key_Return);
    EXPECT_EQ(model.scales.columnRange[0], (Range{5, 10}));
    EXPECT_EQ(textOf("frmMain.Text1"), "49");
    EXPECT_EQ(caption(), "Bandscope - well.txt Standard Data");
    EXPECT_THAT(feedback.statuses, Contains("Drawing example screen"));
    EXPECT_FALSE(isShown("frmSelectLogs"));
}

TEST_F(FilterWindows, EnterLeavesTheControlAsAClickOnOkDoes)
{
    openText("well.txt", "A heading\n" + wellText(100));
    type("frmOpenWire1.txtSkip", "1");
    press("frmOpenWire1", Qt::Key_Return);
    ASSERT_EQ(model.raw.rawChannels(), 4);

    choose("mnuFilter");
    select("frmSelectLogs.lstRight", {3});
    // The list still has the focus here, so Enter must first fetch the extremes of the log just
    // chosen, 80 and 86.
    press("frmSelectLogs", Qt::Key_Return);
    EXPECT_EQ(model.scales.columnRange[2], (Range{80, 86}));
}

TEST_F(FilterWindows, EnterCalculatesAndThenBuilds)
{
    importWell(wellText(100));
    choose("mnuCalc");
    EXPECT_FALSE(control("frmCalcs.fmeFilter").isEnabled());
    showCalculationTab(1);
    EXPECT_EQ(control<TextBox>("frmCalcs.txtDenMat").selectedText(), "2.71");
    type("frmCalcs.txtDenFlu", "1.71");
    // Enter calculates on this tab; on the filter tab further down the same key builds the working
    // data.
    press("frmCalcs", Qt::Key_Return);

    showCalculationTab(2);
    EXPECT_TRUE(control("frmCalcs.lstLeft").hasFocus());
    select("frmCalcs.lstMiddle", {2});
    // With the fluid density of 1.71, the lowest density of 2.25 gives (2.71 - 2.25) / (2.71 -
    // 1.71) = 0.46.
    EXPECT_EQ(textOf("frmCalcs.lblMiddleMax"), "0.460");
    type("frmCalcs.txtMiddleMin", "0");
    type("frmCalcs.txtDepthMin", "90");
    press("frmCalcs", Qt::Key_Return);
    EXPECT_EQ(textOf("frmMain.Text1"), " 8");
    EXPECT_EQ(model.columnStyle[1].columnTitle, "Porosity (Dens)");
    EXPECT_EQ(caption(), "Bandscope - well.txt Transformed Data");

    choose("mnuCalc");
    for (const int tab : {0, 1, 2}) {
        showCalculationTab(tab);
        EXPECT_THAT(layoutFaults(window("frmCalcs")), IsEmpty()) << tab;
    }
    // The 90 typed earlier is gone, as opening the window again offers the smallest depth.
    EXPECT_EQ(textOf("frmCalcs.txtDepthMin"), "1.000");
}

TEST_F(FilterWindows, WhatAnOperationSetsReachesThePrintSetup)
{
    // The print setup stays open throughout, so each operation has to refresh boxes that are
    // already on show.
    choose("mnuFileSetup");
    importWell(wellText(1000));
    calculate();
    EXPECT_EQ(textOf("frmPrintSetup.txtDepthUnits"), "Feet");
    click("frmCalcs.cmdOK");
    EXPECT_THAT(textOf("frmPrintSetup.txtTitle"), HasSubstr("Transformed Data - well.txt"));
    EXPECT_EQ(textOf("frmPrintSetup.txtDepthScale"), "50");

    choose("mnuResample");
    type("frmResample.txtInterval", "10");
    click("frmResample.cmdOK");
    EXPECT_THAT(dialogs.takeMessages(), SizeIs(1));
    EXPECT_THAT(textOf("frmPrintSetup.txtTitle"), EndsWith(" (resampled)"));
    EXPECT_EQ(textOf("frmPrintSetup.txtDepthScale"), "55");

    choose("mnuDatatoExtra");
    click("frmData.cmdOK");
    EXPECT_EQ(textOf("frmPrintSetup.txtExtraName"), "DEPT");
}

TEST_F(FilterWindows, CalculationWindowStartsAfreshAfterItsCloseBox)
{
    importWell(wellText(10));
    calculate();
    // The close box also discards the calculation, unlike cmdOK, which builds the working data
    // from it.
    clickCloseBox("frmCalcs");
    EXPECT_FALSE(model.calc.isPerformed());
    calculate();
    EXPECT_TRUE(model.calc.isPerformed());
    EXPECT_EQ(selectedEntry("frmCalcs.lstLeft"), "Depth");
}

TEST_F(FilterWindows, SayWhatIsMissingBeforeAnyLoad)
{
    const std::pair<MainCommand, const char*> cases[] = {{MainCommand::filter, "frmSelectLogs.cmdOK"},
                                                         {MainCommand::calculate, "frmCalcs.cmdCalc"},
                                                         {MainCommand::dataToExtra, "frmData.cmdOK"}};
    for (const auto& [command, button] : cases) {
        // The command goes straight to the shell, without the menu entry.
        shell().run(command);
        click(button);
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(StartsWith("No data have been loaded"))) << button;
    }
}

} // namespace
} // namespace bandscope
