#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace bandscope::tools {

/// The tools' exit status of -999, as the shell sees it.
constexpr int failedStatus = 25;

/// Put before a command, makes its writes fail once a file has reached 512 bytes.
inline const std::string withFullDisk = "ulimit -f 1; ";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

/// A temporary folder in which the real tools are run.
class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    /// Runs a shell command in the folder, with the built tools on its path and nothing on its input.
    Outcome run(const std::string& command) const;

    std::filesystem::path path(const std::string& name) const;
    void write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    std::set<std::string> names() const;

private:
    /// Holds the working folder and, beside it, the captured streams.
    std::filesystem::path root_;
};

/// A separator at the very end opens no further piece.
std::vector<std::string> split(const std::string& text, char separator);

} // namespace bandscope::tools
