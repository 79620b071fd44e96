#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KQ {

enum class Language { English, French, Spanish, Portuguese };
/// The codes under which the choice is stored, in the order of Language.
inline constexpr std::array<std::string_view, 4> LanguageCodes{"en", "fr", "sp", "pt"};

/// One text in the four languages. Given once, it is the same in all.
struct Wording {
    const char* en;
    const char* fr = en;
    const char* sp = en;
    const char* pt = en;

    const char* operator[](Language language) const {
        return std::array{en, fr, sp, pt}[static_cast<size_t>(language)];
    }
};

struct TextRow {
    const char* key;
    Wording wording;
};

/// The texts of one language, in the making.
class TextTable {
public:
    struct Entry {
        std::string key;
        std::string text;
    };

    explicit TextTable(Language language) : _language(language) {}

    void Add(std::span<const TextRow> rows, const std::string& keySuffix = "") {
        for (const TextRow& row : rows) entries.push_back({row.key + keySuffix, row.wording[_language]});
    }
    /// For a text that is put together from pieces.
    void Add(std::string key, const std::function<std::string(Language)>& compose) {
        entries.push_back({std::move(key), compose(_language)});
    }

    std::vector<Entry> entries;

private:
    Language _language;
};

// One source file each.
void AddGeneralTexts(TextTable& table);
void AddMissionTexts(TextTable& table);
void AddObjectiveTexts(TextTable& table);
void AddBasecampTexts(TextTable& table);
void AddItemTexts(TextTable& table);
void AddUpgradeTexts(TextTable& table);
void AddShopTexts(TextTable& table);
void AddStoryTexts(TextTable& table);
void AddScreenTexts(TextTable& table);

/// All of the above.
TextTable AllTexts(Language language);

}  // namespace KQ
