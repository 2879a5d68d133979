#include "common/failure.h"

#include <new>
#include <ostream>

namespace bandscope::tools {

int runReportingFailure(const FailureStyle& style, const std::function<int()>& run)
{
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
