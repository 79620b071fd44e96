/*
 * Finds or makes the folders that the game stores files in, and keeps a second process out of the
 * data folder. The DataFolder constructor creates the folder, sorts it into writable, read-only or
 * unusable, logs the latter two, and takes a lock that lasts until destruction. File then turns
 * plain names into paths inside it.
 */
#include "platform/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "engine/scene/Log.h"

namespace platform {

using engine::Fail;

std::string UserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Dustline"), SDL_free);
    if (!path) Fail("there is no folder for the game's data ({}): name one with --data-dir", SDL_GetError());
    return std::filesystem::path(path.get()).parent_path();  // without the closing separator
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "dustline-XXXXXX") {
    // Replaces the six X in `_path` itself, which then holds the real name.
    if (!mkdtemp(_path.data())) Fail("cannot create the folder {}: {}", _path, std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) _unwritable = fmt::format("it cannot be created: {}", error.message());

    // Room for the longest file name after the folder's own path.
    constexpr size_t longestName = 255 + 16;
    // Where PATH_MAX is 4096, a folder path of 3824 bytes still passes and one of 3825 does not.
    if (_path.size() + longestName >= PATH_MAX) {
        _unusable = "its path is too long";
    } else if (_lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
               _lock < 0 || faccessat(AT_FDCWD, _path.c_str(), R_OK | X_OK, AT_EACCESS) != 0) {
        // A creation error comes first, as it explains why the folder cannot be opened. A folder
        // that opens but fails the access check keeps its descriptor, and is still locked below.
        _unusable = _unwritable.empty() ? std::strerror(errno) : _unwritable;
    } else if (faccessat(AT_FDCWD, _path.c_str(), W_OK, AT_EACCESS) != 0) {
        _unwritable = std::strerror(errno);
    }
    if (!_unusable.empty()) {
        _unwritable = _unusable;
        engine::Log::Warning(
            "the data folder {} cannot be used ({}): nothing is read from it or saved in it, and what "
            "is saved lasts until the game ends",
            _path, _unusable);
    } else if (!_unwritable.empty()) {
        engine::Log::Warning(
            "the data folder {} cannot be written ({}): what is saved from now on lasts until the game ends", _path,
            _unwritable);
    }
    // A folder that cannot be opened holds nothing that a second copy could overwrite.
    if (_lock < 0 || flock(_lock, LOCK_EX | LOCK_NB) == 0) return;

    // Saved first, since close may change errno.
    const int reason = errno;
    // The destructor does not run after a constructor throws, so the descriptor is closed here.
    close(_lock);
    if (reason != EWOULDBLOCK) Fail("cannot lock the data folder {}: {}", _path, std::strerror(reason));
    Fail("another copy of the game is using {}: close it, or choose another folder with --data-dir", _path);
}

DataFolder::~DataFolder() {
    if (_lock >= 0) close(_lock);
}

std::string DataFolder::File(std::string_view name) const {
    constexpr char forbidden[] = {'/', '\\', '\0'};
    // The length is passed because the list holds a NUL, which would end a C string. "a/b" and
    // ".." are refused, "..a" is not.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(forbidden, 0, sizeof forbidden) != name.npos) {
        Fail("\"{}\" cannot name a file of the data folder", name);
    }
    return fmt::format("{}/{}", _path, name);
}

}  // namespace platform
