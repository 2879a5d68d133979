#pragma once

#include "common/failure.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace bandscope::tools {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

/// Null if the file cannot be opened.
File tryOpen(const std::string& path, const char* mode);

File openForReading(const std::string& path);

/// "cannot <verb> <name>", with the system's reason for the call that has just failed.
Failure systemFailure(std::string_view verb, const std::string& name);

/// `name` is what a failure calls the stream.
void writeText(std::FILE* stream, std::string_view text, const std::string& name);

/// A full disk may show only when the last buffer is written, so an output is not whole until this returns.
void closeOutput(File file, const std::string& name);

} // namespace bandscope::tools
