#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

class DataFolder;

/// The setting DUSTLINE_SAVE_PASSWORD, or the default password when it is not set.
std::string SavePassword();

/// One text per identifier, each in a file of that name. Deciphering is slow, so each file is read at most once.
/// An identifier that is no plain file name throws.
class SaveStore {
public:
    SaveStore(const DataFolder& folder, std::string password);

    /// Off at first: texts are then stored as they are.
    void SetEncoding(bool on);

    /// Nothing if there is no such record. One that cannot be read or deciphered is logged, set aside and absent.
    const std::optional<std::string>& Read(const std::string& identifier);
    /// On disk when this returns. Throws on failure, and the old record stays.
    void Write(const std::string& identifier, const std::string& text);

private:
    std::optional<std::string> ReadFromDisk(const std::string& identifier) const;

    const DataFolder& _folder;
    std::string _password;
    bool _encoding = false;
    std::unordered_map<std::string, std::optional<std::string>> _known;
};

}  // namespace platform
