#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string_view>

namespace bandscope::tools {

/// POSIX systems keep only the low byte, so there a caller sees 25.
constexpr int failureStatus = -999;

/// The reason why a run cannot go on, as a clause that each tool frames in its own way.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A failure whose text is a whole message, line ends included. It is reported as it stands.
class VerbatimFailure : public Failure {
public:
    using Failure::Failure;
};

/// Where a tool reports a failure, and what it puts around the reason.
struct FailureStyle {
    std::ostream& stream;
    std::string_view before;
    std::string_view after;
};

/// The exit status that `run` returns, or `failureStatus` once whatever it threw has been reported.
int runReportingFailure(const FailureStyle& style, const std::function<int()>& run);

} // namespace bandscope::tools
