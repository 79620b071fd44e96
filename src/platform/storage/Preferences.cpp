#include "platform/storage/Preferences.h"

#include "platform/storage/JsonFile.h"

namespace platform {

Preferences::Preferences(std::string path) : _path(std::move(path)), _values(ReadJsonFile<decltype(_values)>(_path)) {}

std::string Preferences::GetString(const std::string& key) const {
    return HasKey(key) ? _values.at(key) : "";
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
    try {
        WriteJsonFile(_path, _values);
    } catch (const WriteError& error) {
        engine::Log::Warning("the setting {} lasts for this run only: {}", key, error.what());
    }
}

}  // namespace platform
