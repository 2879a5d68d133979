/*
 * Smoothing and resampling are run from their windows on the data present at the start and on a
 * small extra track. The tests watch how often an operation takes effect and when it can be
 * undone.
 */
#include "data_window_test.h"

namespace bandscope {
namespace {

using namespace testing;

using PreparationWindows = DataWindowTest;

TEST_F(PreparationWindows, RevertUndoesTheLastSmoothingUntilItsDataAreReplaced)
{
    choose("mnuSmooth");
    EXPECT_THAT(layoutFaults(window("frmSmooth")), IsEmpty());
    click("frmSmooth.cmdOK");
    const Table once = model.plot.plotData;
    click("frmSmooth.cmdOK");
    EXPECT_NE(model.plot.plotData, once);
    EXPECT_TRUE(control("frmSmooth.txtOrder").hasFocus());
    click("frmSmooth.cmdRevert");
    // Smoothing twice and reverting once leads back to the first result, not to the data before
    // it.
    EXPECT_EQ(model.plot.plotData, once);
    EXPECT_FALSE(control("frmSmooth.cmdRevert").isEnabled());

    click("frmSmooth.cmdOK");
    dialogs.answerFile(folder.write("core.txt", "1 2"));
    choose("mnuFileOpenExtra");
    EXPECT_FALSE(control("frmSmooth.cmdRevert").isEnabled());
}

TEST_F(PreparationWindows, ResamplesBothSetsOnceHoweverOftenOkIsClicked)
{
    dialogs.answerFile(folder.write("core.txt", "10 1 12 3 30 5"));
    choose("mnuFileOpenExtra");
    choose("mnuResample");
    EXPECT_THAT(layoutFaults(window("frmResample")), IsEmpty());
    click("frmResample.chkExtra");
    type("frmResample.txtInterval", "10");
    feedback.duringYield = [&](Input input) {
        if (input == Input::accepted) {
            feedback.duringYield = nullptr;
            click("frmResample.cmdOK");
        }
    };
    click("frmResample.cmdOK");
    // One message per set of data shows that the second click, made while the first was still at
    // work, started nothing.
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre("Resampled 1000 to 101 lines.", "Resampled 3 to 1 lines."));
    // Depths 10 and 12 share a bin, which gives the means 11 and 2.
    EXPECT_EQ(model.extra.extraData, Table({{11, 2}}));
    EXPECT_EQ(caption(), "Bandscope (Resampled)");
    EXPECT_FALSE(isShown("frmResample"));

    const Model before = model;
    choose("mnuResample");
    type("frmResample.txtInterval", "none");
    click("frmResample.cmdOK");
    EXPECT_TRUE(model == before && !isShown("frmResample"));
}

} // namespace
} // namespace bandscope
