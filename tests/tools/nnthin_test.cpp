/*
 * Tests how nnthin draws random rows from a suite's .mpb file into its .tst file, mostly through
 * the command and once through makeTeachingFile. As the draws are random, the tests compare the
 * set of rows, count them by range, or offer a single row so that the result is certain. The
 * failure tests also compare the folder's file names before and after, so that a leftover
 * temporary file shows.
 */
#include "nnthin/teaching_file.h"
#include "workspace.h"

#include <gmock/gmock.h>

#include <array>

namespace bandscope::tools {
namespace {

namespace fs = std::filesystem;
using testing::FieldsAre;

// The tab after the last value belongs to the row, so the tests add just a newline.
const std::string firstRow = "1.000000\t2.500000\t";
const std::string secondRow = "-3.000000\t0.123457\t";

class Nnthin : public testing::Test, protected Workspace {
protected:
    Nnthin()
    {
        // Read as two columns, the rows are 1 and 2.5, then -3 and 0.1234567, although neither is
        // a line of the file. What follows matters only to a test that asks for a third row.
        write("suite.mpb", "1\n2.5 -3\n0.1234567 9 text");
        write("suite.tst", "earlier");
    }
};

TEST_F(Nnthin, DrawsWholeRowsWithReplacement)
{
    EXPECT_THAT(run("nnthin suite 200 2 2"), FieldsAre(0, "", ""));
    const std::vector<std::string> lines = split(read("suite.tst"), '\n');
    EXPECT_EQ(lines.size(), 200u);
    // Both rows must turn up. With 200 even draws the chance that one is missing is 2 in 2^200.
    EXPECT_EQ(std::set(lines.begin(), lines.end()), (std::set{firstRow, secondRow}));
}

TEST_F(Nnthin, AsksWhenStartedWithoutArguments)
{
    // With ".mpb" the name has 255 bytes, the usual limit for a file name, so a temporary name
    // made by adding to it would be too long.
    const std::string longName(251, 'n');
    write(longName + ".mpb", "1 2.5");
    // The last two answers share a line, so they must be read word by word. The only row is then
    // drawn twice.
    EXPECT_THAT(
        run("printf '" + longName + "\\n2\\n2 1\\n' | nnthin"),
        FieldsAre(0, "",
                  "\n\nBackpropagation neural network tool \nData veximator v1.5\n\n"
                  "Name of file suite: How many teaching data points: "
                  "Enter number of columns in data source file: Enter number of presentation data: "));
    EXPECT_EQ(read(longName + ".tst"), firstRow + '\n' + firstRow + '\n');

    // Zero points are allowed as an answer and give an empty file, while as an argument they are
    // refused.
    EXPECT_EQ(run("echo suite 0 2 2 | nnthin").status, 0);
    EXPECT_EQ(read("suite.tst"), "");
}

TEST_F(Nnthin, DrawsEvenlyFromAllOfALongFile)
{
    constexpr std::size_t tenth = 10'000;
    std::string input;
    for (std::size_t row = 0; row < 10 * tenth; ++row)
        input += std::to_string(row) + '\n';
    // Each row holds its own number, so a drawn line tells where it came from: 37123 / 10000
    // counts for the tenth at index 3.
    write("suite.mpb", input);
    Random random(1);
    nnthin::makeTeachingFile({path("suite"), 50'000, 1, 10 * tenth}, random);

    std::array<int, 10> draws{};
    for (const std::string& line : split(read("suite.tst"), '\n'))
        ++draws.at(std::stoul(line) / tenth);
    // A tenth expects 5000 of the 50000 draws, with a standard deviation of about 67, so the
    // bounds lie some 4.5 deviations away.
    EXPECT_THAT(draws, testing::Each(testing::AllOf(testing::Gt(4700), testing::Lt(5300))));
}

TEST_F(Nnthin, ShowsItsFormatForWrongArguments)
{
    const std::string format =
        "  Format is\n\nvexim (filesuite) (# teaching data points) (# columns) (# actual points)\n\n";
    // A zero or a word among the numbers brings up the format, even beside a negative number. A
    // negative number without a zero gets a message of its own, as the next test shows.
    const std::pair<std::string, std::string> cases[] = {
        {"suite 1 2", "Wrong number of arguments."},  {"suite 1 2 2 2", "Wrong number of arguments."},
        {"suite 0 2 2", "Check numeric arguments."},  {"suite 1 two 2", "Check numeric arguments."},
        {"suite -1 2 0", "Check numeric arguments."},
    };
    for (const auto& [arguments, complaint] : cases)
        EXPECT_THAT(run("nnthin " + arguments), FieldsAre(failedStatus, "", complaint + format)) << arguments;
}

TEST_F(Nnthin, AFailureLeavesTheEarlierFileAndNothingElse)
{
    write("short.mpb", "1 2 3");
    // A folder of that name stands in the way of the output, so even a readable input fails when
    // the file is to be created.
    fs::create_directory(path("short.tst"));
    const std::set<std::string> before = names();
    const std::pair<std::string, std::string> cases[] = {
        {"nnthin absent 1 2 2", "cannot open absent.mpb"},
        {"nnthin short 1 2 2", "short.mpb is too short"},
        {"nnthin suite 1 2 3", "line 3 of suite.mpb holds \"text\""},
        {"nnthin short 1 1 3", "cannot create short.tst"},
        {"nnthin suite -1 2 2", "the number of teaching data points must be at least 0"},
        {"nnthin suite 1 -2 2", "the number of columns must be at least 0"},
        {"nnthin suite 1 2000000000 2000000000", "there is not enough memory"},
        {"echo suite 1 2 0 | nnthin", "the number of presentation data must be at least 1"},
        {"echo suite 1 2.5 2 | nnthin", "the answer \"2.5\" cannot be read"},
        {"echo suite 1 | nnthin", "the input ended"},
        {withFullDisk + "nnthin suite 50 2 2", "cannot write suite.tst"},
        {withFullDisk + "nnthin suite 5000 2 2", "cannot write suite.tst"},
    };
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(command);
        EXPECT_THAT(run(command), FieldsAre(failedStatus, "", testing::HasSubstr("nnthin: " + message)));
        EXPECT_EQ(read("suite.tst"), "earlier");
        EXPECT_EQ(names(), before);
    }
}

TEST_F(Nnthin, ReplacesALinkedFileAndKeepsItsPermissions)
{
    // Renaming a new file over suite.tst would replace the link itself. Mode 600 differs from what
    // a new file usually gets, so a lost permission shows.
    ASSERT_EQ(run("mv suite.tst real && chmod 600 real && ln -s real suite.tst && nnthin suite 1 2 1").status,
              0);
    EXPECT_TRUE(fs::is_symlink(path("suite.tst")));
    EXPECT_EQ(read("real"), firstRow + '\n');
    EXPECT_EQ(fs::status(path("real")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Nnthin, KeepsTheOwnerAndTheGroup)
{
    if (run("chown 1234:50 suite.tst && chmod 660 suite.tst").status != 0)
        GTEST_SKIP() << "only root can give a file away";
    // A file newly made by root would belong to root, and a usual umask would take away the
    // group's right to write, so both values show whether they were carried over.
    EXPECT_THAT(run("nnthin suite 1 2 1 && stat -c '%u:%g %a' suite.tst"), FieldsAre(0, "1234:50 660\n", ""));
}

} // namespace
} // namespace bandscope::tools
