#include "shell/main_window.h"

#include "base/scope.h"
#include "colour/strip.h"
#include "model/example_data.h"
#include "platform/dialogs.h"
#include "sheet/windows/preview_window.h"
#include "sheet/windows/setup_window.h"
#include "shell/artwork.h"
#include "shell/main_menu.h"
#include "shell/splash_window.h"
#include "shell/status_window.h"

#include <QSessionManager>

#include <algorithm>
#include <chrono>

namespace bandscope {
namespace {

using namespace std::chrono_literals;

constexpr int windowWidth = 5175;
constexpr int leastHeight = 1500;
/// Left free below the main window and the status box.
constexpr int bottomMargin = 400;
constexpr auto splashTime = 3000ms;
/// Dragging the frame sends a stream of sizes, and only the last needs drawing.
constexpr auto resizePause = 15ms;

} // namespace

frmMain::frmMain()
    : Form("frmMain", programName, {windowWidth, 6135},
           {.border = Border::sizable, .minimiseButton = true, .inTaskBar = true})
{
    QApplication::setWindowIcon(programIcon());
    addMenuBar(mainMenus({.printPreview = &frmMain::mnuFilePrint_Click,
                          .quit = &frmMain::closeRequested,
                          .redraw = &frmMain::drawPictures,
                          .toggleStatusBox = &frmMain::mnuConStatus_Click}));
    setMenuCheck("mnuConStatus", true);
    setFixedWidth(toPixels(windowWidth));
    setMinimumHeight(toPixels(leastHeight));

    Text1 = add<TextBox>("Text1", {3840, 600, 1095, 285}, "500");
    Text2 = add<TextBox>("Text2", {3840, 1200, 1095, 285}, "20");
    Text3 = add<TextBox>("Text3", {3720, 1800, 1095, 285}, "10000");
    for (TextBox* const box : {Text1, Text2, Text3}) {
        box->setReadOnly(true);
        box->hide();
    }
    auto* const Command1 = add<Button>("Command1", {1440, 1200, 615, 375}, "Command1");
    Command1->hide();
    onClick(Command1, &frmMain::Command1_Click);

    const auto addPicture = [this](const char* name, Place place, Colour background, MainCommand command) {
        auto* const picture = add<Picture>(name, place, background);
        onDoubleClick(picture, [command] { runMainCommand(command); });
        return picture;
    };
    columnPictures = {
        addPicture("picRed", {0, 0, 1095, 6135}, colours::white, MainCommand::leftCurve),
        addPicture("picGreen", {1200, 0, 1095, 6135}, colours::white, MainCommand::middleCurve),
        addPicture("picBlue", {2400, 0, 1095, 6135}, colours::white, MainCommand::rightCurve),
    };
    picMain = addPicture("picMain", {3615, 0, 1455, 6015}, rgb(15, 0, 0), MainCommand::setColours);

    onResize(&frmMain::Form_Resize);
    onEscape([this] { keepDrawing = false; });
    resizeTimer.setSingleShot(true);
    on(&resizeTimer, &QTimer::timeout, &frmMain::redrawAfterResize);
    Timer1.setSingleShot(true);
    on(&Timer1, &QTimer::timeout, [] {
        if (auto* const splash = existingForm<frmSplash>())
            splash->unload();
    });
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& desktop) {
        if (isLoaded() && desktop.allowsInteraction() && !mayQuit())
            desktop.cancel();
    });
#endif
}

void frmMain::Form_Load()
{
    setShell(this);
    setFeedback(this);
    setDefaults();
    model.options.automaticRedraw = false;
    model.files.confirmQuit = true;
    makeExampleData(floored<int>(Text2->number()));
    followModel();

    resize(width(), toPixels(screenSize().height - bottomMargin));
    moveTo(0, 0);
    form<frmStatus>().placeInCorner(bottomMargin);
    form<frmStatus>().show();
    present();
    form<frmSplash>().present();
    Timer1.start(splashTime);
    setStatusReady();

    model.options.automaticRedraw = true;
    Command1_Click();
}

void frmMain::followModel()
{
    showMenuStates(*this);
}

void frmMain::closeRequested()
{
    if (mayQuit())
        Form_Unload();
}

bool frmMain::mayQuit() const
{
    return !model.files.confirmQuit || askYesOrNo("Really quit Bandscope?");
}

void frmMain::Form_Unload()
{
    setShell(nullptr);
    setFeedback(nullptr);
    const auto goesWithMain = [](Form* window) { return !dynamic_cast<frmSplash*>(window); };
    for (;;) {
        const auto window = std::ranges::find_if(loadedForms(), goesWithMain);
        if (window == loadedForms().end())
            break;
        (*window)->unload();
    }
}

void frmMain::Form_Resize()
{
    const int height = toPixels(insideSize()).height();
    for (Picture* const picture : {columnPictures[0], columnPictures[1], columnPictures[2], picMain})
        picture->resize(picture->width(), height);
    if (model.options.automaticRedraw)
        resizeTimer.start(resizePause);
}

void frmMain::redrawAfterResize()
{
    if (isDrawing)
        resizeTimer.start(resizePause);
    else
        Command1_Click();
}

void frmMain::Command1_Click()
{
    if (model.options.automaticRedraw)
        drawPictures();
}

void frmMain::drawPictures()
{
    redrawIsOwed = !isVisible();
    if (redrawIsOwed)
        return;
    if (!isMinimized())
        activateWindow();
    keepDrawing = true;
    setStatus("Drawing example screen");
    const BusyPointer busy(*this);
    const auto drawing = scopedValue(isDrawing, true);

    const auto cleared = [](Picture* picture) {
        picture->clear();
        return &picture->surface();
    };
    PerColumn<Surface*> bars;
    std::ranges::transform(columnPictures, bars.begin(), cleared);
    drawStrip(bars, *cleared(picMain),
              [this, own = ++redrawsBegun] { return keepDrawing && redrawsBegun == own; });
    setStatusReady();
}

void frmMain::mnuFilePrint_Click()
{
    hide();
    form<frmPrintPreview>().showPreview();
}

void frmMain::mnuConStatus_Click()
{
    form<frmStatus>().setVisible(menuItem("mnuConStatus").isChecked());
}

void frmMain::redraw()
{
    Command1_Click();
}

void frmMain::redrawPreview()
{
    if (auto* const preview = existingForm<frmPrintPreview>(); preview && preview->isVisible())
        preview->pagedraw();
}

void frmMain::setupData()
{
    form<frmPrintSetup>().setupData();
}

void frmMain::showMainWindow()
{
    present();
    if (redrawIsOwed)
        drawPictures();
}

void frmMain::showCount(CountBox box, const std::string& text)
{
    (box == CountBox::workingRows ? Text1 : box == CountBox::rawRows ? Text2 : Text3)->setContents(text);
}

void frmMain::run(MainCommand command)
{
    runMainCommand(command);
}

void frmMain::showStatus(const std::string& text)
{
    form<frmStatus>().showText(text);
}

void frmMain::showNotice(const std::string& text, Icon icon)
{
    messageBox(text, icon);
}

void frmMain::yield(Input input)
{
    handleWaitingEvents(input);
    if (!isLoaded())
        throw Cancelled();
}

void startBandscope()
{
    form<frmMain>().Form_Load();
}

} // namespace bandscope
