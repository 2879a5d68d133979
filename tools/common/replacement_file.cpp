#include "common/replacement_file.h"

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bandscope::tools {

namespace fs = std::filesystem;

namespace {

/// Those of an earlier file, as far as this user and this disk allow. A group that the draft has in the place
/// of that file's may do no more than anyone else.
void takeAccessRights(int draft, const fs::path& target)
{
    constexpr auto sameOwner = static_cast<uid_t>(-1);
    struct stat earlier {};
    if (stat(target.c_str(), &earlier) != 0)
        return;
    const bool hasGroup =
        fchown(draft, earlier.st_uid, earlier.st_gid) == 0 || fchown(draft, sameOwner, earlier.st_gid) == 0;
    const mode_t mode = earlier.st_mode & 0777;
    fchmod(draft, hasGroup ? mode : mode & (~S_IRWXG | mode << 3));
}

} // namespace

ReplacementFile::ReplacementFile(std::string path) : path_(std::move(path))
{
    std::error_code ignored;
    const fs::file_status earlier = fs::status(path_, ignored);
    if (!fs::exists(earlier)) {
        target_ = path_;
        openDraft(0666);
    } else if (!fs::is_regular_file(earlier)) {
        file_ = tryOpen(path_, "w");
    } else if (tryOpen(path_, "a")) { // A rename alone would override write protection.
        target_ = fs::canonical(path_);
        // Private until it takes over the earlier file's rights.
        openDraft(0600);
    }
    if (!file_)
        throw systemFailure("create", path_);
}

ReplacementFile::~ReplacementFile()
{
    file_.reset();
    std::error_code ignored;
    if (!draft_.empty())
        fs::remove(draft_, ignored);
}

void ReplacementFile::write(std::string_view text)
{
    writeText(file_.get(), text, path_);
}

void ReplacementFile::commit()
{
    if (draft_.empty())
        return closeOutput(std::move(file_), path_);

    const int descriptor = fileno(file_.get());
    takeAccessRights(descriptor, target_);
    // Or a power cut could leave the name on an empty file. A disk that cannot flush answers EINVAL.
    if (std::fflush(file_.get()) != 0 || (fsync(descriptor) != 0 && errno != EINVAL))
        throw systemFailure("write", path_);
    closeOutput(std::move(file_), path_);
    std::error_code error;
    fs::rename(draft_, target_, error);
    if (error)
        throw Failure("cannot replace " + path_ + ": " + error.message());
    draft_.clear();
}

void ReplacementFile::openDraft(mode_t mode)
{
    // Not derived from the target's name, which may already be as long as a name can be.
    draft_ = target_.parent_path() / (".draft-" + std::to_string(std::random_device()()));
    if (const int descriptor = open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode); descriptor >= 0)
        file_.reset(fdopen(descriptor, "w"));
}

} // namespace bandscope::tools
