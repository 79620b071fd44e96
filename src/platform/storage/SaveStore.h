#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/storage/DiskWriter.h"

namespace platform {

class DataFolder;

/// The setting DUSTLINE_SAVE_PASSWORD, or the default password when it is not set.
std::string SavePassword();

/// Why records stay in memory instead of reaching the disk.
enum class SaveTrouble { None, DiskFull, FolderUnwritable, FolderUnusable, WrongPassword, Other };

/// One text per identifier, each in a file of that name. Deciphering is slow, so each file is read at most once; the
/// disk is slow to take a file, so files are written on a thread of their own. An identifier that is no plain file name
/// throws.
class SaveStore {
public:
    /// Finishes first the last save that a kill interrupted, if any.
    SaveStore(const DataFolder& folder, std::string password);
    SaveStore(SaveStore&&) = default;
    /// Waits for the disk, and says in the log what it refused.
    ~SaveStore();

    /// Off at first: texts are then stored as they are. Switching it on checks the password against the folder's
    /// check record, or leaves one there: under another password, the records on disk are neither read nor
    /// overwritten, and the run lasts in memory.
    void SetEncoding(bool on);

    /// Nothing if there is no such record. One that cannot be read or deciphered is logged, set aside and absent.
    const std::optional<std::string>& Read(const std::string& identifier);
    /// Read back at once, and on disk soon after unless the disk refuses it. Then the old record stays on disk, the
    /// new one in memory, and it is written again as soon as the disk takes files, or when the store ends.
    void Write(const std::string& identifier, const std::string& text);

    /// A file of the folder that is no record: stored as it is, never enciphered, and kept as a record is until the
    /// disk takes it.
    void WriteFile(const std::string& identifier, std::string content);
    /// What WriteFile last gave under this name, until the disk has it.
    const std::string* Unwritten(const std::string& identifier);
    /// A file of the folder that is no record, as it is on disk: nothing if there is none, or if it cannot be read
    /// (which is logged).
    std::optional<std::string> ReadFile(const std::string& identifier) const;
    /// Moves a damaged file of the folder out of the way, and returns where it is now.
    std::string SetAside(const std::string& identifier) const;

    /// While one is open, what is written reaches the disk only when the outermost closes, and then whole or not at
    /// all: for what one action of the player changes.
    class Group {
    public:
        explicit Group(SaveStore& store) : _store(store) { ++_store._groups; }
        ~Group() { _store.CloseGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        SaveStore& _store;
    };

    /// What kept the last record from the disk, or None once all are there again.
    SaveTrouble Trouble();
    /// How many records and files are not on disk yet.
    size_t Unsaved();
    /// Tries at once what waits, and waits until the disk has taken or refused everything written so far.
    void Flush();

private:
    /// Newer than on disk: a record, whose text is in `_known`, or a file with its content.
    struct Pending {
        std::optional<std::string> file;
        uint64_t version;
    };

    std::optional<std::string> ReadFromDisk(const std::string& identifier) const;
    void CheckPassword();
    /// Whether any file of the folder deciphers, under the password, to a record.
    bool HoldsARecordOfThisPassword() const;
    /// Whether the disk is to be left alone for the rest of the run.
    bool OffDisk() const;
    void Keep(const std::string& identifier, std::optional<std::string> file);
    void Send(const std::set<std::string>& identifiers);
    void CloseGroup();
    /// Takes in what the disk has done since.
    void Collect();

    const DataFolder& _folder;
    std::string _password;
    bool _encoding = false;
    std::unordered_map<std::string, std::optional<std::string>> _known;
    std::map<std::string, Pending> _unsaved;
    std::set<std::string> _grouped;  ///< written in the open group
    int _groups = 0;                 ///< open
    uint64_t _versions = 0;
    SaveTrouble _trouble = SaveTrouble::None;
    std::unique_ptr<DiskWriter> _writer;  ///< held apart, so that the store can move
};

}  // namespace platform
