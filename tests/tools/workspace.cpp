/*
 * Gives each test a temporary folder and runs shell commands in it. Commands work in a subfolder,
 * while their output and error streams are captured one level above, so that `names` does not list
 * them. The destructor removes the whole tree.
 */
#include "workspace.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <sys/wait.h>

namespace bandscope::tools {

namespace fs = std::filesystem;

namespace {

// An apostrophe closes the quotes, is added escaped, and opens them again: it's becomes 'it'\''s'.
std::string shellWord(const std::string& text)
{
    std::string word = "'";
    for (const char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + '\'';
}

} // namespace

Workspace::Workspace()
{
    std::string pattern = fs::temp_directory_path() / "bandscope-tools-XXXXXX";
    // The X's are replaced in place, so `pattern` holds the real name only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    root_ = pattern;
    fs::create_directory(path(""));
}

Workspace::~Workspace()
{
    std::error_code ignored;
    // With an error code the call does not throw for a file it cannot remove, which in a
    // destructor would end the program.
    fs::remove_all(root_, ignored);
}

Outcome Workspace::run(const std::string& command) const
{
    // The parentheses make the redirections cover the whole command, even one joined by && or ;.
    const std::string script = "cd " + shellWord(path("")) + " && PATH=" + shellWord(TOOL_FOLDER) +
                               ":$PATH && (" + command + ") </dev/null >../out 2>../err";
    const int status = std::system(script.c_str());
    // -1 stands for a command that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("../out"), read("../err")};
}

fs::path Workspace::path(const std::string& name) const
{
    return root_ / "folder" / name;
}

void Workspace::write(const std::string& name, const std::string& text) const
{
    std::ofstream file;
    // Set before opening, so that a failed open throws too; the flush brings out write errors
    // before the destructor would hide them.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path(name), std::ios::binary);
    file << text << std::flush;
}

std::string Workspace::read(const std::string& name) const
{
    std::string text(fs::file_size(path(name)), '\0');
    std::ifstream(path(name), std::ios::binary).read(text.data(), std::ssize(text));
    return text;
}

std::set<std::string> Workspace::names() const
{
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(path("")))
        found.insert(entry.path().filename());
    return found;
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::istringstream stream(text);
    std::vector<std::string> pieces;
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

} // namespace bandscope::tools
