#pragma once

#include "model/status.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace bandscope {

/// Runs the reaction to an event. Nothing that it throws reaches Qt: a refusal or a failure is shown in a
/// message box, and the status goes back to "Ready".
void runHandler(const std::function<void()>& handler);

bool handlerIsRunning();

/// Sets what is done whenever a handler has ended or is about to let other events in.
void setAfterHandler(void (*action)());

/// Handles the events that are waiting. While input is held it stays so for all that runs meanwhile.
void handleWaitingEvents(Input input);

/// Shows a watcher each event of an object for as long as the owner lives. The watcher returns true to keep
/// the event from the object.
void watchEvents(QObject* object, QObject* owner, std::function<bool(QObject&, QEvent&)> watcher);

/// Keeps a repaint that is asked for very often to about thirty a second. The last request is never lost.
class Throttle {
public:
    explicit Throttle(std::function<void()> paint);

    void paintNow();
    /// At once unless the last repaint was too recent.
    void paintSoon();
    /// From the event loop.
    void paintLater();

private:
    int millisecondsToWait() const;

    std::function<void()> paint_;
    QElapsedTimer sincePaint_;
    QTimer timer_;
};

} // namespace bandscope
