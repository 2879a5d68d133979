#pragma once

#include "base/files.h"

#include <string>
#include <vector>

namespace bandscope {

/// An empty folder that is removed with all that is in it. Meanwhile it is the home folder too, so that
/// metafiles are written into it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    Path operator/(std::string_view name) const { return path_ / name; }
    Path write(std::string_view name, std::string_view bytes) const;
    /// The files in it and in its subfolders, in order.
    std::vector<std::string> fileNames() const;

private:
    Path path_;
    std::string earlierHome_;
};

/// While it lives, every write beyond so many bytes of a file fails as on a full disk. It sets a
/// file-size limit, which ends a process that has not prepared for one.
class [[nodiscard]] FullDisk {
public:
    explicit FullDisk(std::size_t bytesLeft = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::uint64_t earlierLimit_;
};

/// As one word of a shell command.
std::string shellWord(const Path& path);

/// What a shell command prints. If it fails, all that it had to say is thrown.
std::string outputOf(const std::string& command);

} // namespace bandscope
