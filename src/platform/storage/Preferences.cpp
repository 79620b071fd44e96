/*
 * Keeps string settings in a map that is loaded once, at construction. Reads use the map alone; a
 * changed value updates it and hands the whole map to the store as one file.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/JsonFile.h"

namespace platform {

Preferences::Preferences(SaveStore& store, std::string fileName)
    : _store(store), _fileName(std::move(fileName)), _values(ReadJsonFile<decltype(_values)>(store, _fileName)) {}

std::string Preferences::GetString(const std::string& key) const {
    return HasKey(key) ? _values.at(key) : "";
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    if (_values.contains(key) && _values.at(key) == value) return;  // as it is on disk already
    _values[key] = value;
    WriteJsonFile(_store, _fileName, _values);
}

}  // namespace platform
