/*
 * Runs reactions to events under one guard that turns exceptions into message boxes, and keeps two
 * counts of nested handlers. One tells whether any handler is on the stack. The other starts from
 * zero at each yield, so that the outermost handler of an event knows that it must run the
 * after-handler action. Model revisions noted at that point let a yield skip the action when
 * nothing has changed. Throttle stands apart from this and spaces out repaints.
 */
#include "platform/events.h"

#include "base/scope.h"
#include "model/model.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace bandscope {
namespace {

int runningHandlers = 0;
/// Those begun since the latest yield. Setting a control from a handler runs that control's handler too.
int handlersOfThisEvent = 0;
bool inputIsHeld = false;
void (*afterHandler)() = nullptr;
Revisions revisionsAfterHandler;

// Cancelled shows nothing, but like a failure it resets the status; a handler that ends normally
// leaves the status as it set it.
void runAndReport(const std::function<void()>& handler)
{
    try {
        handler();
        return;
    } catch (const Cancelled&) {
    } catch (const Refusal& refusal) {
        messageBox(refusal.what(), refusal.icon());
    } catch (const std::bad_alloc&) {
        messageBox("There is not enough memory for this.", Icon::critical);
    } catch (const std::exception& failure) {
        messageBox(std::string("The command failed: ") + failure.what(), Icon::critical);
    }
    setStatusReady();
}

// The revisions are noted before the action runs, so a change that the action itself makes is
// settled at the next yield.
void settle()
{
    revisionsAfterHandler = model.revisions;
    if (afterHandler)
        runAndReport(afterHandler);
}

class Watcher : public QObject {
public:
    Watcher(QObject* owner, std::function<bool(QObject&, QEvent&)> watcher)
        : QObject(owner), watcher_(std::move(watcher))
    {
    }

    bool eventFilter(QObject* object, QEvent* event) override { return watcher_(*object, *event); }

private:
    std::function<bool(QObject&, QEvent&)> watcher_;
};

} // namespace

void runHandler(const std::function<void()>& handler)
{
    const auto running = scopedValue(runningHandlers, runningHandlers + 1);
    const auto ofThisEvent = scopedValue(handlersOfThisEvent, handlersOfThisEvent + 1);
    runAndReport(handler);
    if (handlersOfThisEvent == 1)
        settle();
}

bool handlerIsRunning()
{
    return runningHandlers > 0;
}

void setAfterHandler(void (*action)())
{
    afterHandler = action;
}

void handleWaitingEvents(Input input)
{
    if (model.revisions != revisionsAfterHandler)
        settle();
    // A handler run by these events counts as the first of its own event and settles for itself,
    // while runningHandlers stays raised.
    const auto newEvents = scopedValue(handlersOfThisEvent, 0);
    const auto held = scopedValue(inputIsHeld, inputIsHeld || input == Input::held);
    QCoreApplication::processEvents(inputIsHeld ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

void watchEvents(QObject* object, QObject* owner, std::function<bool(QObject&, QEvent&)> watcher)
{
    object->installEventFilter(new Watcher(owner, std::move(watcher)));
}

Throttle::Throttle(std::function<void()> paint) : paint_(std::move(paint))
{
    timer_.setSingleShot(true);
    timer_.callOnTimeout([this] { paintNow(); });
}

void Throttle::paintNow()
{
    timer_.stop();
    paint_();
    sincePaint_.start();
}

void Throttle::paintSoon()
{
    if (millisecondsToWait() == 0)
        paintNow();
    else
        paintLater();
}

void Throttle::paintLater()
{
    if (!timer_.isActive())
        timer_.start(millisecondsToWait());
}

int Throttle::millisecondsToWait() const
{
    // In milliseconds, from the end of the last paint: a request after 10 waits 23 more. Before
    // the first paint the clock is not valid and nothing waits.
    constexpr qint64 period = 33;
    return sincePaint_.isValid() ? static_cast<int>(std::max<qint64>(period - sincePaint_.elapsed(), 0)) : 0;
}

} // namespace bandscope
