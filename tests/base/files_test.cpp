/*
 * Exercises reading, replacing and splitting real files in the fixture's folder. The write tests
 * put an earlier file in place, replace it through writeFile or a ReplacementFile, and then look
 * at the contents, links, owner or permissions left on disk. What is written to a ReplacementFile
 * reaches the target only on commit, so a test can drop one to stand for an abandoned write. The
 * last test moves line ends across the block boundary of FileLines.
 */
#include "base/file_lines.h"
#include "support/model_test.h"

#include <grp.h>
#include <unistd.h>

namespace bandscope {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

using Files = ModelTest;

TEST_F(Files, AFailedOrAbandonedWriteLeavesTheEarlierFileAlone)
{
    const Path path = folder.write("well.txt", "earlier");
    ReplacementFile{path}.write("never committed");
    // The short one fails only when the file is closed.
    for (const std::size_t size : {10, 100'000}) {
        const FullDisk full(4);
        EXPECT_THAT(refusalOf([&] { writeFile(path, std::string(size, 'x')); }), HasSubstr("well.txt"));
    }
    EXPECT_EQ(readFile(path), "earlier");
    // A failed or dropped write must also take its work file away, so only the target may remain.
    EXPECT_THAT(folder.fileNames(), ElementsAre("well.txt"));
}

TEST_F(Files, ReplacesTheFileBehindALinkAndKeepsItsPermissions)
{
    const Path real = folder.write("real", "a longer earlier text");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, folder / "link");
    writeFile(folder / "link", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(readFile(real), "new");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Files, AWorkFileIsNeverMoreOpenThanItsTarget)
{
    const Path path = folder.write("private", "earlier");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // The object must still be alive and uncommitted on the next line, while its work file exists.
    const ReplacementFile file(path);
    EXPECT_EQ(fs::status(file.workFile()).permissions(), fs::status(path).permissions());
}

TEST_F(Files, ASaveKeepsTheOwnerAndTheGroupOrOpensTheFileToNoOtherGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as other users";
    fs::permissions(folder / "", fs::perms::all);
    // The file starts as 1234:50 with mode 660. Root can restore all of that. User 1235 is in
    // group 50 and keeps the group, but cannot give the file away. User 1234 is only in groups 60
    // and 70, so the file falls to group 70 and its group rights go, giving 600.
    const struct {
        uid_t saver;
        gid_t memberOf;
        std::string after;
    } cases[] = {{0, 0, "1234:50 660\n"}, {1235, 50, "1235:50 660\n"}, {1234, 60, "1234:70 600\n"}};
    for (const auto& [saver, memberOf, after] : cases) {
        const Path path = folder.write("shared", "earlier");
        outputOf("chown 1234:50 " + shellWord(path) + " && chmod 660 " + shellWord(path));
        const auto save = [&, user = saver, group = memberOf] {
            // The groups must be set before setuid, because a process that has given up root may
            // no longer change them. If a call fails, nothing is written and the later check for
            // "new" fails.
            if (setgroups(1, &group) == 0 && setgid(70) == 0 && setuid(user) == 0)
                writeFile(path, "new");
            std::_Exit(0);
        };
        // The save runs in a child process, so this one stays root and can set up the next case.
        EXPECT_EXIT(save(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(readFile(path), "new");
        EXPECT_EQ(outputOf("stat -c '%u:%g %a' " + shellWord(path)), after);
    }
}

TEST_F(Files, AFixedNameIsNeverWrittenThrough)
{
    const Path bystander = folder.write("bystander", "earlier");
    for (const char* const name : {"tempfile.tmp", "Last.WMF"})
        fs::create_symlink(bystander, folder / name);
    // Both the work name and the target are links to the bystander. Here the links themselves are
    // replaced, unlike a plain writeFile, which follows a link to its target.
    ReplacementFile file(folder / "Last.WMF", folder / "tempfile.tmp");
    file.write("new");
    file.commit();
    EXPECT_EQ(readFile(bystander), "earlier");
    EXPECT_EQ(readFile(folder / "Last.WMF"), "new");
}

TEST_F(Files, RefusesWhatIsNotAFile)
{
    fs::create_directory(folder / "folder");
    for (const char* const name : {"folder", "absent/file"}) {
        EXPECT_THAT(refusalOf([&] { readFile(folder / name); }), HasSubstr("Cannot read"));
        EXPECT_THAT(refusalOf([&] { writeFile(folder / name, "x"); }), HasSubstr("Cannot write"));
    }
}

TEST_F(Files, LinesAreTheSameWhereverABlockEnds)
{
    const std::string longLine(3 * FileLines::blockSize, 'y');
    // With before at 1, the "\r" is the last byte of the first block and its "\n" opens the next,
    // yet they must count as one line end.
    for (std::size_t before = 0; before < 9; ++before) {
        const std::string first(FileLines::blockSize - before, 'x');
        FileLines lines(folder.write("lines.txt", first + "\r\na\r\rb\n" + longLine + "\r\x1A"));
        std::vector<std::string> found;
        while (const auto line = lines.next())
            found.emplace_back(*line);
        EXPECT_TRUE(found == std::vector<std::string>({first, "a", "", "b", longLine})) << before;
    }
}

} // namespace
} // namespace bandscope
