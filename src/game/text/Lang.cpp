/*
 * Chooses the language and answers lookups of its texts. InitLang passes the result of
 * CheckLanguage to ChangeLang, which refills the map and stores the choice; until that has run,
 * GetText throws for any key. Tr adds the values to a text that GetText has found.
 */
#include "game/text/Lang.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Log.h"
#include "game/text/EregiReplace.h"
#include "game/text/TextTable.h"
#include "platform/Services.h"
#include "platform/SystemLanguage.h"

namespace KQ {
namespace {

using namespace engine;

constexpr const char* PreferenceKey = "lang";

std::optional<Language> LanguageOf(std::string_view code) {
    const auto found = std::ranges::find(LanguageCodes, code);
    if (found == LanguageCodes.end()) return std::nullopt;
    // The position in LanguageCodes is taken as the enum value, so both have to keep the same
    // order.
    return static_cast<Language>(found - LanguageCodes.begin());
}

}  // namespace

void Lang::InitLang() {
    Log::Info("CHECKLANG > InitLang1");
    ChangeLang(CheckLanguage());
}

std::string Lang::CheckLanguage() {
    std::string stored = platform::GetServices().preferences.GetString(PreferenceKey);
    if (LanguageOf(stored)) return stored;
    const std::string system = platform::SystemLanguage();
    // The system's code for Spanish differs from the one used here; without this line Spanish
    // players would get English.
    if (system == "es") return "sp";
    return system == "fr" || system == "pt" ? system : "en";
}

void Lang::ChangeLang(const std::string& lang) {
    _lang = lang;
    Log::Info("CHECKLANG > LANG > ChangeLang - {}", _lang);
    _dic.clear();
    if (const std::optional<Language> language = LanguageOf(_lang)) {
        if (language == Language::English) Log::Info("lang EN !!");
        if (language == Language::French) Log::Info("lang FR !!");
        for (auto& [key, text] : AllTexts(*language).entries) {
            if (!_dic.emplace(key, std::move(text)).second) Log::Error("the text key \"{}\" is given twice", key);
        }
    }
    platform::GetServices().preferences.SetString(PreferenceKey, _lang);
}

std::string Lang::GetText(std::string_view key) const {
    const auto found = _dic.find(std::string(key));
    if (found == _dic.end()) Fail("there is no text \"{}\" in the language \"{}\"", key, _lang);
    return found->second;
}

std::string Tr(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string text = Lang::Instance().GetText(key);
    for (const auto& [placeholder, value] : values) {
        // One pair at a time, in the order given, so a value that contains a later placeholder has
        // it filled too.
        text = EregiReplace::Replace(std::move(text), {std::string(placeholder)}, {value});
    }
    return text;
}

}  // namespace KQ
