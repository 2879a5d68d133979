/*
 * Drives the three curve editors and the colour mixing window by simulated clicks and keys, then
 * compares the model or the pixels of the painted scale. An editor changes its column's curve in
 * the model at once, while the mixing window holds its choices until Apply or OK. Answers for the
 * colour dialog are queued through dialogs, so they must be given before the click that opens it.
 */
#include "platform/picture.h"
#include "support/window_test.h"

namespace bandscope {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

class ColourWindows : public WindowTest {
protected:
    /// In the left editor's scale, whose default end colours make red the intensity.
    static int scaleIntensityAt(double fraction)
    {
        const QImage& image = control<Picture>("frmRed.Picture2").image();
        // Fractions run from 0 to 1, and the width less one keeps 1 on the last pixel.
        return image.pixelColor(static_cast<int>(fraction * (image.width() - 1)), 5).red();
    }

    // A reference into the global model, so assigning to it changes what the editors read.
    ColumnCurve& curve = model.columnCurve[0];
};

TEST_F(ColourWindows, FitTheirCaptions)
{
    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8})
        press("frmMain", key);
    for (const char* const name : {"frmRed", "frmGreen", "frmBlue", "frmColourRanges"}) {
        EXPECT_TRUE(isShown(name));
        EXPECT_THAT(layoutFaults(window(name)), IsEmpty()) << name;
    }
}

TEST_F(ColourWindows, EachEditorSetsTheCurveOfItsOwnColumn)
{
    PerColumn<ColumnCurve> expected;
    const PerColumn<std::string> colourNames{"Red", "Green", "Blue"};
    for (std::size_t column = 0; column < columnCount; ++column) {
        const std::string editor = "frm" + colourNames[column];
        choose("mnuColours" + colourNames[column]);
        click(editor + ".Check1");
        expected[column] = {.curveCoef = {1, -1}, .curveReversed = true};
        // Linear comes last because a new curve is linear already, so each click makes a real
        // change. The reversed line's coefficients, 1 and -1, must survive every change of kind.
        for (const auto& [option, kind] : {std::pair{".Option3", CurveKind::sigmoid},
                                           {".Option2", CurveKind::quadratic},
                                           {".Option1", CurveKind::linear}}) {
            click(editor + option);
            expected[column].curveKind = kind;
            // Comparing all the columns also catches an editor that writes to a neighbour's curve.
            EXPECT_EQ(model.columnCurve, expected) << editor << option;
        }
        click(editor + ".Check2");
        expected[column].curveStepped = true;
        expected[column].curveSteps = 4;
        EXPECT_EQ(model.columnCurve, expected) << editor;
    }
}

TEST_F(ColourWindows, AQuadraticGoesThroughTheClickedPoint)
{
    choose("mnuColoursRed");
    click("frmRed.Option2");
    click("frmRed.Check1");
    const ColumnCurve before = curve;
    QWidget& picture = control("frmRed.Picture1");
    // A point on the left edge cannot bend a curve whose ends are fixed, so the click is ignored.
    clickAt("frmRed.Picture1", {0, 30});
    EXPECT_EQ(curve, before);

    clickAt("frmRed.Picture1", {picture.width() / 2, 30}, Qt::RightButton);
    EXPECT_NEAR(scaleIntensityAt(0), 255, 3);
    // Heights are measured from the top of the picture, so a click at y = 30 asks for an intensity
    // of 1 - 30 / height.
    EXPECT_NEAR(scaleIntensityAt(0.5), 255 * (1 - 30.0 / picture.height()), 4);
    EXPECT_NEAR(scaleIntensityAt(1), 0, 6);
    EXPECT_EQ(model.columnCurve[1], ColumnCurve());
}

TEST_F(ColourWindows, ASigmoidWaitsForASecondPointOutOfLineWithTheFirst)
{
    choose("mnuColoursRed");
    click("frmRed.Option3");
    clickAt("frmRed.Picture1", {30, 90});
    // This point is level with the first and gives no curve. The first one goes on waiting: the
    // coefficients below put half intensity at 2.11 / 4.23, about 0.5, which is midway between x =
    // 30 and x = 91.
    clickAt("frmRed.Picture1", {60, 90});
    EXPECT_EQ(curve.curveCoef, ColumnCurve().curveCoef);
    clickAt("frmRed.Picture1", {91, 31});
    EXPECT_THAT(curve.curveCoef, ElementsAre(DoubleNear(4.23, 0.01), DoubleNear(2.11, 0.01), 0, 0));

    // Clearing "Steps" puts the straight line's two coefficients into whatever kind the curve is.
    click("frmRed.Check2");
    click("frmRed.Check2");
    // The straight line's coefficients 0 and 1, read as a sigmoid, give 1 / (1 + e) everywhere,
    // and 255 times that is 68.
    EXPECT_EQ(scaleIntensityAt(0.1), 68);
    EXPECT_EQ(scaleIntensityAt(0.9), 68);
}

TEST_F(ColourWindows, TheBandCountIsStoredWhenItsBoxIsLeft)
{
    choose("mnuColoursRed");
    click("frmRed.Check2");
    EXPECT_FALSE(control("frmRed.Option1").isEnabled());
    // Two bands put the middle of the first at a quarter, and 255 / 4 is cut to 63. Text that is
    // no number stores 0 but is drawn as a single band at 127. For "4.7" the stored count is
    // rounded to 5, while 31 is the first of four bands.
    const std::tuple<const char*, int, int> cases[] = {{"2.5", 2, 63}, {"4.7", 5, 31}, {"x", 0, 127}};
    for (const auto& [text, stored, firstBand] : cases) {
        type("frmRed.Text1", text);
        press("frmRed", Qt::Key_Tab);
        EXPECT_EQ(curve.curveSteps, stored) << text;
        EXPECT_EQ(scaleIntensityAt(0.1), firstBand) << text;
    }
}

TEST_F(ColourWindows, AnEditorMadeAnewShowsItsColumnsCurve)
{
    choose("mnuColoursRed");
    clickCloseBox("frmRed");
    const ColumnCurve stepped{{10, 5}, CurveKind::sigmoid, true, true, 3};
    curve = stepped;
    choose("mnuColoursRed");
    EXPECT_TRUE(control<OptionButton>("frmRed.Option3").isChecked());
    EXPECT_EQ(textOf("frmRed.Text1"), "3");
    // Bands ignore the kind and the coefficients: the first of three, reversed, is 255 * (1 -
    // 1/6), cut to 212.
    EXPECT_EQ(scaleIntensityAt(0.1), 212);
    EXPECT_EQ(curve, stepped);
}

TEST_F(ColourWindows, ColoursReachTheModelOnlyWhenApplied)
{
    doubleClick("frmMain.picMain");
    dialogs.answerColour(rgb(90, 2, 3));
    click("frmColourRanges.cmdCol1Max");
    // The second dialog is cancelled, which must leave the colour chosen in the first.
    dialogs.cancel();
    click("frmColourRanges.cmdCol1Max");
    click("frmColourRanges.optMixMin");
    click("frmColourRanges.cmdCancel");
    EXPECT_EQ(model.mix, ColourMix());

    // The status box's button brings the window back as it was left.
    click("frmStatus.Command4");
    click("frmColourRanges.cmdOK");
    EXPECT_EQ(model.mix.colourEnds[0].high, rgb(90, 2, 3));
    EXPECT_EQ(model.mix.mixMode, MixMode::minimum);
    // The hidden editor's scale is repainted too, although applying the colours must not show its
    // window.
    EXPECT_NEAR(scaleIntensityAt(1), 90, 1);
    EXPECT_THAT(feedback.statuses,
                testing::IsSupersetOf({"Drawing example screen", "Updating Colour Scales"}));
    EXPECT_FALSE(isShown("frmColourRanges") || isShown("frmRed"));
}

TEST_F(ColourWindows, EachButtonAndOptionSetsItsPartOfTheMix)
{
    choose("mnuColoursSet");
    ColourMix expected;
    const auto check = [&](const std::string& name) {
        click("frmColourRanges." + name);
        click("frmColourRanges.cmdApply");
        EXPECT_EQ(model.mix, expected) << name;
    };
    for (std::size_t column = 0; column < columnCount; ++column) {
        const std::string stem = "cmdCol" + std::to_string(column + 1);
        // The assignment inside the call gives the dialog's answer and the expected mix the same
        // colour.
        dialogs.answerColour(expected.colourEnds[column].low = rgb(1, 2, 3));
        check(stem + "Min");
        dialogs.answerColour(expected.colourEnds[column].high = rgb(4, 5, 6));
        check(stem + "Max");
        // The default button resets both ends of its column, undoing the two choices just applied.
        expected.colourEnds[column] = defaultColourEnds[column];
        check(stem + "Def");
    }
    for (const auto& [name, mode] : {std::pair{"optMixAve", MixMode::average},
                                     {"optMixMax", MixMode::maximum},
                                     {"optMixOr", MixMode::logicalOr}}) {
        expected.mixMode = mode;
        check(name);
    }
}

TEST_F(ColourWindows, AMixModeThatCannotBeChosenIsKept)
{
    model.mix.mixMode = MixMode::hsv;
    choose("mnuColoursSet");
    click("frmColourRanges.optMixAve");
    // No option stands for this mode, so undo has to bring back the stored value itself and not
    // merely a button's state.
    click("frmColourRanges.cmdUndo");
    click("frmColourRanges.cmdApply");
    EXPECT_EQ(model.mix.mixMode, MixMode::hsv);
}

} // namespace
} // namespace bandscope
