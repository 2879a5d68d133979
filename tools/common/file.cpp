/*
 * Wraps C streams so that a failed open, write or close becomes a `Failure` with the system's
 * reason.
 */
#include "common/file.h"

#include <cerrno>
#include <cstring>

namespace bandscope::tools {

File tryOpen(const std::string& path, const char* mode)
{
    return File(std::fopen(path.c_str(), mode));
}

File openForReading(const std::string& path)
{
    File file = tryOpen(path, "r");
    if (!file)
        throw systemFailure("open", path);
    return file;
}

Failure systemFailure(std::string_view verb, const std::string& name)
{
    // Read first, because building the message may allocate memory and change errno.
    const char* reason = std::strerror(errno);
    return Failure("cannot " + std::string(verb) + ' ' + name + ": " + reason);
}

void writeText(std::FILE* stream, std::string_view text, const std::string& name)
{
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size())
        throw systemFailure("write", name);
}

void closeOutput(File file, const std::string& name)
{
    // Released first, since a stream must not be closed again even if closing it failed.
    if (std::fclose(file.release()) != 0)
        throw systemFailure("write", name);
}

} // namespace bandscope::tools
