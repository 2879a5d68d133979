#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace bandscope {

using Path = std::filesystem::path;

/// The whole path as UTF-8, for showing to the user.
std::string pathText(const Path& path);

/// The file's name without its folder.
std::string fileTitle(const Path& path);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Reads an ordinary file from its start. Failures are refusals that name it.
class InputFile {
public:
    explicit InputFile(const Path& path);

    std::uintmax_t size() const { return size_; }
    /// Returns whether there were as many bytes left to append.
    bool appendTo(std::string& bytes, std::size_t count);

private:
    [[noreturn]] void fail(const std::string& reason) const;

    Path path_;
    std::uintmax_t size_ = 0;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

/// All the bytes of a file. One that cannot be read is refused with a message that names it.
std::string readFile(const Path& path);

/// Writes a file beside its target, which it replaces only on commit(). Until then, and after any
/// failure, an earlier file of that name stays whole and nothing else is left behind.
/// The new file has the earlier one's permissions, group and, where that is allowed, owner.
/// Failures are refusals that name the target.
class ReplacementFile {
public:
    explicit ReplacementFile(const Path& target);
    /// For names that are the program's own. Whatever has the work file's name is removed, and a link that
    /// has the target's is replaced, not followed.
    ReplacementFile(const Path& target, const Path& workFile);
    ~ReplacementFile();

    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(std::string_view bytes);
    void commit();

    /// For a writer that insists on opening the file itself.
    const Path& workFile() const { return workFile_; }

private:
    void checkTarget();
    [[noreturn]] void fail(const std::string& reason) const;

    Path target_;
    Path workFile_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    bool committed_ = false;
};

/// Replaces a file by these bytes, or leaves it as it was.
void writeFile(const Path& path, std::string_view bytes);

} // namespace bandscope
