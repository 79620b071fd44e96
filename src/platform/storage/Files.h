#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole file, or nothing if there is none. Throws if it is there but cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file as a whole or not at all: a kill or a full disk leaves the old content. Throws on failure.
void WriteFileAtomically(const std::string& path, std::string_view content);

/// Moves a damaged file out of the way, under a name that no file has yet, and returns that name. Throws on failure.
std::string SetAside(const std::string& path);

}  // namespace platform
