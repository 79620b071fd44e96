/*
 * Holds the text table to what the game asks of it: a language chosen at start, keys assembled
 * from catalogue ids, and translations that keep their placeholders, glyphs, number grouping and
 * story form. The table is one shared instance, so a language set by one check stays set for
 * whatever reads Tr next. The sweeps go through InEachLanguage, which switches the table and then
 * hands over the matching Language. Placeholder substitution is checked apart, without the
 * fixture.
 */
#include <regex>
#include <set>

#include "engine/scene/Strings.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "game/text/EregiReplace.h"
#include "game/text/TextTable.h"
#include "support/GameTest.h"

using namespace engine;
using namespace KQ;

namespace {

class Texts : public test::GameTest {
protected:
    static Lang& Table() { return Lang::Instance(); }

    // The index doubles as the Language value, so LanguageCodes must list its codes in the order
    // of that enum. The table is left in the last language, not in the one it had before.
    static void InEachLanguage(const std::function<void(Language)>& check) {
        for (size_t i = 0; i < LanguageCodes.size(); ++i) {
            SCOPED_TRACE(LanguageCodes[i]);
            Table().ChangeLang(std::string(LanguageCodes[i]));
            check(static_cast<Language>(i));
        }
    }
};

// Takes from each '[' up to but not including the next ']', so "[TAG0] of [TAG1]" gives "[TAG0"
// and "[TAG1". A multiset lets a translation reorder placeholders but not drop or repeat one; an
// unclosed '[' takes the rest of the text.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (size_t at = 0; (at = text.find('[', at)) != std::string::npos; ++at)
        found.insert(text.substr(at, text.find(']', at) - at));
    return found;
}

TEST_F(Texts, TheStoredLanguageWinsAndAnyOtherCodeFallsBackToTheSystems) {
    const struct {
        const char *stored, *system, *chosen, *enter;
    } cases[] = {
        {"", "de_DE", "en", "PLAY"},    {"", "pt_BR", "pt", "JOGAR"},   {"", "es_ES", "sp", "JUGAR"},
        {"sp", "fr_FR", "sp", "JUGAR"}, {"xx", "fr_FR", "fr", "JOUER"},
    };
    platform::Preferences& preferences = platform::GetServices().preferences;
    // InitLang also writes its choice back to the preferences, so each case must store its own
    // code first. An empty or unknown code gives way to LANG, and a system language that is not on
    // offer, as de_DE here, ends in English.
    for (const auto& [stored, system, chosen, enter] : cases) {
        preferences.SetString("lang", stored);
        setenv("LANG", system, true);
        Table().InitLang();
        EXPECT_EQ(Table().GetCurrentLang(), chosen);
        EXPECT_EQ(preferences.GetString("lang"), chosen);
        EXPECT_EQ(Tr("enter"), enter);
    }
    unsetenv("LANG");
    EXPECT_FALSE(Table().IsTextExist("Enter"));
    EXPECT_THROW(Tr("Enter"), std::runtime_error);
}

TEST_F(Texts, EveryKeyBuiltFromTheCatalogueExists) {
    std::vector<std::string> keys;
    const auto add = [&keys](std::initializer_list<std::string> more) { keys.insert(keys.end(), more); };
    for (const auto& [id, bike] : Catalogue().GetBikeList())
        add({"title_" + id, "category_" + bike.m_category, "class_bike_" + bike.m_category});
    // The category is the second part of the id: weapon_pistol_8 asks for category_pistol.
    for (const auto& [id, weapon] : Catalogue().GetWeaponList())
        add({"title_" + id, "detail_" + id, "category_" + Split(id, '_')[1]});
    // The last letter of a suit id is its gender; both forms are asked for, whichever one the list
    // holds.
    for (const auto& [id, suit] : Catalogue().GetSuitList()) {
        for (const char gender : {'m', 'f'})
            add({"title_" + id.substr(0, id.size() - 1) + gender, "detail_" + id.substr(0, id.size() - 1) + gender});
    }
    for (const auto& [id, device] : Catalogue().GetDeviceList()) add({"title_" + id, "detail_" + id});
    for (const auto& [id, pack] : Catalogue().GetShopPackList()) add({"title_" + id, pack.m_currency + "Icon"});
    for (const auto& [id, mission] : Catalogue().GetMissionList()) {
        add({mission.m_mainObjective, "detail_" + mission.m_mainObjective, "missionOn_" + mission.m_groundType,
             "category_" + mission.m_recommendedBike, "storyStartMission_" + mission.m_missionBriefId});
        if (id != "editorWater") add({"storyStartMission_" + id});
        if (!mission.m_missionBriefId_victory.empty()) add({"storyStartMission_" + mission.m_missionBriefId_victory});
        if (!mission.m_mainObjective_name.empty()) add({mission.m_mainObjective_name});
    }
    // Searching back from the third character from the end skips the underscore before a one-digit
    // level: x_frame_1 gives frame_1. A two-digit level would be cut to its number alone.
    for (const auto& [id, upgrade] : Catalogue().GetBikeUpgradeList())
        add({id.substr(id.rfind('_', id.size() - 3) + 1)});
    for (const auto& [id, upgrade] : Catalogue().GetWeaponUpgradeList()) add({id.substr(id.find("wu_"))});
    for (const char grade : std::string("ABCDEF")) {
        for (const char* shade : {"+", "", "-"}) add({fmt::format("agentRanking_{}{}", grade, shade)});
    }
    InEachLanguage([&](Language) {
        for (const std::string& key : keys) EXPECT_TRUE(Table().IsTextExist(key)) << key;
    });
}

TEST_F(Texts, AKeyHasTheSamePlaceholdersInEveryLanguage) {
    const TextTable english = AllTexts(Language::English);
    InEachLanguage([&](Language) {
        for (const auto& [key, text] : english.entries) EXPECT_EQ(Placeholders(Tr(key)), Placeholders(text)) << key;
    });
}

TEST_F(Texts, EveryCharacterHasAGlyphAndNoMarkupIsLeftShowing) {
    InEachLanguage([](Language language) {
        for (const auto& [key, text] : AllTexts(language).entries) {
            // A text that opens with "<<" may show angle brackets; in the others a '<' among the
            // glyphs is a tag the parser did not take.
            const bool isDecorated = text.starts_with("<<");
            for (const TextLayout::Glyph& glyph : LayOutText(ParseRichText(text, {}), {}).glyphs) {
                EXPECT_TRUE(glyph.sprite || glyph.font->Has(glyph.character)) << key << " " << int(glyph.character);
                EXPECT_TRUE(isDecorated || glyph.character != '<') << key;
            }
        }
    });
}

TEST_F(Texts, NoLineBreaksANumberAtItsThousands) {
    // The lookahead asks for exactly three digits after the space: "10 000" matches, "2 1000" does
    // not.
    const std::regex splittable(R"(\d \d{3}(?!\d))");  // grouped by an ordinary space
    InEachLanguage([&](Language language) {
        for (const auto& [key, text] : AllTexts(language).entries)
            EXPECT_FALSE(std::regex_search(text, splittable)) << key << ": " << text;
    });
}

TEST_F(Texts, AStoryIsATitleAndPagesThatAreNotEmpty) {
    InEachLanguage([](Language language) {
        for (const auto& [key, text] : AllTexts(language).entries) {
            if (!key.starts_with("storyStartMission_") || key.ends_with("intro_2")) continue;
            const std::vector<std::string> halves = Split(text, '|');
            ASSERT_EQ(halves.size(), 2u) << key;
            for (const std::string& page : Split(halves[1], ';')) EXPECT_FALSE(page.empty() || page[0] == ' ') << key;
        }
    });
}

// Without arguments Tr leaves [TAG0] and its like in the text. The English checks must come before
// the switch to French.
TEST_F(Texts, ComposedTextsHaveTheirForm) {
    EXPECT_EQ(
        Tr("frame_1"),
        "<align=left><#ffffff><b>Frame GT</b></color> <size=20><#abfff2>Level 1</color></size></align><br><br>"
        "<align=left><size=16>Tilt "
        "Ground</size><line-height=0><br><align=right><#128200>+[TAG0]%</color><line-height=1em><br>"
        "<align=left><size=16>Tilt "
        "Air</size><line-height=0><br><align=right><#128200>+[TAG1]%</color><line-height=1em><br>"
        "<align=left><size=16>Hp</size><line-height=0><br><align=right><#128200>+[TAG2]%</color><line-height=1em>");
    EXPECT_THAT(Tr("engine_5"), testing::HasSubstr("<#128200>[TAG2]%"));
    EXPECT_EQ(Tr("wu_frame_1", {{"[TAG]", "5"}}),
              "<align=left><#ffffff><b>Frame Police</b></color> <size=20><#abfff2>Level 1</color></size><br><br>"
              "<align=center><size=16>Fire rate</size> <#128200>+5%</color></align>");
    EXPECT_EQ(Tr("detail_weapon_pistol_8"),
              "<size=24><#ffcc00><b>Pistol</b></color></size><br><b>Pros</b> <#cccccc>Lightweight, Precision, "
              "Versatile.</color><br>"
              "<b>Cons</b> <#cccccc>Limited Firepower, Range, Rate of Fire.</color>");
    Table().ChangeLang("fr");
    EXPECT_EQ(Tr("title_bike_22_atv"),
              "<font=spyagency3_2cond SDF><size=24><b>XR Vulcan Tiger "
              "125cc</b></size></font><br><size=20><#ffcc00>QUAD</color></size>");
}

TEST(Placeholders, AreReplacedEverywhereAndInTurn) {
    using EregiReplace::Replace;
    // Spare replacements and patterns that do not occur are ignored, and [TAG] does not match
    // inside [TAG1].
    EXPECT_EQ(Replace("[TAG] [TAG1] [TAG]", {"[TAG]", "[TAG1]", "[N]"}, {"a", "b", "c", "spare"}), "a b a");
    // The inserted [A] is not replaced again, but the inserted [B] is, since the second pattern
    // runs over the result of the first.
    EXPECT_EQ(Replace("[A]", {"[A]", "[B]"}, {"[A][B]", "x"}), "[A]x");
    // Too few replacements is an error even if the text holds none of the patterns.
    EXPECT_THROW(Replace("text", {"[A]", "[B]"}, {"x"}), std::runtime_error);
    EXPECT_THROW(Replace("text", {""}, {"x"}), std::runtime_error);
}

}  // namespace
