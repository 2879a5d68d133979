/*
 * Joins two tables of numbers side by side. The arguments give the number of rows and, for each
 * input, a path and how many values it adds to a row. Both readers are opened before the first row
 * is written and closed only after the last one.
 */
#include "common/counts.h"
#include "common/failure.h"
#include "mergtab/merge.h"

#include <iostream>
#include <string>
#include <vector>

namespace bandscope::tools::mergtab {
namespace {

constexpr std::size_t argumentCount = 5;

Source openSource(const std::string& path, const std::string& columns)
{
    return {NumberReader(path), checkedCount(leadingWhole(columns), 0, "the number of columns of " + path)};
}

int run(const std::vector<std::string>& arguments)
{
    // Arguments after the fifth are ignored, not refused.
    if (arguments.size() < argumentCount)
        throw Failure("five arguments are needed");
    Source first = openSource(arguments[1], arguments[2]);
    Source second = openSource(arguments[3], arguments[4]);
    mergeColumns(checkedCount(leadingWhole(arguments[0]), 0, "the number of rows"), first, second);
    first.reader.close();
    return second.reader.close();
}

} // namespace
} // namespace bandscope::tools::mergtab

int main(int argc, char* argv[])
{
    using namespace bandscope::tools;
    const FailureStyle style{std::cerr, "mergtab: ", "\nUsage: mergtab ROWS FILE1 COLUMNS1 FILE2 COLUMNS2\n"};
    return runReportingFailure(style, [&] { return mergtab::run({argv + 1, argv + argc}); });
}
