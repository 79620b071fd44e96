#include "platform/storage/SaveStore.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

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
    _unsaved[identifier] = std::nullopt;
    Store(identifier);
}

void SaveStore::WriteFile(const std::string& identifier, std::string content) {
    _folder.File(identifier);
    _unsaved[identifier] = std::move(content);
    Store(identifier);
}

const std::string* SaveStore::Unwritten(const std::string& identifier) const {
    const auto unsaved = _unsaved.find(identifier);
    return unsaved != _unsaved.end() && unsaved->second ? &*unsaved->second : nullptr;
}

void SaveStore::Store(const std::string& identifier) {
    if (!TryToStore(identifier)) return;

    // The disk takes records again: those that waited go after this one, until it refuses one.
    std::vector<std::string> waiting;
    for (const auto& [other, content] : _unsaved) waiting.push_back(other);
    for (const std::string& other : waiting) {
        if (!TryToStore(other)) return;
    }
    if (_trouble != SaveTrouble::None) Log::Info("everything that was kept in memory is saved again");
    _trouble = SaveTrouble::None;
}

bool SaveStore::TryToStore(const std::string& identifier) {
    const std::optional<std::string>& file = _unsaved.at(identifier);
    try {
        const std::string& text = file ? *file : *_known.at(identifier);
        WriteFileAtomically(_folder.File(identifier), _encoding && !file ? EncodeRecord(text, _password) : text);
    } catch (const WriteError& error) {
        const SaveTrouble trouble = TroubleOf(error.code);
        if (trouble != _trouble) {
            Log::Warning("{}: what is saved stays in memory, and is saved again once the disk takes it", error.what());
        }
        _trouble = trouble;
        return false;
    }
    _unsaved.erase(identifier);
    return true;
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
