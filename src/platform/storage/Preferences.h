#pragma once

#include <map>
#include <string>

namespace platform {

/// Small settings by key, in one plain JSON file.
class Preferences {
public:
    explicit Preferences(std::string path);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    /// Empty for a missing key.
    std::string GetString(const std::string& key) const;
    /// On disk when this returns, unless the disk refuses it: then it lasts for this run, and all are written again
    /// with the next one.
    void SetString(const std::string& key, const std::string& value);

private:
    std::string _path;
    std::map<std::string, std::string> _values;
};

}  // namespace platform
