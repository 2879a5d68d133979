#include "common/failure.h"

#include <csignal>
#include <new>
#include <ostream>

namespace bandscope::tools {

int runReportingFailure(const FailureStyle& style, const std::function<int()>& run)
{
    // A write beyond a file-size limit is to fail like any other, and not to end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return run();
    } catch (const VerbatimFailure& failure) {
        style.stream << failure.what();
    } catch (const std::bad_alloc&) {
        style.stream << style.before << "there is not enough memory for the counts given" << style.after;
    } catch (const std::exception& failure) {
        style.stream << style.before << failure.what() << style.after;
    }
    style.stream.flush();
    return failureStatus;
}

} // namespace bandscope::tools
