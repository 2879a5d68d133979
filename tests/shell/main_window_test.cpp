/*
 * Tests the main window, the status box and the splash window through the running program. Most
 * tests use a control or menu entry by name and then look at the drawn pixels, the open windows or
 * the statuses that the feedback object has recorded. To act in the middle of a redraw, a test
 * hooks duringYield, which the program calls while it works. Answers to dialogs are queued before
 * the command that asks for them.
 */
#include "analysis/wells.h"
#include "colour/row_colours.h"
#include "model/replace.h"
#include "platform/picture.h"
#include "support/printed_pages.h"
#include "support/window_test.h"

#include <QScreen>

namespace bandscope {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MainWindow : public WindowTest {
protected:
    // A fraction of 0 is the top row of the picture and 1 the last, so 0.5 of a picture 101 pixels
    // high reads row 50.
    static Colour stripColourAt(double fractionDown)
    {
        const QImage& image = control<Picture>("frmMain.picMain").image();
        return toColour(image.pixelColor(10, static_cast<int>(fractionDown * (image.height() - 1))));
    }

    /// Rows that all mix to pure red.
    static void useRedRows()
    {
        // With ranges from 0 to 1, the values 1, 0, 0 lie at full red and at no green or blue, at
        // each of the depths 0 to 999.
        WorkingSet set{.source = WorkingSource::principalComponents, .ranges = {{{0, 1}, {0, 1}, {0, 1}}}};
        for (double depth = 0; depth < 1000; ++depth)
            set.rows.appendRow({depth, 1, 0, 0});
        replaceWorkingData(std::move(set));
    }

    // What the strip shows where a redraw has not drawn yet.
    static constexpr Colour emptyStrip = rgb(15, 0, 0);
};

TEST_F(MainWindow, StartsWithTheExampleStripAndTheStatusBox)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window("frmMain").size(), QSize(345, screen.height() - 27));
    EXPECT_EQ(window("frmStatus").geometry().right(), screen.right());
    EXPECT_EQ(textOf("frmStatus.lblStatus"), "Ready");
    // Two different colours show that a strip was drawn, not just a blank background.
    EXPECT_NE(stripColourAt(0.2), stripColourAt(0.8));
    // These entries need loaded data, and at the start there is only the example.
    for (const char* const entry :
         {"mnuFilter", "mnuCalc", "mnuDatatoExtra", "mnuExportData", "mnuExportWork"})
        EXPECT_FALSE(window("frmMain").menuItem(entry).isEnabled()) << entry;
    EXPECT_THAT(layoutFaults(window("frmStatus")), IsEmpty());

    choose("mnuStats");
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre(HasSubstr("Plot data - 1000 data lines.\n\nMemory used - 94.5 KB")));
}

TEST_F(MainWindow, EachPictureShowsItsOwnLog)
{
    // The values 1, 4 and 9 lie at 1/4, 4/8 and 9/12 of their ranges. That gives bars of 0.25, 0.5
    // and 0.75 of the width, in shades of 63, 127 and 191 out of 255.
    WorkingSet set{.source = WorkingSource::principalComponents, .ranges = {{{0, 4}, {0, 8}, {0, 12}}}};
    for (double depth = 0; depth < 4; ++depth)
        set.rows.appendRow({depth, 1, 4, 9});
    replaceWorkingData(std::move(set));
    choose("mnuRedraw");
    const std::tuple<const char*, Colour, double> bars[] = {{"frmMain.picRed", rgb(63, 0, 0), 0.25},
                                                            {"frmMain.picGreen", rgb(0, 127, 0), 0.5},
                                                            {"frmMain.picBlue", rgb(0, 0, 191), 0.75}};
    for (const auto& [name, colour, share] : bars) {
        // One row of pixels is enough, as all the data rows are alike; the 2 allows for rounding
        // at the end of the bar.
        const QImage bar = pictureIn(name);
        EXPECT_NEAR(countPixels(bar, {0, 50, bar.width(), 1}, colour), share * bar.width(), 2) << name;
    }
}

TEST_F(MainWindow, EachWayToAWindowOpensThatWindow)
{
    const std::tuple<void (*)(std::string_view), const char*, const char*> ways[] = {
        {choose, "mnuColoursRed", "frmRed"},
        {choose, "mnuColoursGreen", "frmGreen"},
        {choose, "mnuColoursBlue", "frmBlue"},
        {doubleClick, "frmMain.picRed", "frmRed"},
        {doubleClick, "frmMain.picGreen", "frmGreen"},
        {click, "frmStatus.Command1", "frmRed"},
        {click, "frmStatus.Command3", "frmBlue"},
        {choose, "mnuFilePrint", "frmPrintPreview"},
        {choose, "frmPrintPreview.mnuPopUpSmooth", "frmSmooth"},
        {choose, "frmPrintPreview.mnuPopUpFilter", "frmSelectLogs"},
        {choose, "frmPrintPreview.mnuPopUpCalc", "frmCalcs"},
        {choose, "frmPrintPreview.mnuPopUpData", "frmData"},
        {choose, "frmPrintPreview.mnuPopUpLeft", "frmRed"},
        {choose, "frmPrintPreview.mnuPopUpMiddle", "frmGreen"},
        {choose, "frmPrintPreview.mnuPopUpRight", "frmBlue"},
    };
    // The preview is left open because the entries after it belong to its own menus.
    for (const auto& [use, way, name] : ways) {
        use(way);
        ASSERT_TRUE(isShown(name)) << way;
        if (way != std::string_view("mnuFilePrint"))
            clickCloseBox(name);
    }
}

TEST_F(MainWindow, EachMenuKeyDoesWhatItsEntryNames)
{
    loadRows(wanderingLogs(50));
    // The answers are taken in the order of the table of keys below, so F2 gets the strip and F3
    // the sheet.
    dialogs.answerFile(folder / "strip.bmp");
    dialogs.answerFile(folder / "sheet.bmp");
    const auto opens = [](const char* name) {
        return [name] {
            EXPECT_TRUE(isShown(name)) << name;
            clickCloseBox(name);
        };
    };
    const auto savesTheStrip = [this] {
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre(HasSubstr("strip.bmp")));
    };
    const auto savesTheSheet = [this] {
        EXPECT_TRUE(std::filesystem::exists(folder / "sheet.bmp"));
        EXPECT_THAT(feedback.statuses, Contains("Drawing export Bandscope"));
    };
    const auto previews = [] {
        EXPECT_TRUE(isShown("frmPrintPreview") && !isShown("frmMain"));
        click("frmPrintPreview.Command2");
    };
    // The statuses are cleared before each key, so an empty list means that F9 itself drew
    // nothing.
    const auto turnsAutomaticRedrawOff = [this] {
        EXPECT_TRUE(!model.options.automaticRedraw && feedback.statuses.empty());
    };
    // F12 comes after F9 in the table, so this also shows that a requested redraw works with
    // automatic redraw off.
    const auto redraws = [this] { EXPECT_THAT(feedback.statuses, Contains("50%")); };
    const std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers, std::function<void()>> keys[] = {
        {"F2", Qt::Key_F2, {}, savesTheStrip},
        {"F3", Qt::Key_F3, {}, savesTheSheet},
        {"F4", Qt::Key_F4, {}, opens("frmPrintSetup")},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, previews},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, opens("frmSelectLogs")},
        {"Ctrl+H", Qt::Key_H, Qt::ControlModifier, opens("frmCalcs")},
        {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, opens("frmSmooth")},
        {"F5", Qt::Key_F5, {}, opens("frmRed")},
        {"F6", Qt::Key_F6, {}, opens("frmGreen")},
        {"F7", Qt::Key_F7, {}, opens("frmBlue")},
        {"F8", Qt::Key_F8, {}, opens("frmColourRanges")},
        {"F9", Qt::Key_F9, {}, turnsAutomaticRedrawOff},
        {"F12", Qt::Key_F12, {}, redraws},
    };
    for (const auto& [name, key, modifiers, isDone] : keys) {
        SCOPED_TRACE(name);
        feedback.statuses.clear();
        press("frmMain", key, modifiers);
        isDone();
    }
}

TEST_F(MainWindow, EachMenuCheckTurnsItsOptionOver)
{
    for (const auto& [entry, option] : {std::pair{"mnuFileExportDepth", &Options::printDataValues},
                                        {"mnuAutoScale", &Options::automaticDepthScale}}) {
        // Comparing whole options with a changed copy also catches an entry that turns over some
        // other option as well. Both options start switched on.
        Options expected = model.options;
        expected.*option = false;
        choose(entry);
        EXPECT_EQ(model.options, expected) << entry;
        EXPECT_FALSE(window("frmMain").menuItem(entry).isChecked()) << entry;
    }
}

TEST_F(MainWindow, RedrawsOnRequestWhileAutomaticRedrawIsOff)
{
    // Switched off before the data change, so that neither the new rows nor the button in the
    // colour window may draw anything.
    press("frmMain", Qt::Key_F9);
    useRedRows();
    choose("mnuColoursRed");
    click("frmRed.Command1");
    EXPECT_THAT(feedback.statuses, IsEmpty());

    press("frmMain", Qt::Key_F12);
    EXPECT_EQ(stripColourAt(0.9), colours::red);
    // The exact list shows that one redraw ran, from its start to its end.
    EXPECT_THAT(feedback.statuses, ElementsAre("Drawing example screen", "0%", "10%", "20%", "30%", "40%",
                                               "50%", "60%", "70%", "80%", "90%", "Ready"));
    EXPECT_FALSE(window("frmMain").menuItem("Check1").isChecked());
}

TEST_F(MainWindow, EscStopsARedraw)
{
    useRedRows();
    // Esc arrives in the yield at 50%, so the strip is red just above the middle, at 0.45, and
    // still empty just below it, at 0.55.
    feedback.duringYield = [&](Input) {
        if (feedback.statuses.back() == "50%")
            press("frmMain", Qt::Key_Escape);
    };
    choose("mnuRedraw");
    EXPECT_EQ(stripColourAt(0.45), colours::red);
    EXPECT_EQ(stripColourAt(0.55), emptyStrip);
    EXPECT_EQ(feedback.statuses.back(), "Ready");
    EXPECT_EQ(window("frmMain").cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindow, ARedrawGivesWayToOneThatInterruptsIt)
{
    feedback.duringYield = [&](Input) {
        // The hook is removed before the second redraw, whose own yields would otherwise start
        // another one without end.
        feedback.duringYield = nullptr;
        useRedRows();
        choose("mnuRedraw");
    };
    choose("mnuRedraw");
    EXPECT_EQ(stripColourAt(0.95), colours::red);
    // A single 90% means that the interrupted redraw gave up and did not resume after the new one.
    EXPECT_EQ(std::ranges::count(feedback.statuses, "90%"), 1);
}

TEST_F(MainWindow, KeepsItsWidthAndRedrawsAtANewHeight)
{
    useRedRows();
    window("frmMain").resize(600, 300);
    // The redraw does not come with the resize itself, so events are handled until its first
    // status appears.
    while (feedback.statuses.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(window("frmMain").width(), 345);
    EXPECT_EQ(control("frmMain.picGreen").height(), 300 - 24);
    EXPECT_EQ(stripColourAt(1), colours::red);
}

TEST_F(MainWindow, QuitsOnlyOnYesAndAlsoDuringARedraw)
{
    // A second window is opened to show that answering No leaves the others open too.
    doubleClick("frmMain.picBlue");
    dialogs.answerQuestion(false);
    clickCloseBox("frmMain");
    EXPECT_TRUE(isShown("frmMain") && isShown("frmBlue"));

    dialogs.answerQuestion(true);
    // Quitting from inside a yield means that the redraw resumes after its windows have been
    // closed, and has to end without using them.
    feedback.duringYield = [](Input) { choose("mnuQuit"); };
    choose("mnuRedraw");
    EXPECT_THAT(dialogs.asked, ElementsAre("Really quit Bandscope?", "Really quit Bandscope?"));
    EXPECT_THAT(loadedForms(), IsEmpty());
}

TEST_F(MainWindow, StatusBoxTogglesWindowsAndItsOwnLayer)
{
    click("frmStatus.Command2");
    EXPECT_TRUE(isShown("frmGreen"));
    click("frmStatus.Command2");
    EXPECT_FALSE(isShown("frmGreen"));

    const auto isTopmost = [] {
        return window("frmStatus").windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    doubleClick("frmStatus");
    EXPECT_FALSE(isTopmost());
    click("frmStatus.Picture1");
    // Qt hides a window when its flags change, so the box must have been shown again.
    EXPECT_TRUE(isTopmost() && isShown("frmStatus"));

    choose("mnuConStatus");
    EXPECT_FALSE(isShown("frmStatus"));
}

TEST_F(MainWindow, StatusBoxEndsOnTheLastOfManyTexts)
{
    // These texts come faster than the box need show them, so the test only waits for the last one
    // to appear.
    for (int percent = 0; percent <= 100; ++percent)
        setStatus("Loading data - " + std::to_string(percent) + "%");
    while (textOf("frmStatus.lblStatus") != "Loading data - 100%")
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    setStatus("Sorting data");
    // Checked without handling events: a text like this has to appear at once.
    EXPECT_EQ(textOf("frmStatus.lblStatus"), "Sorting data");
}

struct SplashWindow : WindowTest {
    // Keeps the splash window open, so that its own ways of closing can be tried.
    SplashWindow() : WindowTest(Splash::leftOpen) {}
};

// After the quit only the splash is left. Neither a click on its logo nor a key closes it, but a
// click on the frame does, and then no window remains loaded.
TEST_F(SplashWindow, OutlivesAnEarlyQuitUntilItsFrameIsClicked)
{
    dialogs.answerQuestion(true);
    choose("mnuQuit");
    click("frmSplash.imgLogo");
    press("frmSplash", Qt::Key_Shift);
    ASSERT_TRUE(isShown("frmSplash"));
    clickAt("frmSplash.Frame1", {20, 20});
    EXPECT_THAT(loadedForms(), IsEmpty());
}

} // namespace
} // namespace bandscope
