#include "shell/splash_window.h"

#include "platform/application.h"
#include "shell/artwork.h"

namespace bandscope {
namespace {

struct Lettering {
    const char* name;
    const char* caption;
    int pixelSize;
    Place place;
};

constexpr Lettering letterings[] = {
    {"lblProductName", "Bandscope", 43, {1800, 1800, 3840, 765}},
    {"lblPlatform", "Win 9x and NT 3.x", 21, {2340, 2520, 2730, 360}},
    {"lblVersion", "Version 2.01", 16, {2985, 2880, 1410, 285}},
};

/// The keys that type nothing lie above those that do, except for these.
bool producesCharacter(int key)
{
    return key <= Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backspace || key == Qt::Key_Return ||
           key == Qt::Key_Enter;
}

} // namespace

frmSplash::frmSplash()
    : Form("frmSplash", programName, {7380, 4245}, {.border = Border::none, .centred = true})
{
    auto* const Frame1 = add<QFrame>("Frame1", {120, 45, 7140, 4155});
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    for (const auto& [name, caption, pixelSize, place] : letterings) {
        auto* const label = addTo<Label>(Frame1, name, place, caption, Qt::AlignHCenter);
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        font.setBold(true);
        label->setFont(font);
        setPlace(*label, place);
    }
    auto* const imgLogo = addTo<QLabel>(Frame1, "imgLogo", {1800, 960, 3735, 2625});
    imgLogo->setPixmap(splashLogo(imgLogo->size(), devicePixelRatioF()));
    imgLogo->lower();

    onClick(Frame1, &Form::unload);
    onKeyDown(this, &frmSplash::Form_KeyDown);
    setTopmost(true);
}

void frmSplash::Form_KeyDown(int key)
{
    if (producesCharacter(key))
        unload();
}

} // namespace bandscope
