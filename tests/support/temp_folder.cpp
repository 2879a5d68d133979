/*
 * Gives tests a folder of their own, a disk that seems full, and the output of shell commands.
 * TempFolder and FullDisk change state of the whole process, the HOME variable and the file-size
 * limit, and put the earlier value back when they end, so nested ones must end in reverse order.
 * While outputOf runs a command, its own TempFolder is the home folder.
 */
#include "support/temp_folder.h"

#include "base/text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <sys/resource.h>

namespace bandscope {
namespace {

std::uint64_t limitFileSize(std::uint64_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, which a process may raise again up to its hard limit without
    // privileges.
    const auto earlier = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return earlier;
}

} // namespace

TempFolder::TempFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "bandscope-XXXXXX";
    // mkdtemp writes the final name over the X's in this very string, so the name is valid only
    // afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    path_ = name;
    const char* const home = std::getenv("HOME");
    earlierHome_ = home ? home : "";
    setenv("HOME", name.c_str(), 1);
}

TempFolder::~TempFolder()
{
    setenv("HOME", earlierHome_.c_str(), 1);
    // With an error code remove_all reports a failed removal there, where an exception out of a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Path TempFolder::write(std::string_view name, std::string_view bytes) const
{
    writeFile(*this / name, bytes);
    return *this / name;
}

std::vector<std::string> TempFolder::fileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
        // Qt keeps what its dialogs remember in hidden folders of the home.
        const std::string name = entry.path().lexically_relative(path_);
        if (entry.is_regular_file() && !name.starts_with(".config/") && !name.starts_with(".cache/"))
            names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

FullDisk::FullDisk(std::size_t bytesLeft) : earlierLimit_(limitFileSize(bytesLeft)) {}

FullDisk::~FullDisk()
{
    limitFileSize(earlierLimit_);
}

std::string shellWord(const Path& path)
{
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped one and
    // reopens them: it's becomes 'it'\''s'.
    return std::string("'").append(replaceAll(path.string(), "'", "'\\''")).append("'");
}

std::string outputOf(const std::string& command)
{
    const TempFolder streams;
    // The parentheses make the redirections hold for a whole list such as "a; b", not just for its
    // last command.
    const std::string redirected =
        "(" + command + ") >" + shellWord(streams / "output") + " 2>" + shellWord(streams / "errors");
    const int status = std::system(redirected.c_str());
    const std::string output = readFile(streams / "output");
    if (status != 0)
        throw std::runtime_error("failed: " + command + "\n" + readFile(streams / "errors") + output);
    return output;
}

} // namespace bandscope
