#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// The whole file, or nothing if there is none. Throws if it is there but cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// A file that the system would not take; `code` is its errno.
struct WriteError : std::runtime_error {
    WriteError(const std::string& message, int code) : std::runtime_error(message), code(code) {}
    int code;
};

/// Replaces the file as a whole or not at all: a kill or a full disk leaves the old content. Throws a WriteError on
/// failure.
void WriteFileAtomically(const std::string& path, std::string_view content);

/// Moves a damaged file out of the way, under a name that no file has yet, and returns that name. In a folder that
/// cannot be written, it stays, and that is what is returned.
std::string SetAside(const std::string& path);

}  // namespace platform
