#include "platform/picture.h"
#include "platform/printer.h"
#include "support/window_test.h"

#include <QAbstractEventDispatcher>
#include <QTest>

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct frmTrial : Form {
    frmTrial() : Form("frmTrial", "Trial", {3000, 3000})
    {
        add<TextBox>("txtFirst", {0, 0, 1500, 300}, "12");
        add<TextBox>("txtSecond", {0, 400, 1500, 300}, "345");
        auto* const cmdOK = add<Button>("cmdOK", {0, 800, 1500, 300}, "OK");
        onClick(cmdOK, [this] { action(); });
        setDefaultButton(cmdOK);
    }

    std::function<void()> action;
};

class Platform : public WindowTest {
protected:
    Platform() { form<frmTrial>().present(); }

    static void pressOk(std::function<void()> action)
    {
        form<frmTrial>().action = std::move(action);
        press("frmTrial.txtFirst", Qt::Key_Return);
    }

    /// Enough for an event to bring on another, and that one a third.
    static void yieldOften(Input input)
    {
        for (int round = 0; round < 5; ++round) {
            // Off screen, Qt looks for input only once it has been woken.
            QAbstractEventDispatcher::instance()->wakeUp();
            yieldToEvents(input);
        }
    }

    void print(const std::function<void(Surface&)>& draw)
    {
        dialogs.answerPrinter(folder / "out.pdf");
        pressOk([&] { printPages(Orientation::landscape, draw); });
    }
};

TEST_F(Platform, WhatAHandlerThrowsIsShownAndTheWindowIsReadyAgain)
{
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[] { throw Refusal("<b>No</b>"); }, {"<b>No</b>"}},
        {[] { throw std::bad_alloc(); }, {"There is not enough memory for this."}},
        {[] { throw Cancelled(); }, {}},
    };
    for (const auto& failure : cases) {
        pressOk([&] {
            const BusyPointer busy(form<frmTrial>());
            setStatus("Working");
            failure.first();
        });
        EXPECT_EQ(dialogs.takeMessages(), failure.second);
        EXPECT_EQ(textOf("frmStatus.lblStatus"), "Ready");
        EXPECT_EQ(window("frmTrial").cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(Platform, AWindowClosedDuringItsOwnHandlerOutlastsIt)
{
    const QPointer<Form> trial = &window("frmTrial");
    pressOk([&] {
        // The close is an event of its own, after which the window's destruction is due in a later yield.
        QMetaObject::invokeMethod(trial, &QWidget::close, Qt::QueuedConnection);
        yieldOften(Input::accepted);
        EXPECT_TRUE(trial && !trial->isLoaded());
    });
    EXPECT_FALSE(trial);
}

TEST_F(Platform, InputThatIsHeldWaitsForAYieldThatAcceptsIt)
{
    Form& trial = window("frmTrial");
    trial.move(400, 100);
    handleEvents();
    int moves = 0;
    trial.onMouseMove(&control("frmTrial.txtSecond"), [&](Point) { ++moves; });
    pressOk([&] {
        // Unlike a simulated click, this waits in the window system's queue as real input does.
        QCursor::setPos(control("frmTrial.txtSecond").mapToGlobal(QPoint(9, 9)));
        // What runs within a held yield cannot let input in either.
        QTimer::singleShot(0, qApp, [] { yieldToEvents(Input::accepted); });
        yieldOften(Input::held);
        EXPECT_EQ(moves, 0);
        yieldOften(Input::accepted);
        EXPECT_GT(moves, 0);
    });
}

TEST_F(Platform, TypingReplacesTheTextOfABoxThatWasJustClicked)
{
    press("frmTrial.txtFirst", Qt::Key_End);
    click("frmTrial.txtSecond");
    QTest::keyClicks(&control("frmTrial.txtSecond"), "6");
    EXPECT_EQ(textOf("frmTrial.txtSecond"), "6");
    click("frmTrial.txtSecond");
    QTest::keyClicks(&control("frmTrial.txtSecond"), "7");
    EXPECT_EQ(textOf("frmTrial.txtSecond"), "67");
}

TEST_F(Platform, AFilledBoxCoversBothItsEdgesAtAnyPixelRatio)
{
    for (const int ratio : {1, 2}) {
        ImageSurface surface;
        surface.resize({10, 10}, ratio, colours::white);
        surface.fillBox({4, 5, 2, 5}, colours::red);
        surface.fillBox({-1e300, std::nan(""), -5, 1e300}, colours::blue);
        QRect painted;
        for (int y = 0; y < 10 * ratio; ++y) {
            for (int x = 0; x < 10 * ratio; ++x) {
                if (toColour(surface.image().pixelColor(x, y)) != colours::white)
                    painted |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(painted, QRect(2 * ratio, 5 * ratio, 3 * ratio, ratio));
    }
}

TEST_F(Platform, ACircleSmallerThanAPixelKeepsItsColour)
{
    ImageSurface surface({10, 10}, colours::white);
    surface.circle({4.3, 5.2}, 0.2, colours::red);
    EXPECT_EQ(toColour(surface.image().pixelColor(4, 5)), colours::red);
}

TEST_F(Platform, APrintThatFailsLeavesTheEarlierFileAndTheNextOneWorks)
{
    const auto drawTwoPages = [](Surface& paper) {
        paper.newPage();
        paper.text({300, 300}, "Second page");
    };
    print(drawTwoPages);
    const std::string pdf = pathText(folder / "out.pdf");
    EXPECT_THAT(outputOf("pdftotext -f 2 " + pdf + " -"), HasSubstr("Second page"));
    const std::string good = readFile(pdf);

    print([](Surface&) { throw std::runtime_error("half drawn"); });
    {
        const FullDisk full(good.size() / 2);
        print(drawTwoPages);
    }
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Problem with Printer", "Problem with Printer"));
    EXPECT_EQ(dialogs.lastIcon, Icon::exclamation);
    EXPECT_EQ(readFile(pdf), good);
    EXPECT_THAT(folder.fileNames(), ElementsAre("out.pdf"));

    print([](Surface& paper) { paper.text({300, 300}, "Room again"); });
    EXPECT_THAT(outputOf("pdftotext " + pdf + " -"), HasSubstr("Room again"));
}

} // namespace
} // namespace bandscope
