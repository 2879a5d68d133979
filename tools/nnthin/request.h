#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace bandscope::tools::nnthin {

struct Request {
    /// The name of both files, without its extension.
    std::string suite;
    std::size_t teachingRows;
    std::size_t columns;
    /// At least 1.
    std::size_t presentationRows;
};

Request requestFromArguments(const std::vector<std::string>& arguments);

Request askForRequest(std::istream& answers, std::ostream& prompts);

} // namespace bandscope::tools::nnthin
