/*
 * Reads the maps of the campaign and checks that together they use everything the game offers.
 * Walk gathers words, kinds, text keys and markers from each map into one CampaignContents, and
 * Missing then compares these with the vocabulary, a list of kinds and the English texts. Markers
 * alone are checked map by map.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include "content/levels/Level.h"
#include "engine/scene/AssetFiles.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/Startup.h"
#include "game/text/TextTable.h"
#include "support/GameTest.h"

namespace test {
using namespace engine;
using testing::IsEmpty;

/// What the maps of the campaign hold, all together. A map is read in order, so that its first key names each thing.
struct CampaignContents {
    std::set<std::string> words;         ///< pieces and features
    std::set<std::string> kinds;         ///< "wave lava", "weapon mortar", and so on
    std::set<std::string> texts;         ///< keys of the game's texts
    std::map<std::string, int> markers;  ///< of each map
};

namespace {

// Visits the whole tree, adding to `contents` on the way. Plain values end the descent, and so do
// empty objects, which have no first key to read.
void Walk(const nlohmann::ordered_json& node, const std::string& map, CampaignContents& contents) {
    if (node.is_array()) {
        for (const nlohmann::ordered_json& item : node) Walk(item, map, contents);
        return;
    }
    if (!node.is_object() || node.empty()) return;
    // Needs ordered_json, since the plain json type sorts its keys: {"wave": 4, "of": "lava"}
    // would then count as "of". Here it is a "wave", and notes the kind "wave lava".
    const std::string kind = node.begin().key();
    // Also takes the first key of objects that are no piece, such as the map itself. That does no
    // harm, as the test only looks for absent words.
    contents.words.insert(kind);
    if (kind == "marker") ++contents.markers[map];
    // A liquid lies in a pool, under a deck, or below whatever piece crosses it.
    const auto note = [&](const char* key, const std::string& as) {
        if (node.contains(key)) contents.kinds.insert(as + " " + node[key].get<std::string>());
    };
    if (kind == "wave") note("of", "wave");
    if (kind == "pool" || kind == "liquid") note("of", "liquid");
    note("over", "liquid");
    // Standing guns attack in one of four ways, a gun unless the map says otherwise.
    if (kind == "turret" || kind == "soldier") contents.kinds.insert("weapon " + node.value("weapon", "gun"));
    for (const char* key : {"text", "tip"}) {
        if (node.contains(key)) contents.texts.insert(node[key].get<std::string>());
    }
    for (const auto& [key, value] : node.items()) Walk(value, map, contents);
}

CampaignContents ReadCampaign() {
    CampaignContents contents;
    for (const auto& [id, mission] : KQ::GameDatas::Instance().GetMissionList()) {
        // Chapter 0 is left out here, and the marker check at the end leaves it out as well.
        if (mission.m_chapter == 0) continue;
        const std::string file = "maps/" + mission.m_mapId + ".json";
        Walk(nlohmann::ordered_json::parse(ReadAsset(file)), mission.m_mapId, contents);
    }
    return contents;
}

// Returns the absent names instead of a yes or no, so that a failed expectation prints them.
template <class Names>
std::vector<std::string> Missing(const Names& wanted, const std::set<std::string>& found) {
    std::vector<std::string> missing;
    for (const auto& name : wanted) {
        if (!found.contains(name)) missing.emplace_back(name);
    }
    return missing;
}

}  // namespace

class Campaign : public GameTest {};

TEST_F(Campaign, MeetsEveryWordKindAndLessonAndMarksEveryMap) {
    // Comes before ReadCampaign, which goes through the game's mission list.
    KQ::EnsureGameStarted();
    const CampaignContents campaign = ReadCampaign();

    const content::Vocabulary& vocabulary = content::MapVocabulary();
    std::vector<std::string> words;
    for (const auto& entry : vocabulary.pieces) words.push_back(entry.first);
    for (const auto& entry : vocabulary.features) words.push_back(entry.first);
    EXPECT_THAT(Missing(words, campaign.words), IsEmpty());

    // Spelled as Walk joins them: the word, a space and the value.
    const std::vector<std::string> kinds{
        "wave fireball",  "wave water",    "wave shockwave", "wave ice",        "wave lava",
        "liquid water",   "liquid acid",   "liquid lava",    "liquid concrete", "weapon gun",
        "weapon missile", "weapon mortar", "weapon laser",
    };
    EXPECT_THAT(Missing(kinds, campaign.kinds), IsEmpty());

    std::vector<std::string> lessons;
    for (const auto& [key, text] : KQ::AllTexts(KQ::Language::English).entries) {
        if (key.starts_with("tutoRacing_") || key.starts_with("gameOver_") || key.starts_with("tips_"))
            lessons.push_back(key);
    }
    // Without any lessons the next check would pass while proving nothing.
    EXPECT_THAT(lessons, testing::Not(IsEmpty()));
    EXPECT_THAT(Missing(lessons, campaign.texts), IsEmpty());

    for (const auto& [id, mission] : KQ::GameDatas::Instance().GetMissionList()) {
        if (mission.m_chapter > 0) {
            // An entry appears only when Walk counts a marker, so being present means at least
            // one.
            EXPECT_TRUE(campaign.markers.contains(mission.m_mapId)) << mission.m_mapId << " has no marker";
        }
    }
}

}  // namespace test
