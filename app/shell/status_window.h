#pragma once

#include "platform/form.h"

namespace bandscope {

/// The one line that says what the program is doing.
class frmStatus : public Form {
public:
    frmStatus();

    /// A new task's text is painted at once; one that differs only in its numbers, soon.
    void showText(const std::string& text);
    /// At the right edge of the screen, so far above the bottom.
    void placeInCorner(int margin);

private:
    void closeRequested() override {}
    void flipStayOnTop();
    void paintText();

    bool stayOnTop = true;
    std::string latestText;
    Throttle throttle{[this] { paintText(); }};
    Label* lblStatus;
};

} // namespace bandscope
