#pragma once

#include "base/refusal.h"

#include <string>

namespace bandscope {

/// Whether clicks and keys are handled during a yield, or kept until the operation has ended.
enum class Input { accepted, held };

/// How work that knows nothing of windows is heard from. The shell implements it; tests record it.
class Feedback {
public:
    virtual ~Feedback() = default;

    virtual void showStatus(const std::string& text) = 0;
    virtual void showNotice(const std::string& text, Icon icon) = 0;
    virtual void yield(Input input) = 0;
};

/// With none, everything goes unheard. Returns the one that it replaces.
Feedback* setFeedback(Feedback* feedback);

/// Cheap enough to be called at every progress point.
void setStatus(const std::string& text);
void setStatusReady();

/// Tells the user something in a message box, after which the operation goes on.
void notify(const std::string& text, Icon icon = Icon::none);

/// Lets waiting events be handled. With input accepted any command may run meanwhile, so compare
/// Model::revisions afterwards before touching the data again. Throws Cancelled once the user has quit.
void yieldToEvents(Input input);

} // namespace bandscope
