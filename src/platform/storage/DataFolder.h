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
    /// Creates the folder if need be. Throws if another copy of the game holds it. One that cannot be created or
    /// written is still read: the game then plays on what it holds, and says why it cannot write.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return _path; }
    /// Empty if the folder could be written when it was opened; otherwise why not.
    const std::string& Unwritable() const { return _unwritable; }
    /// The path of a file in the folder. Throws on a name that is empty or could lead anywhere else.
    std::string File(std::string_view name) const;

private:
    std::string _path;
    std::string _unwritable;
    int _lock = -1;  ///< a file descriptor, so the lock ends with the process however that ends
};

}  // namespace platform
