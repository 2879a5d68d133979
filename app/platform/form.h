#pragma once

#include "platform/controls.h"
#include "platform/events.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace bandscope {

class Form;

/// The reaction to an event: a member function of the window, or anything else that can be called.
template <typename... Arguments>
class Handler {
public:
    Handler() = default;

    template <typename Window>
    Handler(void (Window::*member)(Arguments...))
        : call_(
              [member](Form& form, Arguments... values) { (static_cast<Window&>(form).*member)(values...); })
    {
    }

    /// For a command that is written apart from the window, but needs it.
    Handler(void (*function)(Form&, Arguments...)) : call_(function) {}

    template <std::invocable<Arguments...> Function>
    Handler(Function function) : call_([function](Form&, Arguments... values) { function(values...); })
    {
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Form& form, Arguments... values) const { call_(form, values...); }

private:
    std::function<void(Form&, Arguments...)> call_;
};

/// A command, a submenu when it has items, or a separator when it has no name.
struct MenuItem {
    const char* name = nullptr;
    const char* caption = nullptr;
    Handler<> handler;
    const char* shortcut = nullptr;
    std::vector<MenuItem> items;
};

inline const MenuItem separator;

inline MenuItem submenu(const char* name, const char* caption, std::vector<MenuItem> items)
{
    return {name, caption, {}, nullptr, std::move(items)};
}

enum class Border { none, fixed, sizable };

struct FormStyle {
    Border border = Border::fixed;
    bool closeBox = true;
    bool minimiseButton = false;
    bool maximiseButton = false;
    /// One that is not gets the narrow frame of a tool window.
    bool inTaskBar = false;
    bool centred = false;
};

/// A top-level window, of which there is at most one of each class: see form().
///
/// Every handler that is attached here runs through runHandler, and none runs once the window is unloaded.
/// An unloaded window is not destroyed while any handler is running, so one may safely outlast its window.
class Form : public QWidget {
public:
    ~Form() override;

    /// Shows the window in front of the others, with the keyboard focus.
    void present();
    /// Closes the window for good. The next use makes a new one.
    void unload();
    bool isLoaded() const;

    /// Brings the controls that show the model up to date. It is called after every handler of any window,
    /// so it should do little when nothing has changed.
    virtual void followModel() {}

    /// The entry of a menu of this window.
    QAction& menuItem(const char* name) const;
    /// Makes an entry one with a check mark, which a click turns over before its handler runs.
    void setMenuCheck(const char* name, bool checked);

    /// Makes a control from its constructor's arguments after the parent.
    template <typename Control, typename... Arguments>
    Control* add(std::string_view name, Place place, Arguments&&... arguments)
    {
        return addTo<Control>(inside_, name, place, std::forward<Arguments>(arguments)...);
    }

    template <typename Control, typename... Arguments>
    static Control* addTo(QWidget* parent, std::string_view name, Place place, Arguments&&... arguments)
    {
        auto* const control = new Control(parent, std::forward<Arguments>(arguments)...);
        control->setObjectName(toQt(name));
        setPlace(*control, place);
        return control;
    }

    /// A check box is clicked whenever it changes, an option whenever it becomes selected and a list whenever
    /// its selection changes to some entry: by the user or by the program.
    void onClick(QWidget* control, Handler<> handler);
    /// For work that lets clicks in before it ends: meanwhile, those of any such button of this window are
    /// ignored.
    void onExclusiveClick(Button* button, Handler<> handler);
    void onDoubleClick(QWidget* control, Handler<> handler);
    /// With the position in the control's pixels. Any button counts.
    void onMouseDown(QWidget* control, Handler<Point> handler);
    void onMouseMove(QWidget* control, Handler<Point> handler);
    void onGotFocus(QWidget* control, Handler<> handler);
    void onLostFocus(QWidget* control, Handler<> handler);
    /// With the Qt::Key, before the control reacts to it.
    void onKeyDown(QWidget* control, Handler<int> handler);

    /// For any other signal.
    template <typename Sender, typename Signal>
    void on(Sender* sender, Signal signal, Handler<> handler)
    {
        connect(sender, signal, this, [this, handler] { dispatch(this, handler); });
    }

protected:
    /// The size is that of the inside, below any menu bar.
    Form(const char* name, std::string_view caption, Twips size, FormStyle style = {});

    /// The close box was clicked. It unloads the window, or hides one that is meant to have no such box.
    virtual void closeRequested();

    /// Also when the window is first shown or is restored, but not while it is minimised.
    void onResize(Handler<> handler) { resizeHandler_ = std::move(handler); }
    /// Esc going down or up, whichever control has the focus.
    void onEscape(Handler<> handler);

    /// What Enter and Esc press.
    void setDefaultButton(Button* button);
    void setCancelButton(Button* button) { cancelButton_ = button; }

    void addMenuBar(const std::vector<MenuItem>& menus);
    /// The right and the middle button open it, centred on the pointer.
    void addPopUpMenu(QWidget* control, const char* name, const std::vector<MenuItem>& items);

    /// With the menu bar, but without the frame that the desktop adds.
    Twips windowSize() const { return toTwips(size()); }
    Twips insideSize() const;
    void setInsideSize(Twips size);
    /// From the top left corner of the screen, and no further than keeps the window on it.
    void moveTo(int left, int top);
    void centreOnScreen();
    /// The part of the screen that windows may cover.
    Twips screenSize() const;
    void setTopmost(bool topmost);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Static, since events go on arriving while a window is being destroyed.
    template <typename... Arguments>
    static void dispatch(Form* form, const Handler<Arguments...>& handler, Arguments... values)
    {
        if (isLoaded(form))
            runHandler([&] { handler(*form, values...); });
    }

    static bool isLoaded(const Form* form);
    void onEvent(QWidget* control, std::function<bool(QEvent&)> matches, Handler<> handler);
    void onMouseEvent(QWidget* control, std::vector<QEvent::Type> types, Handler<Point> handler);
    void fillMenu(QWidget& menu, const std::vector<MenuItem>& items);

    FormStyle style_;
    QWidget* inside_;
    QWidget* menuBar_ = nullptr;
    Handler<> resizeHandler_;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    bool exclusiveClickIsRunning_ = false;
};

/// Oldest first.
const std::vector<Form*>& loadedForms();
Form& adoptForm(std::unique_ptr<Form> form);

template <std::derived_from<Form> Window>
Window* existingForm()
{
    for (Form* const form : loadedForms()) {
        if (auto* const window = dynamic_cast<Window*>(form))
            return window;
    }
    return nullptr;
}

/// The one window of a class. It is created, hidden, when it does not exist.
template <std::derived_from<Form> Window>
Window& form()
{
    if (Window* const window = existingForm<Window>())
        return *window;
    return static_cast<Window&>(adoptForm(std::make_unique<Window>()));
}

/// Destroys the unloaded windows, unless a handler is running. The event loop does this by itself.
void destroyUnloadedForms();

/// Runs the start-up as the first handler, and then the event loop until no window is left.
int runForms(void (*startUp)());

} // namespace bandscope
