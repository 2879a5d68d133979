#include "base/files.h"

#include "base/refusal.h"
#include "base/text.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bandscope {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const Path& path, const char* mode)
{
    return File(std::fopen(path.string().c_str(), mode));
}

std::string lastError()
{
    return decodeText(std::generic_category().message(errno));
}

std::optional<struct stat> statusOfOrdinaryFile(const Path& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? std::optional(status)
                                                                        : std::nullopt;
}

/// Fails if the name is taken, even by a link. Where there is an earlier file, this one is private until it
/// takes over that one's rights.
File createWorkFile(const Path& path, const Path& target)
{
    const mode_t mode = statusOfOrdinaryFile(target) ? 0600 : 0666;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    return File(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
}

/// As far as this user and this disk allow. Only root can give a file away, and only a member can give it to
/// a group; a group that it has in the place of the earlier one may do no more than anyone else.
void takeAccessRights(int descriptor, const struct stat& earlier)
{
    constexpr auto sameOwner = static_cast<uid_t>(-1);
    mode_t mode = earlier.st_mode & 0777;
    if (fchown(descriptor, earlier.st_uid, earlier.st_gid) != 0 &&
        fchown(descriptor, sameOwner, earlier.st_gid) != 0)
        mode &= ~S_IRWXG | mode << 3;
    fchmod(descriptor, mode);
}

} // namespace

std::string pathText(const Path& path)
{
    const std::u8string text = path.u8string();
    return decodeText(std::string(text.begin(), text.end()));
}

std::string fileTitle(const Path& path)
{
    return pathText(path.filename());
}

InputFile::InputFile(const Path& path) : path_(path)
{
    std::error_code error;
    size_ = fs::file_size(path, error);
    if (error)
        fail(decodeText(error.message()));
    file_ = openFile(path, "rb");
    if (!file_)
        fail(lastError());
}

bool InputFile::appendTo(std::string& bytes, std::size_t count)
{
    const std::size_t start = bytes.size();
    bytes.resize(start + count);
    const std::size_t countRead = std::fread(bytes.data() + start, 1, count, file_.get());
    if (std::ferror(file_.get()))
        fail(lastError());
    bytes.resize(start + countRead);
    return countRead == count;
}

void InputFile::fail(const std::string& reason) const
{
    throw Refusal("Cannot read " + pathText(path_) + ": " + reason);
}

std::string readFile(const Path& path)
{
    InputFile file(path);
    std::string bytes;
    file.appendTo(bytes, file.size());
    return bytes;
}

ReplacementFile::ReplacementFile(const Path& target) : target_(target)
{
    checkTarget();
    for (int attempt = 1; !file_; ++attempt) {
        workFile_ = target_.parent_path() / (".bandscope" + std::to_string(attempt) + ".tmp");
        file_ = createWorkFile(workFile_, target_);
        if (!file_ && errno != EEXIST)
            fail(lastError());
    }
}

ReplacementFile::ReplacementFile(const Path& target, const Path& workFile)
    : target_(target), workFile_(workFile)
{
    std::error_code reportedByTheCreation;
    if (!fs::is_symlink(target_, reportedByTheCreation))
        checkTarget();
    fs::remove(workFile_, reportedByTheCreation);
    file_ = createWorkFile(workFile_, target_);
    if (!file_)
        fail(lastError());
}

ReplacementFile::~ReplacementFile()
{
    file_.reset();
    std::error_code ignored;
    if (!committed_)
        fs::remove(workFile_, ignored);
}

/// A rename would replace a link, a device or a write-protected file just as readily as any other.
void ReplacementFile::checkTarget()
{
    std::error_code error;
    if (!fs::exists(target_, error))
        return;
    if (!fs::is_regular_file(target_, error))
        fail("Not an ordinary file");
    if (!openFile(target_, "ab"))
        fail(lastError());
    if (Path resolved = fs::canonical(target_, error); !error)
        target_ = std::move(resolved);
}

void ReplacementFile::write(std::string_view bytes)
{
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        fail(lastError());
}

void ReplacementFile::commit()
{
    if (std::fflush(file_.get()) != 0)
        fail(lastError());
    const int descriptor = fileno(file_.get());
    if (const auto earlier = statusOfOrdinaryFile(target_))
        takeAccessRights(descriptor, *earlier);
    // Or a power cut could leave the name on an empty file. A disk that cannot flush answers EINVAL.
    if ((fsync(descriptor) != 0 && errno != EINVAL) || std::fclose(file_.release()) != 0)
        fail(lastError());

    std::error_code error;
    fs::rename(workFile_, target_, error);
    if (error)
        fail(decodeText(error.message()));
    committed_ = true;
}

void ReplacementFile::fail(const std::string& reason) const
{
    throw Refusal("Cannot write " + pathText(target_) + ": " + reason);
}

void writeFile(const Path& path, std::string_view bytes)
{
    ReplacementFile file(path);
    file.write(bytes);
    file.commit();
}

} // namespace bandscope
