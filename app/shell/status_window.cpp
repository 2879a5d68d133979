#include "shell/status_window.h"

#include "colour/windows/colour_window.h"
#include "colour/windows/curve_window.h"
#include "platform/application.h"
#include "shell/artwork.h"

namespace bandscope {
namespace {

std::string withoutNumbers(std::string text)
{
    std::erase_if(text, [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; });
    return text;
}

template <typename Window>
void toggle()
{
    Window& window = form<Window>();
    if (window.isVisible())
        window.hide();
    else
        window.present();
}

} // namespace

frmStatus::frmStatus() : Form("frmStatus", programName, {5415, 540}, {.border = Border::none})
{
    QPalette paleYellow = palette();
    paleYellow.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(paleYellow);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* const Picture1 = add<QLabel>("Picture1", {120, 20, 510, 510});
    Picture1->setPixmap(programIcon().pixmap(Picture1->size(), devicePixelRatioF()));
    // It reaches up to the top, for the few texts that need a second line.
    lblStatus = add<Label>("lblStatus", {720, 20, 3255, 475}, "Initialising - Please Wait");
    lblStatus->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    lblStatus->setWordWrap(true);
    lblStatus->setTextColour(colours::red);

    onClick(add<Button>("Command1", {4080, 20, 615, 255}, "Left"), toggle<frmRed>);
    onClick(add<Button>("Command2", {4080, 260, 615, 255}, "Middle"), toggle<frmGreen>);
    onClick(add<Button>("Command3", {4680, 20, 615, 255}, "Right"), toggle<frmBlue>);
    onClick(add<Button>("Command4", {4680, 260, 615, 255}, "Colour"), toggle<frmColourRanges>);
    onClick(Picture1, &frmStatus::flipStayOnTop);
    onDoubleClick(this, &frmStatus::flipStayOnTop);
    setTopmost(stayOnTop);
}

void frmStatus::showText(const std::string& text)
{
    const bool sameTask = withoutNumbers(text) == withoutNumbers(latestText);
    latestText = text;
    if (sameTask)
        throttle.paintSoon();
    else
        throttle.paintNow();
}

void frmStatus::placeInCorner(int margin)
{
    moveTo(screenSize().width - windowSize().width, screenSize().height - windowSize().height - margin);
}

void frmStatus::flipStayOnTop()
{
    stayOnTop = !stayOnTop;
    setTopmost(stayOnTop);
}

void frmStatus::paintText()
{
    lblStatus->setCaption(latestText);
    lblStatus->repaint();
}

} // namespace bandscope
