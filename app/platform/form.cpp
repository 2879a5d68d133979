/*
 * Keeps the program's windows and leads their events into runHandler. A window enters the loaded
 * list in its constructor and the owned list in adoptForm. Unloading takes it out of the loaded
 * list only; a later pass, made when no handler is running, destroys it. Handlers attached to
 * controls go through dispatch, which looks for the window in the loaded list before it calls
 * them. After an outermost handler the loaded windows follow the model, and an unloaded one brings
 * on the destroying pass.
 */
#include "platform/form.h"

#include "base/scope.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace bandscope {
namespace {

constexpr int menuBarHeight = 24;

/// A window is loaded from the start of its constructor, and owned from the end of it.
/// Neither list is ever destroyed: Qt calls exit when the display is lost, and no window can be closed then.
auto& loaded = *new std::vector<Form*>;
auto& owned = *new std::vector<std::unique_ptr<Form>>;
// Set by runForms alone, so that destroying the last window asks Qt to exit only when that
// function runs the loop.
bool exitWhenNoneIsLeft = false;

void afterHandler()
{
    bool anyUnloaded = false;
    // By index, since a window may create another.
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i]->isLoaded())
            owned[i]->followModel();
        else
            anyUnloaded = true;
    }
    // Not at once: Qt may still be delivering an event to the window.
    if (anyUnloaded)
        QTimer::singleShot(0, qApp, destroyUnloadedForms);
}

// The default style gives a Qt::Tool window with a title, a system menu and a close box. Asking
// for a maximise button without a task bar entry turns Tool into Dialog.
Qt::WindowFlags flagsOf(const FormStyle& style)
{
    Qt::WindowFlags flags = style.inTaskBar ? Qt::Window : Qt::Tool;
    if (style.border == Border::none)
        return flags | Qt::FramelessWindowHint;
    // A desktop gives a tool window no buttons but the close box.
    if (style.maximiseButton && !style.inTaskBar)
        flags = Qt::Dialog;
    // CustomizeWindowHint switches off the hints that Qt would add by itself, so the buttons are
    // just those set below.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowSystemMenuHint, style.closeBox);
    flags.setFlag(Qt::WindowCloseButtonHint, style.closeBox);
    flags.setFlag(Qt::WindowMinimizeButtonHint, style.minimiseButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, style.maximiseButton);
    return flags;
}

/// Opening a menu takes the focus from a control only in passing.
bool isFocusChange(const QEvent& event, QEvent::Type type)
{
    if (event.type() != type)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

} // namespace

// This is the live list: making or unloading a window while walking through it changes it under
// the walker.
const std::vector<Form*>& loadedForms()
{
    return loaded;
}

Form& adoptForm(std::unique_ptr<Form> form)
{
    setAfterHandler(afterHandler);
    return *owned.emplace_back(std::move(form));
}

void destroyUnloadedForms()
{
    // The timer may fire while a handler is yielding. Nothing is lost then, since afterHandler
    // sets another timer when that handler ends.
    if (handlerIsRunning())
        return;
    // Destroying one window may give another the focus and so run its handlers.
    std::vector<std::unique_ptr<Form>> unloaded;
    for (std::unique_ptr<Form>& form : owned) {
        if (!form->isLoaded())
            unloaded.push_back(std::move(form));
    }
    // The moved pointers left nulls behind. They must go before any window is destroyed, because a
    // handler run by the destruction walks through owned and dereferences each entry.
    std::erase(owned, nullptr);
    unloaded.clear();
    // A window that is merely hidden is still owned and keeps the program running.
    if (owned.empty() && exitWhenNoneIsLeft)
        QCoreApplication::exit(0);
}

int runForms(void (*startUp)())
{
    exitWhenNoneIsLeft = true;
    QTimer::singleShot(0, qApp, [startUp] { runHandler(startUp); });
    const int status = QApplication::exec();
    // Emptied first, so that dispatch finds no window loaded and runs no handler while the windows
    // are destroyed.
    loaded.clear();
    owned.clear();
    return status;
}

Form::Form(const char* name, std::string_view caption, Twips size, FormStyle style)
    : QWidget(nullptr, flagsOf(style)), style_(style), inside_(new QWidget(this))
{
    setObjectName(name);
    setWindowTitle(toQt(caption));
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setInsideSize(size);
    // Centring reads the window's size, so it has to follow setInsideSize.
    if (style.centred)
        centreOnScreen();
    loaded.push_back(this);
}

// After unload there is nothing left to erase. It matters when a derived constructor throws, since
// the window is already in the list by then.
Form::~Form()
{
    std::erase(loaded, this);
}

void Form::present()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::unload()
{
    // Off the list before it is hidden, so that the events that hiding causes, such as a loss of
    // focus, run no handler of this window.
    std::erase(loaded, this);
    hide();
}

bool Form::isLoaded() const
{
    return isLoaded(this);
}

// Only compares addresses and never follows the pointer, so it may be asked about a window that is
// already being destroyed.
bool Form::isLoaded(const Form* form)
{
    return std::ranges::find(loaded, form) != loaded.end();
}

void Form::closeRequested()
{
    if (style_.closeBox)
        unload();
    else
        hide();
}

void Form::closeEvent(QCloseEvent* event)
{
    // Qt must not close the window itself; closeRequested decides between unloading and hiding,
    // and a derived window may override it.
    event->ignore();
    dispatch(this, Handler<>(&Form::closeRequested));
}

// Events

void Form::onEvent(QWidget* control, std::function<bool(QEvent&)> matches, Handler<> handler)
{
    // The filter sees the event before the control does, and returning false lets the control
    // handle it afterwards.
    watchEvents(control, this, [=, this](QObject&, QEvent& event) {
        if (matches(event))
            dispatch(this, handler);
        return false;
    });
}

void Form::onMouseEvent(QWidget* control, std::vector<QEvent::Type> types, Handler<Point> handler)
{
    watchEvents(control, this, [=, this](QObject&, QEvent& event) {
        if (std::ranges::find(types, event.type()) == types.end())
            return false;
        const QPointF position = static_cast<QMouseEvent&>(event).position();
        dispatch(this, handler, Point{position.x(), position.y()});
        // The control itself never gets these events, unlike those that go through onEvent.
        return true;
    });
}

// The way to notice a click depends on the kind of control. Option buttons and check boxes are
// tested before the general button, so that they report toggled, which a change by the program
// also sets off, rather than clicked.
void Form::onClick(QWidget* control, Handler<> handler)
{
    if (auto* const option = dynamic_cast<OptionButton*>(control)) {
        connect(option, &OptionButton::toggled, this, [this, handler](bool selected) {
            if (selected)
                dispatch(this, handler);
        });
    } else if (auto* const check = dynamic_cast<CheckBox*>(control)) {
        on(check, &CheckBox::toggled, handler);
    } else if (auto* const button = dynamic_cast<QAbstractButton*>(control)) {
        on(button, &QAbstractButton::clicked, handler);
    } else if (auto* const list = dynamic_cast<ListBox*>(control)) {
        connect(list, &ListBox::itemSelectionChanged, this, [this, list, handler] {
            // The window is checked first, so that the list is not asked for its selection once
            // the window is unloaded. A selection that became empty is no click.
            if (isLoaded(this) && list->selectedIndex())
                dispatch(this, handler);
        });
    } else {
        watchEvents(control, this, [this, control, handler](QObject&, QEvent& event) {
            if (event.type() == QEvent::MouseButtonRelease) {
                // Clicks on a child that ignores them arrive here too.
                const QPoint position = static_cast<QMouseEvent&>(event).position().toPoint();
                if (control->rect().contains(position) && !control->childAt(position))
                    dispatch(this, handler);
            }
            // Presses are kept from the control. The handler waits for the release, which counts
            // only inside the control, so dragging the pointer off before letting go cancels the
            // click.
            return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
        });
    }
}

// The flag belongs to the window, so one running button blocks all those attached this way. It is
// restored when the handler ends, even by an exception.
void Form::onExclusiveClick(Button* button, Handler<> handler)
{
    onClick(button, [this, handler] {
        if (exclusiveClickIsRunning_)
            return;
        const auto running = scopedValue(exclusiveClickIsRunning_, true);
        handler(*this);
    });
}

void Form::onDoubleClick(QWidget* control, Handler<> handler)
{
    const auto isDoubleClick = [](QEvent& event) {
        return event.type() == QEvent::MouseButtonDblClick &&
               static_cast<QMouseEvent&>(event).button() == Qt::LeftButton;
    };
    onEvent(control, isDoubleClick, std::move(handler));
}

void Form::onMouseDown(QWidget* control, Handler<Point> handler)
{
    // Qt reports the second press of a double click as MouseButtonDblClick and not as a press, so
    // without that type it would be missed.
    onMouseEvent(control, {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}, std::move(handler));
}

void Form::onMouseMove(QWidget* control, Handler<Point> handler)
{
    // Without tracking, Qt reports moves only while a button is held down.
    control->setMouseTracking(true);
    onMouseEvent(control, {QEvent::MouseMove}, std::move(handler));
}

void Form::onGotFocus(QWidget* control, Handler<> handler)
{
    onEvent(
        control, [](QEvent& event) { return isFocusChange(event, QEvent::FocusIn); }, std::move(handler));
}

void Form::onLostFocus(QWidget* control, Handler<> handler)
{
    onEvent(
        control, [](QEvent& event) { return isFocusChange(event, QEvent::FocusOut); }, std::move(handler));
}

void Form::onKeyDown(QWidget* control, Handler<int> handler)
{
    // A control gets key events only when it has the focus, and some kinds do not accept it by
    // default.
    control->setFocusPolicy(Qt::StrongFocus);
    watchEvents(control, this, [this, handler](QObject&, QEvent& event) {
        if (event.type() == QEvent::KeyPress)
            dispatch(this, handler, static_cast<QKeyEvent&>(event).key());
        return false;
    });
}

void Form::onEscape(Handler<> handler)
{
    // No control keeps Esc for itself, so it always comes up to the window.
    const auto isEscape = [](QEvent& event) {
        return (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) &&
               static_cast<QKeyEvent&>(event).key() == Qt::Key_Escape;
    };
    onEvent(this, isEscape, std::move(handler));
}

void Form::setDefaultButton(Button* button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    button->setDefault(true);
}

// Enter presses the focused button if there is one, otherwise the default button; Esc presses the
// cancel button. With no button to press, the key goes on to QWidget.
void Form::keyPressEvent(QKeyEvent* event)
{
    Button* button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* const focused = dynamic_cast<Button*>(focusWidget());
        button = focused ? focused : defaultButton_;
        // As a click does, so that the control which is left hands in its entry first.
        if (button && button->isEnabled())
            button->setFocus(Qt::MouseFocusReason);
    } else if (event->key() == Qt::Key_Escape) {
        button = cancelButton_;
    }
    if (button)
        button->click();
    else
        QWidget::keyPressEvent(event);
}

// Menus

void Form::fillMenu(QWidget& menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        if (item.items.empty()) {
            action = new QAction(item.caption, &menu);
            action->setSeparator(!item.name);
            action->setShortcut(QKeySequence(QString(item.shortcut)));
            if (item.handler)
                on(action, &QAction::triggered, item.handler);
        } else {
            auto* const inner = new QMenu(item.caption, &menu);
            inner->setObjectName(item.name);
            fillMenu(*inner, item.items);
            action = inner->menuAction();
        }
        action->setObjectName(item.name);
        menu.addAction(action);
    }
}

void Form::addMenuBar(const std::vector<MenuItem>& menus)
{
    // Read before menuBar_ is set and applied again after it, so that the window grows by the bar:
    // an inside 300 pixels high makes a window of 324.
    const Twips inside = insideSize();
    auto* const bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    fillMenu(*bar, menus);
    menuBar_ = bar;
    setInsideSize(inside);
}

void Form::addPopUpMenu(QWidget* control, const char* name, const std::vector<MenuItem>& items)
{
    auto* const menu = new QMenu(this);
    menu->setObjectName(name);
    fillMenu(*menu, items);
    watchEvents(control, this, [menu](QObject&, QEvent& event) {
        if (event.type() != QEvent::MouseButtonPress)
            return false;
        const auto& press = static_cast<QMouseEvent&>(event);
        if (press.button() != Qt::RightButton && press.button() != Qt::MiddleButton)
            return false;
        // Just below the pointer, so that letting the button go chooses nothing.
        menu->popup(press.globalPosition().toPoint() + QPoint(-menu->sizeHint().width() / 2, 1));
        return true;
    });
}

// The search covers all menus of the window, submenus and pop-up menus included, because each is a
// descendant of it. An unknown name throws std::logic_error.
QAction& Form::menuItem(const char* name) const
{
    auto* const action = findChild<QAction*>(name);
    if (!action)
        throw std::logic_error(std::string("no menu entry ") + name);
    return *action;
}

void Form::setMenuCheck(const char* name, bool checked)
{
    QAction& action = menuItem(name);
    action.setCheckable(true);
    action.setChecked(checked);
}

// Size and place

Twips Form::insideSize() const
{
    return toTwips(size() - QSize(0, menuBar_ ? menuBarHeight : 0));
}

// The size is that below the menu bar. Any border but a sizable one also fixes the window at this
// size.
void Form::setInsideSize(Twips size)
{
    const QSize pixels = toPixels(size) + QSize(0, menuBar_ ? menuBarHeight : 0);
    if (style_.border == Border::sizable)
        resize(pixels);
    else
        setFixedSize(pixels);
}

void Form::resizeEvent(QResizeEvent*)
{
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuBarHeight);
    // In a window of 400 by 324 pixels with a menu bar, the inside is 400 by 300 and starts at y =
    // 24.
    inside_->setGeometry(rect().adjusted(0, menuBar_ ? menuBarHeight : 0, 0, 0));
    if (resizeHandler_ && !isMinimized())
        dispatch(this, resizeHandler_);
}

void Form::changeEvent(QEvent* event)
{
    // Resizes are not passed on while the window is minimised, and restoring it need not change
    // its size, so the handler is called here as well.
    const bool restored = event->type() == QEvent::WindowStateChange && !isMinimized() &&
                          static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (restored && resizeHandler_)
        dispatch(this, resizeHandler_);
    QWidget::changeEvent(event);
}

Twips Form::screenSize() const
{
    return toTwips(screen()->availableSize());
}

void Form::moveTo(int left, int top)
{
    // The frame is not known until the window is shown; this is room for a common title bar.
    const int titleBar = style_.border == Border::none ? 0 : menuBarHeight;
    const QRect room = screen()->availableGeometry();
    // The upper limit is applied before the lower one, so a window larger than the screen starts
    // at the top left. In a room 1040 high, a titled window of 600 goes no lower than 1040 - 600 -
    // 24 = 416.
    const int x = std::min(toPixels(left), room.width() - width());
    const int y = std::min(toPixels(top), room.height() - height() - titleBar);
    move(room.topLeft() + QPoint(std::max(x, 0), std::max(y, 0)));
}

void Form::centreOnScreen()
{
    moveTo((screenSize().width - windowSize().width) / 2, (screenSize().height - windowSize().height) / 2);
}

void Form::setTopmost(bool topmost)
{
    // setWindowFlag would hide the window.
    overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, topmost));
    // There is no handle until the native window has been made; one that exists has to be told
    // separately.
    if (QWindow* const window = windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

} // namespace bandscope
