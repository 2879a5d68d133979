#pragma once

#include "platform/form.h"
#include "support/dialog_robot.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace bandscope {

/// The whole program, started and past its splash, with the means to work it as a user does. It needs no
/// display unless QT_QPA_PLATFORM names one. Whatever a user could not do, such as clicking a control that is
/// hidden, disabled or missing, throws.
class RunningProgram {
public:
    enum class Splash { closed, leftOpen };

    explicit RunningProgram(Splash splash = Splash::closed);
    ~RunningProgram();

    static Form& window(std::string_view name);
    static bool isLoaded(std::string_view windowName);
    static bool isShown(std::string_view windowName);

    /// By window and name: "frmRed.Check2".
    template <typename Control = QWidget>
    static Control& control(std::string_view path)
    {
        return dynamic_cast<Control&>(find(path));
    }

    /// A menu entry, of the main window unless a window is named: "mnuStats", "frmPCA.mnuBlack".
    static void choose(std::string_view entry);
    /// A button, check box or option is clicked on its face, and anything else in its middle.
    static void click(std::string_view path);
    static void clickAt(std::string_view path, QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
    static void doubleClick(std::string_view path);
    /// Clicks these entries of a list, all but the first with Ctrl.
    static void select(std::string_view path, std::initializer_list<int> entries);
    /// Replaces the text of a text or combo box, which keeps the focus.
    static void type(std::string_view path, std::string_view text);
    /// On a control, or on whichever has the focus in a window.
    static void press(std::string_view path, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    static void clickCloseBox(std::string_view windowName);
    /// Of a label, a button, a text or combo box or a text area.
    static std::string textOf(std::string_view path);
    /// A copy of what a picture shows now.
    static QImage pictureIn(std::string_view path);
    static void handleEvents();

    TempFolder folder;
    DialogRobot dialogs;
    FeedbackRecorder feedback;

private:
    static QWidget& find(std::string_view path);
};

/// The visible controls whose captions are cut off, that lie on each other or that leave their parent.
std::vector<std::string> layoutFaults(QWidget& window);

} // namespace bandscope
