#include "common/replacement_file.h"

#include <random>
#include <system_error>
#include <utility>

namespace bandscope::tools {

namespace fs = std::filesystem;

ReplacementFile::ReplacementFile(std::string path) : path_(std::move(path))
{
    std::error_code ignored;
    const fs::file_status earlier = fs::status(path_, ignored);
    if (!fs::exists(earlier)) {
        target_ = path_;
        openDraft();
    } else if (!fs::is_regular_file(earlier)) {
        file_ = tryOpen(path_, "w");
    } else if (tryOpen(path_, "a")) { // A rename alone would override write protection.
        target_ = fs::canonical(path_);
        openDraft();
        if (file_)
            fs::permissions(draft_, earlier.permissions(), ignored);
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
    closeOutput(std::move(file_), path_);
    if (draft_.empty())
        return;
    std::error_code error;
    fs::rename(draft_, target_, error);
    if (error)
        throw Failure("cannot replace " + path_ + ": " + error.message());
    draft_.clear();
}

void ReplacementFile::openDraft()
{
    // Not derived from the target's name, which may already be as long as a name can be.
    draft_ = target_.parent_path() / (".draft-" + std::to_string(std::random_device()()));
    file_ = tryOpen(draft_.string(), "wx");
}

} // namespace bandscope::tools
