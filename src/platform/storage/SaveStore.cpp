#include "platform/storage/SaveStore.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "engine/scene/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordCipher.h"

namespace platform {

using namespace engine;

namespace {

SaveTrouble TroubleOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveTrouble::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOENT:
        case ENOTDIR: return SaveTrouble::FolderUnwritable;
        default: return SaveTrouble::Other;
    }
}

}  // namespace

std::string SavePassword() {
    const char* setting = std::getenv("DUSTLINE_SAVE_PASSWORD");
    return setting && *setting ? setting : "dL7#qv2!Rk9_tx4";
}

SaveStore::SaveStore(const DataFolder& folder, std::string password)
    : _folder(folder),
      _password(std::move(password)),
      _trouble(folder.Unwritable().empty() ? SaveTrouble::None : SaveTrouble::FolderUnwritable) {}

SaveStore::~SaveStore() {
    if (_writer) Flush();
}

void SaveStore::SetEncoding(bool on) {
    if (on == _encoding) return;
    _encoding = on;
    std::erase_if(_known, [this](const auto& known) { return !_unsaved.contains(known.first); });
}

const std::optional<std::string>& SaveStore::Read(const std::string& identifier) {
    const auto known = _known.find(identifier);
    return known != _known.end() ? known->second : _known.emplace(identifier, ReadFromDisk(identifier)).first->second;
}

void SaveStore::Write(const std::string& identifier, const std::string& text) {
    _folder.File(identifier);  // refuses a bad identifier before anything is kept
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
    return unsaved != _unsaved.end() && unsaved->second.file ? &*unsaved->second.file : nullptr;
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
    do {
        _writer->Flush();
    } while (Collect());
}

void SaveStore::Keep(const std::string& identifier, std::optional<std::string> file) {
    Collect();
    Pending& pending = _unsaved[identifier] = {std::move(file), ++_versions};
    Send(identifier, pending);
}

void SaveStore::Send(const std::string& identifier, const Pending& pending) {
    const bool isRecord = !pending.file;
    _writer->Put(identifier, _folder.File(identifier), pending.version,
                 isRecord ? *_known.at(identifier) : *pending.file,
                 _encoding && isRecord ? std::optional(_password) : std::nullopt);
}

bool SaveStore::Collect() {
    bool taken = false;
    for (const DiskWriter::Outcome& outcome : _writer->TakeOutcomes()) {
        const auto unsaved = _unsaved.find(outcome.key);
        const bool latest = unsaved != _unsaved.end() && unsaved->second.version == outcome.version;
        if (outcome.error == 0) {
            if (latest) _unsaved.erase(unsaved);
            taken = true;
            continue;
        }
        if (latest) unsaved->second.refused = true;
        const SaveTrouble trouble = TroubleOf(outcome.error);
        if (trouble != _trouble) {
            Log::Warning("{}: what is saved stays in memory, and is saved again once the disk takes it",
                         outcome.message);
        }
        _trouble = trouble;
    }
    if (!taken) return false;

    // The disk takes files again: those that it refused go once more.
    bool sent = false;
    for (auto& [identifier, pending] : _unsaved) {
        if (!std::exchange(pending.refused, false)) continue;
        Send(identifier, pending);
        sent = true;
    }
    if (!sent && _trouble != SaveTrouble::None) {
        Log::Info("everything that was kept in memory is saved again");
        _trouble = SaveTrouble::None;
    }
    return sent;
}

std::optional<std::string> SaveStore::ReadFromDisk(const std::string& identifier) const {
    const std::string path = _folder.File(identifier);
    try {
        const std::optional<std::string> content = ReadFile(path);
        if (!content) Log::Info("nothing is stored under \"{}\" yet", identifier);
        return content && _encoding ? DecodeRecord(*content, _password) : content;
    } catch (const std::exception& error) {
        Log::Error("the record \"{}\" cannot be read: {}. It is kept as {}", identifier, error.what(), SetAside(path));
        return std::nullopt;
    }
}

}  // namespace platform
