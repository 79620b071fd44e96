#pragma once

#include <map>
#include <string>

namespace platform {

class SaveStore;

/// Small settings by key, in one plain JSON file of the data folder.
class Preferences {
public:
    /// `store` outlasts this.
    Preferences(SaveStore& store, std::string fileName);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    /// Empty for a missing key.
    std::string GetString(const std::string& key) const;
    /// On disk soon after, as a record is, unless the disk refuses it: then it is kept as a record is.
    void SetString(const std::string& key, const std::string& value);

private:
    SaveStore& _store;
    std::string _fileName;
    std::map<std::string, std::string> _values;
};

}  // namespace platform
