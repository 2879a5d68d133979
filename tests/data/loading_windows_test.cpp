/*
 * Files are opened through the import window, as a binary file and as an extra track, and the
 * tests check that the preview, the lists and the captions follow. The import window stays open
 * beside the others, so the file it previewed must remain the one it reads. A new well also has to
 * clear what was derived from the old one.
 */
#include "data_window_test.h"

namespace bandscope {
namespace {

using namespace testing;

using LoadingWindows = DataWindowTest;

TEST_F(LoadingWindows, PreviewFollowsTheSkipBoxAndTheDelimiter)
{
    openText("a.las", "~Well\n~A DEPT GR\n1 2\n");
    EXPECT_THAT(layoutFaults(window("frmOpenWire1")), IsEmpty());
    EXPECT_EQ(textOf("frmOpenWire1.txtNoCol"), " 0");
    type("frmOpenWire1.txtSkip", "1");
    click("frmOpenWire1.optSpace");
    // Lines keep their numbers from the file, so the first one after the skip is number 2.
    EXPECT_EQ(textOf("frmOpenWire1.txtRawData"), "2 -\t~A DEPT GR\r\n3 -\t1 2\r\n");
    // The two columns are those of the line "1 2"; the title line above it has three words.
    EXPECT_EQ(textOf("frmOpenWire1.txtNoCol"), " 2");

    // Three columns do not fit the data, so the import is refused and the window stays open for
    // another try. The 2.5 typed next is taken as 2.
    type("frmOpenWire1.txtNoCol", "3");
    press("frmOpenWire1", Qt::Key_Return);
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(EndsWith("Please check line 2")));
    EXPECT_EQ(dialogs.lastIcon, Icon::none);
    type("frmOpenWire1.txtNoCol", "2.5");
    press("frmOpenWire1", Qt::Key_Return);
    EXPECT_FALSE(isShown("frmOpenWire1"));
    EXPECT_EQ(caption(), "Bandscope - a.las");
    EXPECT_EQ(textOf("frmMain.Text2"), " 1");

    openText("b.txt", "1 2 3\n");
    EXPECT_EQ(textOf("frmOpenWire1.txtSkip"), "0");
    EXPECT_EQ(textOf("frmOpenWire1.txtNoCol"), " 3");
    // Cancelling drops the previewed file, and the model keeps the well imported before.
    click("frmOpenWire1.cmdCancel");
    EXPECT_EQ(model.files.dataFileTitle, "a.las");
}

TEST_F(LoadingWindows, AnEndlessTitleIsLoadedWholeButListedInPart)
{
    // The insertion puts 100,000 letters in front of the line end, which makes a single title with
    // one value below it.
    importWell(std::string("\n1\n").insert(0, 100'000, 'x'));
    EXPECT_EQ(model.raw.rawTitles.at(0).size(), 100'000);
    EXPECT_LT(selectedEntry("frmSelectLogs.lstLeft").size(), 5000);
}

TEST_F(LoadingWindows, ImportReadsTheFileThatItPreviewed)
{
    openText("well.txt", wellText(10));
    // Another file is loaded between the preview and the import; the import must still read
    // well.txt.
    dialogs.answerFile(folder.write("core.txt", "1 2 3 4"));
    choose("mnuFileOpenExtra");
    click("frmOpenWire1.cmdOK");
    EXPECT_EQ(model.raw.rawLines(), 10);
    EXPECT_EQ(caption(), "Bandscope - well.txt");
    EXPECT_EQ(textOf("frmMain.Text3"), " 2");
    EXPECT_TRUE(control("frmResample.chkExtra").isEnabled());
}

TEST_F(LoadingWindows, ANewWellReplacesEveryListAndEndsTheCalculation)
{
    importWell("NPHI\tMD\n0.25\t7\n");
    dialogs.answerFile(folder / "other");
    // The name is given without an extension, and the file is found below as other.bsb.
    choose("mnuExportBinary");
    importWell(wellText(10));
    calculate();
    choose("mnuDatatoExtra");
    click("frmData.optCalc");

    dialogs.answerFile(folder / "other.bsb");
    choose("mnuOpenBinary");
    EXPECT_EQ(caption(), "Bandscope - other.bsb");
    // NPHI is the first channel, which the first two lists select, and it is also the log
    // recognised as neutron.
    for (const char* const list : {"frmSelectLogs.lstRight", "frmData.lstData", "frmCalcs.lstNeu"})
        EXPECT_EQ(selectedEntry(list), "NPHI") << list;
    EXPECT_EQ(selectedEntry("frmCalcs.lstDepth"), "MD");
    EXPECT_EQ(selectedEntry("frmCalcs.lstGR"), "(none)");
    EXPECT_EQ(control<ListBox>("frmSelectChannels.lstRaw").count(), 2);
    EXPECT_EQ(textOf("frmSelectLogs.txtMiddleMax"), "0.250");
    // The choice of calculated logs cannot stand once the calculation has ended.
    EXPECT_TRUE(control<OptionButton>("frmData.optRaw").isChecked());
    EXPECT_FALSE(control("frmCalcs.cmdOK").isEnabled() ||
                 window("frmMain").menuItem("mnuExportCalc").isEnabled());
}

TEST_F(LoadingWindows, DataToExtraOffersCalculatedLogsOnlyOnceThereAreSome)
{
    importWell(wellText(10));
    choose("mnuDatatoExtra");
    EXPECT_THAT(layoutFaults(window("frmData")), IsEmpty());
    EXPECT_TRUE(control("frmData.lstData").hasFocus());
    click("frmData.optCalc");
    // Without a calculation the click is undone and the raw logs stay chosen.
    EXPECT_TRUE(control<OptionButton>("frmData.optRaw").isChecked());
    EXPECT_FALSE(control<OptionButton>("frmData.optCalc").isChecked());

    calculate();
    click("frmData.optCalc");
    select("frmData.lstData", {14});
    select("frmData.lstDepth", {1});
    type("frmData.txtFreq", "2");
    click("frmData.cmdOK");
    EXPECT_EQ(model.extra.extraData, Table({{0.1, 81}, {0.3, 83}}));
    EXPECT_EQ(model.extraStyle.extraTitle, "Sonic");
    EXPECT_FALSE(isShown("frmData"));
}

} // namespace
} // namespace bandscope
