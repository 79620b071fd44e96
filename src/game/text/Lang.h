#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "game/core/Singleton.h"

namespace KQ {

/// Every text the game shows, in the current language: "en", "fr", "sp" or "pt".
/// A change of language notifies nobody: screens read their texts when they set themselves up.
class Lang : public Singleton<Lang> {
public:
    /// Takes the stored language or, if there is no known one, the system's.
    void InitLang();
    /// Also stores the choice. An unknown code leaves the table empty.
    void ChangeLang(const std::string& lang);
    const std::string& GetCurrentLang() const { return _lang; }

    /// An unknown key throws.
    std::string GetText(std::string_view key) const;
    bool IsTextExist(std::string_view key) const { return _dic.contains(std::string(key)); }

private:
    static std::string CheckLanguage();

    std::unordered_map<std::string, std::string> _dic;
    std::string _lang;
};

/// The text of `key` in the current language, with its placeholders filled: `Tr("gainFree", {{"[TAG]", amount}})`.
std::string Tr(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values = {});

}  // namespace KQ
