#pragma once

#include "common/file.h"

#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace bandscope::tools {

/// An output that is written beside its target and takes its place only on `commit`, so that a failure
/// leaves an earlier file whole. A pipe or a device cannot be replaced and is written directly.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string path);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(std::string_view text);
    void commit();

private:
    void openDraft(mode_t mode);

    std::string path_;
    /// `path_` with its links followed, so that a link stays a link.
    std::filesystem::path target_;
    /// Empty unless an uncommitted draft exists.
    std::filesystem::path draft_;
    File file_;
};

} // namespace bandscope::tools
