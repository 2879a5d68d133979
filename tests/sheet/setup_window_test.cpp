/*
 * Drives the page setup window by typing, clicking and answering its dialogs, then looks at the
 * model. Edits stay in the window's controls until they are applied, and an apply is checked as a
 * whole before anything reaches the model. Values set directly in the model reach the controls
 * only when the window is filled again, by setupData or by loading a settings file. The fixture
 * opens the window before each test body.
 */
#include "model/shell.h"
#include "support/window_test.h"

#include <QTabBar>
#include <QTabWidget>

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SetupWindow : public WindowTest {
protected:
    SetupWindow() { choose("mnuFileSetup"); }

    static QTabWidget& tabs() { return control<QTabWidget>("frmPrintSetup.TabStrip1"); }

    /// The path of a control, with its tab brought to the front.
    static std::string at(const std::string& name)
    {
        const std::string path = "frmPrintSetup." + name;
        tabs().setCurrentWidget(control(path).parentWidget());
        return path;
    }

    static void applyOnly() { click("frmPrintSetup.Command2"); }
};

TEST_F(SetupWindow, OpensOnTheScaleTabAndEachTabFitsAndTakesTheFocus)
{
    EXPECT_EQ(tabs().currentWidget()->objectName(), "fmeScale");
    EXPECT_EQ(textOf("frmPrintSetup.lblDataLimits"), "Data range:- minimum =1.00 maximum =1000.00");
    // The tabs must fit side by side, without the arrows Qt adds for scrolling.
    EXPECT_LE(tabs().tabBar()->sizeHint().width(), tabs().width());
    int tab = 0;
    for (const char* const first : {"txtTitle", "chkColourColumns", "txtDepthMin", "txtRedName",
                                    "txtGreenName", "txtBluename", "txtExtraName"}) {
        tabs().setCurrentIndex(tab++);
        // The focus moves while events are handled, so it can be read only afterwards.
        handleEvents();
        EXPECT_EQ(window("frmPrintSetup").focusWidget()->objectName(), first);
        EXPECT_THAT(layoutFaults(window("frmPrintSetup")), IsEmpty()) << first;
    }
}

TEST_F(SetupWindow, EachControlSetsItsField)
{
    // Some texts are more than a number, to fix how they are read: "11 pt" gives 11, "none" gives
    // 0, and a count of ticks drops its fraction, so 7.9 gives 7 and 2.5 gives 2.
    const std::pair<const char*, const char*> typed[] = {
        {"txtTitle", "T"},
        {"txtTitleFontName", "F"},
        {"txtTitleFontSize", "11 pt"},
        {"cboNumberFormat", "0"},
        {"txtLineThick", "3"},
        {"txtDepthMin", "-.5"},
        {"txtDepthMax", "90"},
        {"txtDepthUnits", "Cubits"},
        {"txtDepthScale", "4"},
        {"txtDepthTickNo", "2.5"},
        {"txtLineStep", ".25"},
        {"txtDataWidth", "5"},
        {"txtColourWidth", "6"},
        {"txtExtraWidth", "7"},
        {"txtColumnSpacing", "none"},
        {"txtGreenName", "G"},
        {"txtGreenTick", "7.9"},
        {"cboGreenFormat", "0.00"},
        {"txtExtraName", "X"},
        {"txtExtraLineWidth", "8"},
        {"txtExtraPointWidth", "9"},
        {"txtExtraTick", "7.9"},
        {"txtExtraMin", "12"},
        {"txtExtraMax", "13"},
        {"txtExtraLineLimiter", "14"},
        {"cboExtraNumberFormat", "#"},
    };
    for (const auto& [name, text] : typed)
        type(at(name), text);
    // Each click turns a box over from its default, so the expected values below depend on the
    // defaults.
    for (const char* const name :
         {"chkColourColumns", "chkColourLine", "chkGreenMax", "chkBlueZero", "chkFifth", "chkExtraPoint"})
        click(at(name));
    dialogs.answerFont({"Liberation Mono", 20});
    click(at("cmdScaleFontDefine"));
    dialogs.answerColour(colours::blue);
    click(at("picExtraLineColour"));
    // With the colour dialog cancelled, the points must keep their red, the last value compared
    // below.
    dialogs.cancel();
    click(at("picExtraPointColour"));
    feedback.statuses.clear();
    applyOnly();

    EXPECT_THAT(feedback.statuses, IsEmpty());
    EXPECT_TRUE(model.print ==
                (PrintSettings{"T", "F", 11, "Liberation Mono", 20, false, true, true, 3, 0.25, 5, 6, 7, 0}));
    EXPECT_TRUE(model.depthAxis == (DepthAxis{-0.5, 90, "Cubits", 4, 2, "0"}));
    EXPECT_TRUE(model.columnStyle[1] == (ColumnStyle{"G", "0.00", 7, true, true}));
    EXPECT_FALSE(model.columnStyle[2].clipZero);
    EXPECT_TRUE(model.extraStyle == (ExtraStyle{"X", true, 12, 13, 14, 8, "#", true, false, true, 8, 9,
                                                colours::blue, colours::red}));
}

TEST_F(SetupWindow, EachCheckBoxTurnsOverItsFieldAlone)
{
    // Boxes that begin alike could be swapped unnoticed if all were clicked at once.
    Model expected = model;
    // The pointers lead into expected, so each round turns over one field there and compares the
    // entire model. Earlier boxes stay turned, and a box wired to the wrong field fails in its own
    // round.
    const std::pair<const char*, bool*> checks[] = {
        {"chkColourColumns", &expected.print.colourColumns}, {"chkDrawLine", &expected.print.drawLine},
        {"chkColourLine", &expected.print.colourLine},       {"chkExtraLine", &expected.extraStyle.extraLine},
        {"chkExtraFill", &expected.extraStyle.extraFill},    {"chkRedMax", &expected.columnStyle[0].clipMax}};
    for (const auto& [name, field] : checks) {
        click(at(name));
        applyOnly();
        *field = !*field;
        EXPECT_TRUE(model == expected) << name;
    }
}

TEST_F(SetupWindow, ApplyingWithoutEditsChangesNothing)
{
    // The box has room for four decimals and shows 0.0000. Applying must keep the 0.00004 from the
    // model and not read the shortened text back.
    model.print.lineStep = 0.00004;
    model.depthAxis.depthScale = 100.0 / 3;
    model.scales.extraLog = model.scales.columnLog[0] = true;
    model.scales.columnRange[0] = {std::log(0.2), std::log(20)};
    // The logarithmic limits are shown as plain numbers, .1 and 1000, and must return to exactly
    // the same logarithms.
    model.extraStyle = {
        .extraAxisMin = std::log(0.1), .extraAxisMax = std::log(1000), .extraLineStep = 0.15240001};
    const Model before = model;
    // The window was filled when it opened, so it has to be filled again to show these values.
    shell().setupData();
    EXPECT_EQ(textOf("frmPrintSetup.txtLineStep"), "0.0000");
    EXPECT_EQ(textOf("frmPrintSetup.txtExtraMin"), ".1");
    EXPECT_EQ(textOf("frmPrintSetup.txtExtraMax"), "1000");
    applyOnly();
    EXPECT_TRUE(model == before);
}

TEST_F(SetupWindow, TheFontDialogKeepsWhatWasNotChangedInIt)
{
    // Half a point must survive a font dialog that is accepted without a change.
    type(at("txtTitleFontSize"), "10.5");
    dialogs.accept();
    click(at("cmdTitleFontDefine"));
    EXPECT_EQ(textOf("frmPrintSetup.txtTitleFontName"), "Arial");
    EXPECT_EQ(textOf("frmPrintSetup.txtTitleFontSize"), "10.5");
}

TEST_F(SetupWindow, CancelKeepsTheEditsForALaterApply)
{
    type(at("txtDepthScale"), "25");
    click("frmPrintSetup.cmdCancel");
    EXPECT_FALSE(isShown("frmPrintSetup"));
    // Cancel hides the window without touching the model, while the typed 25 stays in its box.
    EXPECT_EQ(model.depthAxis.depthScale, 100);

    choose("mnuFileSetup");
    // Return in a different box applies the waiting edit and leaves the window open.
    press(at("txtDepthUnits"), Qt::Key_Return);
    EXPECT_EQ(model.depthAxis.depthScale, 25);
    EXPECT_THAT(feedback.statuses, testing::Contains("Drawing example screen"));
    EXPECT_TRUE(isShown("frmPrintSetup"));
}

TEST_F(SetupWindow, ARefusedOKAppliesNothingAndStaysOpen)
{
    const Model before = model;
    // The title is valid by itself, but the tick count on another tab is beyond 16 bits, so
    // neither may reach the model.
    type(at("txtTitle"), "Lost");
    type(at("txtBlueTick"), "32768");
    click("frmPrintSetup.cmdOK");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(HasSubstr("\"Number of Ticks\" on the Right tab")));
    EXPECT_TRUE(isShown("frmPrintSetup") && model == before);
}

TEST_F(SetupWindow, ALogarithmNeedsAPositiveMinimum)
{
    // A minimum of 0 has no logarithm. The click is refused at once, and the choice springs back
    // to linear.
    model.scales.columnRange[0].min = 0;
    for (const std::string stem : {"Red", "Extra"}) {
        click(at("opt" + stem + "Log"));
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Data range not suitable for logarithm"));
        EXPECT_TRUE(control<OptionButton>(at("opt" + stem + "Lin")).isChecked());
    }
    // The typed minimum counts before it is applied: with .5 in the box, the logarithm is allowed.
    type(at("txtExtraMin"), ".5");
    click(at("optExtraLog"));
    click(at("optBlueLog"));
    applyOnly();
    EXPECT_THAT(model.scales.columnLog, ElementsAre(false, false, true));
    EXPECT_EQ(model.extraStyle.extraAxisMin, std::log(0.5));
}

TEST_F(SetupWindow, EveryWindowFollowsALoadedSettingsFile)
{
    choose("mnuColoursGreen");
    // Taken before a click changes the green picture, to show later that loading wipes that change
    // away.
    const QImage blank = pictureIn("frmGreen.Picture1");
    click("frmGreen.Option2");
    clickAt("frmGreen.Picture1", {60, 30});
    const Model start = model;
    model.columnCurve[1] = {{8, 4}, CurveKind::sigmoid, false, true, 6};
    model.mix.mixMode = MixMode::maximum;
    model.depthAxis.depthScale = 0.5;
    const Model saved = model;
    // The name is given without an extension, and the file is opened below as look.bsi.
    dialogs.answerFile(folder / "look");
    choose("mnuSavePrint");

    // Puts back a model that differs from the saved one, so that the comparison after loading
    // proves the values came from the file.
    model = start;
    model.columnCurve[1] = {};
    feedback.statuses.clear();
    dialogs.answerFile(folder / "look.bsi");
    choose("mnuLoadPrint");
    EXPECT_THAT(dialogs.asked, ElementsAre("Export Print Format", "Open Print Settings"));
    EXPECT_TRUE(model == saved);
    // The remaining checks look at windows the test did not refresh itself: the load has to do it.
    EXPECT_EQ(pictureIn("frmGreen.Picture1"), blank);
    EXPECT_EQ(textOf("frmPrintSetup.txtDepthScale"), ".5");
    EXPECT_TRUE(control<OptionButton>("frmColourRanges.optMixMax").isChecked());
    EXPECT_TRUE(control<OptionButton>("frmGreen.Option3").isChecked());
    EXPECT_EQ(textOf("frmGreen.Text1"), "6");
    EXPECT_THAT(feedback.statuses, testing::Contains("Updating Colour Scales"));
}

} // namespace
} // namespace bandscope
