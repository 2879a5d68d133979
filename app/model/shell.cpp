/*
 * Holds the one Shell pointer, unowned, and throws Cancelled while it is null.
 */
#include "model/shell.h"

#include "base/refusal.h"

namespace bandscope {
namespace {

Shell* current = nullptr;

} // namespace

void setShell(Shell* shell)
{
    current = shell;
}

Shell& shell()
{
    if (!current)
        throw Cancelled();
    return *current;
}

} // namespace bandscope
