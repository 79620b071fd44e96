#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Larger than any file that the game writes (the longest ghost of a campaign is 60 kB, a record a few kB), and small
/// enough to be read at once.
constexpr size_t MaxFileSize = 4 << 20;

/// The whole file, or nothing if there is none. Throws if it is there but cannot be read, or is no regular file, or is
/// larger than `most` bytes; never waits for a pipe or device.
std::optional<std::string> ReadFile(const std::string& path, size_t most = MaxFileSize);

/// A file that the system would not take; `code` is its errno.
struct WriteError : std::runtime_error {
    WriteError(const std::string& message, int code) : std::runtime_error(message), code(code) {}
    int code;
};

/// Writes the whole file and waits until the disk has it; removes what it began if it cannot. Throws a WriteError.
void WriteDraft(const std::string& path, std::string_view content);

/// Replaces the file as a whole or not at all: a kill or a full disk leaves the old content. Throws a WriteError on
/// failure.
void WriteFileAtomically(const std::string& path, std::string_view content);

/// Moves a damaged file out of the way, under a name that no file has yet, and returns that name. In a folder that
/// cannot be written, it stays, and that is what is returned. Never throws.
std::string SetAside(const std::string& path);

}  // namespace platform
