#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Where this user's system keeps the game's data.
std::string UserDataFolder();

/// A new, empty folder that is removed with all it holds when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// The folder of everything the game keeps between runs, held for this process alone.
class DataFolder {
public:
    /// Creates the folder if need be. Throws if another copy of the game holds it. One that cannot be written is still
    /// read: the game then plays on what it holds, and says why it cannot write. One that cannot even be read, or is
    /// no folder, is left alone: the game then plays in memory.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return _path; }
    /// Empty if the folder could be written when it was opened; otherwise why not.
    const std::string& Unwritable() const { return _unwritable; }
    /// Empty if the folder could be read when it was opened; otherwise why not. It then cannot be written either.
    const std::string& Unusable() const { return _unusable; }
    /// The path of a file in the folder. Throws on a name that is empty or could lead anywhere else.
    std::string File(std::string_view name) const;

private:
    std::string _path;
    std::string _unwritable;
    std::string _unusable;
    /// The folder itself, opened: a file descriptor, so that the lock ends with the process however that ends. The
    /// folder is locked rather than a file in it, whose owner and rights could keep a copy from opening it.
    int _lock = -1;
};

}  // namespace platform
