/*
 * Hands status texts, notices and yields to one registered listener, and does nothing while there
 * is none. The listener is not owned, so it must be unset before it is destroyed.
 */
#include "model/status.h"

#include <utility>

namespace bandscope {
namespace {

Feedback* listener = nullptr;

} // namespace

Feedback* setFeedback(Feedback* feedback)
{
    return std::exchange(listener, feedback);
}

void setStatus(const std::string& text)
{
    if (listener)
        listener->showStatus(text);
}

void setStatusReady()
{
    setStatus("Ready");
}

void notify(const std::string& text, Icon icon)
{
    if (listener)
        listener->showNotice(text, icon);
}

void yieldToEvents(Input input)
{
    if (listener)
        listener->yield(input);
}

} // namespace bandscope
