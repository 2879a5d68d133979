/*
 * Starts the application inside the test process and works its windows as a user would. An action
 * finds its window by name among the loaded forms, checks that the control can be reached, sends
 * the input and then drains the event queue, so the caller sees the finished effect. The
 * application object outlives each RunningProgram, whose destructor unloads the windows, so the
 * next one starts anew in the same process. Apart from that, a recursive walk over the child
 * widgets works out where captions fall and collects the layout faults.
 */
#include "support/running_program.h"

#include "platform/application.h"
#include "shell/main_window.h"

#include <QAbstractScrollArea>
#include <QStyleOption>
#include <QTest>

namespace bandscope {
namespace {

[[noreturn]] void fail(std::string_view what, std::string_view why)
{
    throw std::runtime_error(std::string(what) + " " + std::string(why));
}

/// There can be only one in the life of a process, and destroying it at the exit would race Qt's own statics.
void startApplication()
{
    // QApplication refers to argc and argv for as long as it lives, so they must outlast this
    // call.
    static int argc = 1;
    static char name[] = "bandscope";
    static char* argv[] = {name, nullptr};
    if (qApp)
        return;
    // The last argument, 0, leaves a value that is already in the environment. The platform must
    // be set before the application is built, since Qt chooses it then.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    // Out of reach of the machine's own printers.
    setenv("CUPS_SERVER", "/nonexistent", 0);
    new Application(argc, argv);
}

Form* loadedForm(std::string_view name)
{
    const auto found = std::ranges::find(loadedForms(), toQt(name), &Form::objectName);
    return found == loadedForms().end() ? nullptr : *found;
}

/// Brings the control's window to the front, as any click would.
QWidget& reached(QWidget& control, std::string_view path)
{
    // Qt counts a control as hidden or disabled when one of its parents is, so this also catches a
    // control in a disabled frame.
    if (!control.isVisible() || !control.isEnabled())
        fail(path, "is hidden or disabled");
    if (!control.isActiveWindow()) {
        control.activateWindow();
        RunningProgram::handleEvents();
        // A window manager takes its time, and without the focus no control would lose it.
        if (!QTest::qWaitForWindowActive(control.window()))
            fail(path, "does not get the focus");
    }
    return control;
}

// Works out the area that the control visibly fills, in its parent's coordinates. A label's text
// can be smaller than its geometry or run out of it, and only the second is a fault.
QRect placeOfInk(const QWidget& control)
{
    const QRect place = control.geometry();
    if (const auto* const label = dynamic_cast<const Label*>(&control)) {
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        return label->fontMetrics().boundingRect(place, static_cast<int>(label->alignment()) | wrap,
                                                 label->text());
    }
    if (dynamic_cast<const CheckBox*>(&control) || dynamic_cast<const OptionButton*>(&control)) {
        // Mark and caption stand at the left, centred vertically. With a size hint 84 wide and a
        // font 16 high, a control of 200 by 32 pixels gets an area of 80 by 16 that begins 8
        // pixels below its top.
        const QSize size(control.sizeHint().width() - 4, control.fontMetrics().height());
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, size, place);
    }
    if (const auto* const button = dynamic_cast<const Button*>(&control)) {
        // A caption wider than the button sticks out at both sides, and the union below keeps that
        // visible to the caller. The flag leaves the mnemonic's ampersand out of the width.
        const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        return place | QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, caption, place);
    }
    return place;
}

// Compares a control only with its earlier siblings, as their geometries share one coordinate
// system, and then descends into it.
void findLayoutFaults(const QWidget& parent, std::vector<std::string>& faults)
{
    // Controls are laid out in twips, so neighbours may share their edge pixels.
    constexpr QMargins slack(2, 2, 2, 2);
    std::vector<const QWidget*> earlier;
    for (const QWidget* const control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible() || control->isWindow())
            continue;
        const std::string name = control->objectName().toStdString();
        const QRect ink = placeOfInk(*control);
        // Parts without a name, or with one of Qt's internal names, are not judged themselves, but
        // their children still are.
        if (!name.starts_with("qt_") && !name.empty() && !ink.isEmpty()) {
            const bool isPicture = dynamic_cast<const Picture*>(control);
            if (!(control->geometry() + slack).contains(ink))
                faults.push_back(name + " is cut off");
            if (!isPicture && !(parent.rect() + slack).contains(ink))
                faults.push_back(name + " leaves its parent");
            for (const QWidget* const other : earlier) {
                // Both areas shrink by 2 pixels on each side, so an overlap of 4 pixels passes. If
                // one ends at pixel 99, a neighbour may begin at 96, but at 95 it is reported.
                if ((ink - slack).intersects(placeOfInk(*other) - slack))
                    faults.push_back(name + " lies on " + other->objectName().toStdString());
            }
            earlier.push_back(control);
        }
        // The contents of a scroll area may well be larger than what shows of them, so leaving the
        // parent is no fault there.
        if (!qobject_cast<const QAbstractScrollArea*>(control))
            findLayoutFaults(*control, faults);
    }
}

} // namespace

RunningProgram::RunningProgram(Splash splash)
{
    // The order matters: the robot needs an application, and it must be ready before the start can
    // bring up a dialog.
    startApplication();
    dialogs.start();
    runHandler(startBandscope);
    // The start must have set another listener by now. If the recorder were still the current one,
    // it would become its own earlier listener and pass messages to itself without end.
    feedback.stepIn();
    if (splash == Splash::closed && isLoaded("frmSplash"))
        press("frmSplash", Qt::Key_Space);
    handleEvents();
}

RunningProgram::~RunningProgram()
{
    // The action may refer to locals of a test that is over, so it must not run if unloading a
    // form yields.
    feedback.duringYield = nullptr;
    setShell(nullptr);
    setFeedback(nullptr);
    // The last form goes first. The loop ends only because unload() takes the form off the list.
    while (!loadedForms().empty())
        loadedForms().back()->unload();
    destroyUnloadedForms();
}

Form& RunningProgram::window(std::string_view name)
{
    Form* const found = loadedForm(name);
    if (!found)
        fail(name, "is not loaded");
    return *found;
}

bool RunningProgram::isLoaded(std::string_view windowName)
{
    return loadedForm(windowName);
}

bool RunningProgram::isShown(std::string_view windowName)
{
    return isLoaded(windowName) && window(windowName).isVisible();
}

QWidget& RunningProgram::find(std::string_view path)
{
    const std::size_t dot = path.find('.');
    if (dot == std::string_view::npos)
        return window(path);
    // The search goes through all levels below the window, so the containers in between are not
    // part of the path.
    auto* const found = window(path.substr(0, dot)).findChild<QWidget*>(toQt(path.substr(dot + 1)));
    if (!found)
        fail(path, "does not exist");
    return *found;
}

void RunningProgram::choose(std::string_view entry)
{
    const std::size_t dot = entry.find('.');
    Form& owner = window(dot == std::string_view::npos ? "frmMain" : entry.substr(0, dot));
    reached(owner, entry);
    // Without a dot, npos + 1 wraps to 0 and the whole entry is the name. In "frmPCA.mnuBlack" the
    // dot is at 6, so the name starts at 7.
    QAction& action = owner.menuItem(std::string(entry.substr(dot + 1)).c_str());
    // An action does not tell whether a menu above it is disabled, so the loop climbs from submenu
    // to menu.
    for (auto* menu = qobject_cast<QMenu*>(action.parent()); menu;
         menu = qobject_cast<QMenu*>(menu->parent())) {
        if (!menu->menuAction()->isEnabled())
            fail(entry, "is in a disabled menu");
    }
    // trigger() does nothing on a disabled action, so without this check a test would go on
    // unaware.
    if (!action.isEnabled())
        fail(entry, "is disabled");
    action.trigger();
    handleEvents();
}

void RunningProgram::click(std::string_view path)
{
    const QWidget& target = find(path);
    const bool hasMark = dynamic_cast<const CheckBox*>(&target) || dynamic_cast<const OptionButton*>(&target);
    // The middle of a wide check box may be empty space, where Qt ignores a click, so the click
    // goes to the mark at the left edge.
    clickAt(path, {hasMark ? 6 : target.width() / 2, target.height() / 2});
}

void RunningProgram::clickAt(std::string_view path, QPoint pixel, Qt::MouseButton button)
{
    QTest::mouseClick(&reached(find(path), path), button, {}, pixel);
    handleEvents();
}

void RunningProgram::doubleClick(std::string_view path)
{
    QTest::mouseDClick(&reached(find(path), path), Qt::LeftButton);
    handleEvents();
}

void RunningProgram::select(std::string_view path, std::initializer_list<int> entries)
{
    auto& list = control<ListBox>(path);
    reached(list, path).setFocus(Qt::MouseFocusReason);
    Qt::KeyboardModifiers modifiers;
    for (const int entry : entries) {
        if (entry >= list.count())
            fail(path, "has too few entries");
        // An entry scrolled out of view has its rectangle outside the viewport, where a click
        // would miss it.
        list.scrollToItem(list.item(entry));
        // The exchange gives no modifier the first time and Ctrl from then on. For the entries 2,
        // 5 and 7, a plain click falls on 2 and Ctrl clicks fall on 5 and 7.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, std::exchange(modifiers, Qt::ControlModifier),
                          {4, list.visualItemRect(list.item(entry)).center().y()});
    }
    handleEvents();
}

void RunningProgram::type(std::string_view path, std::string_view text)
{
    QWidget& target = reached(find(path), path);
    target.setFocus(Qt::MouseFocusReason);
    auto* const combo = dynamic_cast<ComboBox*>(&target);
    // A combo box must be editable, as its line edit is null otherwise. A control that is neither
    // a combo box nor a line edit throws std::bad_cast.
    QLineEdit& box = combo ? *combo->lineEdit() : dynamic_cast<QLineEdit&>(target);
    box.selectAll();
    box.insert(toQt(text));
    handleEvents();
}

void RunningProgram::press(std::string_view path, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = &reached(find(path), path);
    // A control gets the focus first. For a window, the key goes to whichever child has the focus,
    // or to the window itself if none has.
    if (!target->isWindow())
        target->setFocus();
    else if (target->focusWidget())
        target = target->focusWidget();
    QTest::keyClick(target, key, modifiers);
    handleEvents();
}

void RunningProgram::clickCloseBox(std::string_view windowName)
{
    // close() sends a close event as the title bar does, so the form can still refuse and stay
    // open.
    reached(window(windowName), windowName).close();
    handleEvents();
}

std::string RunningProgram::textOf(std::string_view path)
{
    const QWidget& target = find(path);
    if (const auto* const area = dynamic_cast<const TextArea*>(&target))
        return area->contents();
    if (const auto* const combo = dynamic_cast<const ComboBox*>(&target))
        return combo->contents();
    if (const auto* const button = dynamic_cast<const Button*>(&target))
        return button->caption();
    // This serves labels and text boxes. A control without such a property gives an empty string
    // rather than an error.
    return target.property("text").toString().toStdString();
}

QImage RunningProgram::pictureIn(std::string_view path)
{
    // copy() duplicates the pixels, so later drawing cannot alter a picture that a test has kept
    // for comparison.
    return control<Picture>(path).image().copy();
}

void RunningProgram::handleEvents()
{
    // A change of the active window takes a second round to reach the controls.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

std::vector<std::string> layoutFaults(QWidget& window)
{
    std::vector<std::string> faults;
    findLayoutFaults(window, faults);
    return faults;
}

} // namespace bandscope
