/*
 * Keeps the newest texts in memory while a writer puts them on disk. A write is noted in
 * `_unsaved` under a fresh version, and Keep sends it to the DiskWriter at once or holds it until
 * the outermost group closes. Collect later compares the writer's outcomes with those versions,
 * forgets what has landed and updates `_trouble`. Once OffDisk holds, records are no longer read
 * from disk and Keep hands nothing more over, so new writes stay in memory.
 */
#include "platform/storage/SaveStore.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/scene/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Journal.h"
#include "platform/storage/RecordCipher.h"

namespace platform {

using namespace engine;

namespace {

/// Enciphered with the password, it tells a record saved under another password from a damaged one.
constexpr const char* PasswordCheck = ".passwordCheck";
constexpr const char* PasswordCheckText = "Dustline";
constexpr const char* Journal = ".journal";

SaveTrouble TroubleOf(int code) {
    switch (code) {
        case ENOSPC:
        // A used-up quota or a file size limit counts as a full disk.
        case EDQUOT:
        case EFBIG: return SaveTrouble::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        // A missing folder, or a path that leads through a plain file, counts as an unwritable
        // folder.
        case ENOENT:
        case ENOTDIR: return SaveTrouble::FolderUnwritable;
        default: return SaveTrouble::Other;
    }
}

SaveTrouble TroubleOf(const DataFolder& folder) {
    // Asked first, since this trouble keeps the whole run off the disk, while a folder that is
    // merely unwritable is still read.
    if (!folder.Unusable().empty()) return SaveTrouble::FolderUnusable;
    return folder.Unwritable().empty() ? SaveTrouble::None : SaveTrouble::FolderUnwritable;
}

}  // namespace

std::string SavePassword() {
    const char* setting = std::getenv("DUSTLINE_SAVE_PASSWORD");
    // A variable that is set but empty counts as not set.
    return setting && *setting ? setting : "dL7#qv2!Rk9_tx4";
}

// Holds the folder by reference, so the folder must outlive the store.
SaveStore::SaveStore(const DataFolder& folder, std::string password)
    : _folder(folder),
      _password(std::move(password)),
      _trouble(TroubleOf(folder)),
      _writer(std::make_unique<DiskWriter>(folder.File(Journal))) {
    // Has to come before the first Read, which would otherwise cache a record as it was before the
    // interrupted save was finished.
    if (folder.Unwritable().empty()) FinishWrites(folder.File(Journal));
}

SaveStore::~SaveStore() {
    // A store that was moved from has no writer left, and nothing to wait for.
    if (!_writer) return;
    Flush();
    // A folder that cannot be written has said so already.
    if (!_unsaved.empty() && (_trouble == SaveTrouble::DiskFull || _trouble == SaveTrouble::Other)) {
        Log::Warning("{} records and files could not be saved before the game closed", _unsaved.size());
    }
}

void SaveStore::SetEncoding(bool on) {
    if (on == _encoding) return;
    _encoding = on;
    // Texts read under the other setting are dropped, so that the next Read takes them from disk
    // afresh. Unsaved ones stay: memory has their only new copy, and Send looks them up here.
    // References that Read gave to dropped texts end with this.
    std::erase_if(_known, [this](const auto& known) { return !_unsaved.contains(known.first); });
    if (on) CheckPassword();
}

void SaveStore::CheckPassword() {
    if (OffDisk()) return;
    const std::optional<std::string> check = ReadFile(PasswordCheck);
    if (!check) {
        // A folder from before the check, or a new one: what it holds is read as before, and the check joins it.
        if (_folder.Unwritable().empty()) {
            // Goes straight to the writer without an entry in `_unsaved`, so Unsaved does not
            // count it. Its outcome still passes through Collect, where a refusal sets the
            // trouble.
            _writer->Put({{PasswordCheck, _folder.File(PasswordCheck), ++_versions, PasswordCheckText, _password}});
        }
        return;
    }
    try {
        // Another password shows itself either by an exception or by a different text; both lead
        // on to the search through the records.
        if (DecodeRecord(*check, _password) == PasswordCheckText) return;
    } catch (const std::exception&) {
    }
    // Mends a damaged check that kept every later run in memory: the records themselves say which password is theirs.
    if (HoldsARecordOfThisPassword()) {
        Log::Warning("{} is damaged, and is written again", _folder.File(PasswordCheck));
        _writer->Put({{PasswordCheck, _folder.File(PasswordCheck), ++_versions, PasswordCheckText, _password}});
        return;
    }
    Log::Warning(
        "the records in {} were saved under another password: they are left as they are, and this run "
        "lasts in memory",
        _folder.Path());
    // Lasts for the rest of the run, since Collect leaves `_trouble` alone once OffDisk holds.
    _trouble = SaveTrouble::WrongPassword;
}

bool SaveStore::HoldsARecordOfThisPassword() const {
    std::error_code error;
    // With the error code, a folder that cannot be listed gives an empty loop, and so the answer
    // false.
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path(), error)) {
        const std::string name = entry.path().filename().string();
        // Passes over the store's own check and journal, whose names begin with a dot.
        if (name.starts_with('.')) continue;
        try {
            // The free function, not the member, which would log an unreadable file and set it
            // aside. Here such a file is merely skipped.
            const std::optional<std::string> content = platform::ReadFile(entry.path().string());
            // A wrong key rarely leaves a valid padding, and never text that parses.
            if (content && nlohmann::json::accept(DecodeRecord(*content, _password))) return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

bool SaveStore::OffDisk() const {
    return _trouble == SaveTrouble::WrongPassword || _trouble == SaveTrouble::FolderUnusable;
}

const std::optional<std::string>& SaveStore::Read(const std::string& identifier) {
    const auto known = _known.find(identifier);
    // An absent record is remembered too, as an empty optional, so it is looked for and logged
    // only once. The reference survives later insertions into the map, and a later Write changes
    // the text behind it.
    return known != _known.end() ? known->second : _known.emplace(identifier, ReadFromDisk(identifier)).first->second;
}

void SaveStore::Write(const std::string& identifier, const std::string& text) {
    _folder.File(identifier);  // refuses a bad identifier before anything is kept
    // Must precede Keep, which may call Send at once, and Send takes the text from here.
    _known[identifier] = text;
    Keep(identifier, std::nullopt);
}

void SaveStore::WriteFile(const std::string& identifier, std::string content) {
    _folder.File(identifier);
    Keep(identifier, std::move(content));
}

const std::string* SaveStore::Unwritten(const std::string& identifier) {
    Collect();
    const auto unsaved = _unsaved.find(identifier);
    // Null for a pending record too, as it has no `file`. The pointer leads into `_unsaved`, so it
    // ends when Collect erases the entry or another write replaces it.
    return unsaved != _unsaved.end() && unsaved->second.file ? &*unsaved->second.file : nullptr;
}

std::optional<std::string> SaveStore::ReadFile(const std::string& identifier) const {
    const std::string path = _folder.File(identifier);
    // Asks for less than OffDisk: under a wrong password these files can still be read, since they
    // are never enciphered.
    if (!_folder.Unusable().empty()) return std::nullopt;
    try {
        return platform::ReadFile(path);
    } catch (const std::exception& error) {
        Log::Warning("{} is damaged ({}); it is kept as {}", path, error.what(), SetAside(identifier));
        return std::nullopt;
    }
}

std::string SaveStore::SetAside(const std::string& identifier) const {
    const std::string path = _folder.File(identifier);
    // Off the disk nothing is moved, so the answer is the file's present path.
    return OffDisk() ? path : platform::SetAside(path);
}

SaveTrouble SaveStore::Trouble() {
    Collect();
    return _trouble;
}

size_t SaveStore::Unsaved() {
    Collect();
    return _unsaved.size();
}

void SaveStore::Flush() {
    // The writer goes first, so that its outcomes are there to collect. Writes held by an open
    // group have not been sent, and are not covered.
    _writer->Flush();
    Collect();
}

void SaveStore::Keep(const std::string& identifier, std::optional<std::string> file) {
    Collect();
    // Replaces whatever still waited under this name. Off the disk the entry simply stays, and
    // Unsaved goes on counting it.
    _unsaved[identifier] = {std::move(file), ++_versions};
    if (OffDisk()) return;
    if (_groups > 0) {
        _grouped.insert(identifier);
    } else {
        Send({identifier});
    }
}

void SaveStore::CloseGroup() {
    // An inner group only lowers the count: closing one of two leaves 1, and nothing is sent.
    if (--_groups > 0 || _grouped.empty()) return;
    Send(std::exchange(_grouped, {}));
}

// Hands everything over in a single Put, so that a group stays together. Three writes to one
// record within a group become one file with the last text. Each identifier must still be in
// `_unsaved`, and a record's text in `_known`; both hold because Collect erases only versions the
// writer has reported.
void SaveStore::Send(const std::set<std::string>& identifiers) {
    std::vector<DiskWriter::File> files;
    for (const std::string& identifier : identifiers) {
        const Pending& pending = _unsaved.at(identifier);
        const bool isRecord = !pending.file;
        files.push_back({identifier, _folder.File(identifier), pending.version,
                         isRecord ? *_known.at(identifier) : *pending.file,
                         _encoding && isRecord ? std::optional(_password) : std::nullopt});
    }
    _writer->Put(std::move(files));
}

void SaveStore::Collect() {
    for (const DiskWriter::Outcome& outcome : _writer->TakeOutcomes()) {
        if (outcome.error == 0) {
            const auto unsaved = _unsaved.find(outcome.key);
            // If version 8 was written while 7 was on its way, the success of 7 leaves the entry
            // in place until 8 has landed.
            if (unsaved != _unsaved.end() && unsaved->second.version == outcome.version) _unsaved.erase(unsaved);
            // The disk takes nothing without all that it refused before.
            if (_trouble != SaveTrouble::None && !OffDisk()) {
                Log::Info("everything that was kept in memory is saved again");
                _trouble = SaveTrouble::None;
            }
            continue;
        }
        const SaveTrouble trouble = TroubleOf(outcome.error);
        // Logged only when the kind of trouble changes, so a disk that stays full does not fill
        // the log.
        if (trouble != _trouble) {
            Log::Warning("{}: what is saved stays in memory, and is saved again once the disk takes it",
                         outcome.message);
        }
        if (!OffDisk()) _trouble = trouble;
    }
}

std::optional<std::string> SaveStore::ReadFromDisk(const std::string& identifier) const {
    const std::string path = _folder.File(identifier);
    if (OffDisk()) return std::nullopt;  // said once already, and what is there stays as it is
    try {
        const std::optional<std::string> content = platform::ReadFile(path);
        if (!content) Log::Info("nothing is stored under \"{}\" yet", identifier);
        // A missing file gives nothing, while one that cannot be read or deciphered throws and is
        // set aside below, out of the way of the next Write.
        return content && _encoding ? DecodeRecord(*content, _password) : content;
    } catch (const std::exception& error) {
        Log::Error("the record \"{}\" cannot be read: {}. It is kept as {}", identifier, error.what(),
                   SetAside(identifier));
        return std::nullopt;
    }
}

}  // namespace platform
