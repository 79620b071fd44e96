#include "platform/storage/SaveStore.h"

#include <cstdlib>

#include "engine/scene/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordCipher.h"

namespace platform {

using namespace engine;

std::string SavePassword() {
    const char* setting = std::getenv("DUSTLINE_SAVE_PASSWORD");
    return setting && *setting ? setting : "dL7#qv2!Rk9_tx4";
}

SaveStore::SaveStore(const DataFolder& folder, std::string password)
    : _folder(folder), _password(std::move(password)) {}

void SaveStore::SetEncoding(bool on) {
    if (on != _encoding) _known.clear();
    _encoding = on;
}

const std::optional<std::string>& SaveStore::Read(const std::string& identifier) {
    const auto known = _known.find(identifier);
    return known != _known.end() ? known->second : _known.emplace(identifier, ReadFromDisk(identifier)).first->second;
}

void SaveStore::Write(const std::string& identifier, const std::string& text) {
    WriteFileAtomically(_folder.File(identifier), _encoding ? EncodeRecord(text, _password) : text);
    _known[identifier] = text;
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
