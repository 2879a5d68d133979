/*
 * Builds a request from four arguments or from four answers, and both ways end in the same range
 * checks. An argument counts by the whole number it starts with, and a wrong one brings up the
 * usage text. An answer has to be a whole number from end to end.
 */
#include "nnthin/request.h"

#include "common/counts.h"
#include "common/failure.h"
#include "common/number_text.h"

#include <istream>
#include <ostream>

namespace bandscope::tools::nnthin {

namespace {

constexpr std::size_t argumentCount = 4;
constexpr const char* banner = "\n\nBackpropagation neural network tool \nData veximator v1.5\n\n";

VerbatimFailure usageFailure(const std::string& complaint)
{
    return VerbatimFailure(
        complaint +
        "  Format is\n\nvexim (filesuite) (# teaching data points) (# columns) (# actual points)\n\n");
}

// There must be a presentation row, because the teaching rows are drawn from row 0 to the last
// one. The other two counts may be 0 here.
Request checkedRequest(const std::string& suite, long long teachingRows, long long columns,
                       long long presentationRows)
{
    return {suite, checkedCount(teachingRows, 0, "the number of teaching data points"),
            checkedCount(columns, 0, "the number of columns"),
            checkedCount(presentationRows, 1, "the number of presentation data")};
}

// Refuses 0 for each number on the command line, although the same 0 given as an answer passes for
// the teaching points and the columns.
long long numericArgument(const std::string& argument)
{
    const long long value = leadingWhole(argument);
    if (value == 0)
        throw usageFailure("Check numeric arguments.");
    return value;
}

std::string askWord(std::istream& answers, std::ostream& prompts, const char* prompt)
{
    // The prompt does not end its line, so it is flushed to be visible before the read waits.
    prompts << prompt << std::flush;
    std::string word;
    if (!(answers >> word))
        throw Failure("the input ended before every question was answered");
    return word;
}

long long askWhole(std::istream& answers, std::ostream& prompts, const char* prompt)
{
    const std::string word = askWord(answers, prompts, prompt);
    if (const std::optional<long long> value = parseWhole(word))
        return *value;
    throw Failure("the answer \"" + word + "\" cannot be read as a whole number");
}

} // namespace

Request requestFromArguments(const std::vector<std::string>& arguments)
{
    if (arguments.size() != argumentCount)
        throw usageFailure("Wrong number of arguments.");
    return checkedRequest(arguments[0], numericArgument(arguments[1]), numericArgument(arguments[2]),
                          numericArgument(arguments[3]));
}

Request askForRequest(std::istream& answers, std::ostream& prompts)
{
    prompts << banner;
    // Each question is a statement of its own, because the order in which the arguments of a call
    // are evaluated is unspecified.
    const std::string suite = askWord(answers, prompts, "Name of file suite: ");
    const long long teachingRows = askWhole(answers, prompts, "How many teaching data points: ");
    const long long columns = askWhole(answers, prompts, "Enter number of columns in data source file: ");
    const long long presentationRows = askWhole(answers, prompts, "Enter number of presentation data: ");
    return checkedRequest(suite, teachingRows, columns, presentationRows);
}

} // namespace bandscope::tools::nnthin
