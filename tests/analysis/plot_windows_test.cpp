/*
 * Drives the cube and triangle windows as a user would, with keys, menus and buttons, and checks
 * pictures, slider values, messages and files. Answers to dialogs are queued before the action
 * that asks for them, and pictures are compared with ones taken earlier in the same test.
 */
#include "platform/picture.h"
#include "support/window_test.h"

#include <QSlider>

namespace bandscope {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlotWindows : public WindowTest {
protected:
    static QImage cube() { return pictureIn("frmPlotter.Picture1"); }
};

TEST_F(PlotWindows, TheCubeTurnsBySlidersAndKeys)
{
    choose("mnu3D");
    EXPECT_THAT(layoutFaults(window("frmPlotter")), IsEmpty());
    const QImage atStart = cube();
    press("frmPlotter.Slider2", Qt::Key_Right);
    EXPECT_EQ(control<QSlider>("frmPlotter.Slider2").value(), 35);
    EXPECT_NE(cube(), atStart);

    auto& azimuth = control<QSlider>("frmPlotter.Slider1");
    // A key turns the cube by 2 degrees. A step past one end lands on the other end and not at the
    // equivalent angle: -179 less 2 gives 180, not 179. The keys must work wherever the focus is.
    const std::tuple<int, Qt::Key, int> cases[] = {
        {-179, Qt::Key_Q, 180}, {-178, Qt::Key_Q, -180}, {179, Qt::Key_W, -180}, {178, Qt::Key_W, 180}};
    for (const char* const focus : {"frmPlotter.Picture1", "frmPlotter.Slider2"}) {
        for (const auto& [before, key, after] : cases) {
            azimuth.setValue(before);
            press(focus, key);
            EXPECT_EQ(azimuth.value(), after);
        }
    }
}

TEST_F(PlotWindows, AMetafileStaysUnderTheFullViewsUntilTheQuickView)
{
    choose("mnu3D");
    const QImage quick = cube();
    doubleClick("frmPlotter.Picture1");
    const QImage full = cube();
    EXPECT_NE(full, quick);

    choose("frmPlotter.mnusortHueset");
    EXPECT_THAT(feedback.statuses, ElementsAre("Sorting Data", "Plotting 3D Bandscope diagram", "Ready",
                                               "Plotting graph", "Ready"));
    choose("frmPlotter.mnuDepthScale");
    // The same view would equal the earlier one if the metafile had not stayed beneath it.
    EXPECT_NE(cube(), full);
    dialogs.answerFile(folder / "cube");
    choose("frmPlotter.mnuSave");
    EXPECT_EQ(QImage(toQt(pathText(folder / "cube.bmp"))), cube());

    press("frmPlotter.Picture1", Qt::Key_A);
    // The angles are unchanged, so a picture equal to the first one shows that the metafile is
    // gone.
    EXPECT_EQ(cube(), quick);
}

TEST_F(PlotWindows, TheCubeIsPrintedOnlyAtASizeThatFits)
{
    choose("mnu3D");
    const Path pdf = folder / "cube.pdf";
    dialogs.answerPrinter(pdf);
    // Cancels the question for the size, which comes after the choice of printer. No file may be
    // left behind.
    dialogs.cancel();
    choose("frmPlotter.mnuPrint");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Problem with Printer"));
    EXPECT_THAT(folder.fileNames(), IsEmpty());

    dialogs.answerPrinter(pdf);
    // The question is repeated until a size fits: 0.5 is too small, 20.3 too large, and 20.2 is
    // just allowed.
    for (const char* const size : {"0.5", "20.3", "20.2"})
        dialogs.answerInput(size);
    choose("frmPlotter.mnuPrint");
    EXPECT_THAT(dialogs.asked, Contains("Size of plot (Max 20.2cm) [6]"));
    EXPECT_THAT(outputOf("pdftotext " + pathText(pdf) + " -"), HasSubstr("Bandscope Outputs"));
}

TEST_F(PlotWindows, TheTriangleIsPlottedInTheChosenColours)
{
    choose("mnuTriangle");
    EXPECT_THAT(layoutFaults(window("frmTriangle")), IsEmpty());
    auto& picture = control<Picture>("frmTriangle.picOut");
    std::vector<QImage> pictures{picture.image().copy()};
    for (const std::string option : {"OptDepth", "optHueset", "optBlack"}) {
        click("frmTriangle." + option);
        press("frmTriangle.txtMin", Qt::Key_Return);
        // Compared with every earlier picture, including the one before the first plot, so each
        // option must really draw something new.
        EXPECT_THAT(pictures, testing::Not(Contains(picture.image()))) << option;
        pictures.push_back(picture.image().copy());
    }

    type("frmTriangle.txtMax", "");
    click("frmTriangle.Command1");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Please enter a number for \"Maximum Depth\"."));
    // A refused entry leaves the last plot in place.
    EXPECT_EQ(picture.image(), pictures.back());
}

} // namespace
} // namespace bandscope
