#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

class DataFolder;

/// The setting DUSTLINE_SAVE_PASSWORD, or the default password when it is not set.
std::string SavePassword();

/// Why records stay in memory instead of reaching the disk.
enum class SaveTrouble { None, DiskFull, FolderUnwritable, Other };

/// One text per identifier, each in a file of that name. Deciphering is slow, so each file is read at most once.
/// An identifier that is no plain file name throws.
class SaveStore {
public:
    SaveStore(const DataFolder& folder, std::string password);

    /// Off at first: texts are then stored as they are.
    void SetEncoding(bool on);

    /// Nothing if there is no such record. One that cannot be read or deciphered is logged, set aside and absent.
    const std::optional<std::string>& Read(const std::string& identifier);
    /// Read back at once, and on disk when this returns unless the disk refuses it. Then the old record stays on disk,
    /// the new one in memory, and it is written again after the next record that the disk takes.
    void Write(const std::string& identifier, const std::string& text);

    /// A file of the folder that is no record: stored as it is, never enciphered, and kept as a record is while the
    /// disk refuses it.
    void WriteFile(const std::string& identifier, std::string content);
    /// What WriteFile last gave under this name, while it is in memory alone.
    const std::string* Unwritten(const std::string& identifier) const;

    /// What kept the last record from the disk, or None once all are there again.
    SaveTrouble Trouble() const { return _trouble; }
    /// How many records and files are in memory alone.
    size_t Unsaved() const { return _unsaved.size(); }

private:
    std::optional<std::string> ReadFromDisk(const std::string& identifier) const;
    /// Tries this one, and if the disk takes it, all that wait.
    void Store(const std::string& identifier);
    /// False if it stays unsaved.
    bool TryToStore(const std::string& identifier);

    const DataFolder& _folder;
    std::string _password;
    bool _encoding = false;
    std::unordered_map<std::string, std::optional<std::string>> _known;
    /// Newer than on disk: a record, whose text is in `_known`, or a file with its content.
    std::map<std::string, std::optional<std::string>> _unsaved;
    SaveTrouble _trouble = SaveTrouble::None;
};

}  // namespace platform
