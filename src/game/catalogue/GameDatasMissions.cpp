/*
 * Fills the mission catalogue from two constant tables, and handles race time limits and stored
 * replays. SetupMissions creates each mission from its story row, then finds it again by id to add
 * the goal row, so both tables need the same ids. SetupLeaderboard_gameServices reads the finished
 * missions and therefore has to run after SetupMissions. IsPossibleRaceTime measures a time
 * against the mission's target time, and the two replay methods read and write through SaveAndLoad
 * under a shared key.
 */
#include "game/catalogue/GameDatas.h"
#include "game/catalogue/TableRows.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {
namespace {

// Every mission pays the same coins and keys; only the gems vary by row.
constexpr int CoinReward = 10;
constexpr int KeyReward = 1;
constexpr float LongestRide = 24 * 60 * 60;  // seconds
constexpr float FastestShareOfTarget = 0.1f;

struct StoryRow {
    const char* id;
    // The position may repeat: 1_4 and 1_4_bonus share 5, so only the id identifies a mission.
    // Chapter 0 keeps the editor missions off the leaderboards.
    int position, chapter;
    // opens can name several missions joined by a plus sign, as 1_5 does with 2_0+1_4_bonus;
    // SetStory copies the text unsplit into m_nextMissionUnlock.
    const char *map, *illustration, *brief, *victoryBrief, *opens;
    bool playable;
};

// clang-format off
constexpr StoryRow StoryRows[]{
  //                position chapter map             picture brief        victory  opens            playable
    {"editor",      0,       0,      "mapEditor",    "",     "intro_1",   "",      "1_1",           true},
    {"editorWater", 10000,   0,      "mapWaterTest", "",     "intro_1",   "",      "1_1",           true},
    {"1_0",         1,       1,      "map0",         "1_0",  "intro_1",   "",      "1_1",           true},
    {"1_1",         2,       1,      "map1",         "1_1",  "intro_1",   "",      "1_2",           true},
    {"1_2",         3,       1,      "map2",         "1_2",  "intro_1",   "",      "1_3",           true},
    {"1_3",         4,       1,      "map3",         "1_3",  "event_1_0", "",      "1_4",           true},
    {"1_4",         5,       1,      "map4",         "1_4",  "event_1_0", "",      "1_5",           true},
    {"1_4_bonus",   5,       1,      "map4_bonus",   "1_5",  "event_1_0", "",      "",              true},
    {"1_5",         6,       1,      "map5",         "1_5",  "event_1_0", "end_1", "2_0+1_4_bonus", true},
    {"2_0",         7,       2,      "map6",         "2_0",  "intro_2",   "",      "2_1",           true},
    {"2_1",         8,       2,      "map7",         "2_1",  "intro_2",   "",      "2_2",           true},
    {"2_2",         9,       2,      "map8",         "2_2",  "intro_2",   "",      "2_3+2_2_bonus", true},
    {"2_2_bonus",   9,       2,      "map8b",        "2_3",  "intro_2",   "",      "",              true},
    {"2_3",         10,      2,      "map9",         "2_3",  "intro_2",   "",      "2_4",           true},
    {"2_4",         11,      2,      "map10",        "2_4",  "intro_2",   "",      "2_5",           true},
    {"2_5",         12,      2,      "map11",        "2_5",  "intro_2",   "",      "2_6+2_6_bonus", true},
    {"2_6",         13,      2,      "map12",        "2_6",  "intro_2",   "",      "2_7",           true},
    {"2_6_bonus",   13,      2,      "map12b",       "2_6",  "intro_2",   "",      "",              true},
    {"2_7",         14,      2,      "map13",        "2_7",  "event_2_0", "",      "2_8",           true},
    {"2_8",         15,      2,      "map14",        "2_8",  "event_2_0", "",      "2_9",           true},
    {"2_9",         16,      2,      "map15",        "2_9",  "event_2_0", "end_2", "3_0",           true},
    {"3_0",         17,      3,      "map15",        "3_0",  "event_2_0", "end_2", "3_0",           false},
};
// clang-format on

/// Which vehicles a mission allows.
enum Vehicles { Any, Land, Water };

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): the fields follow the columns of the table, read once
struct GoalRow {
    const char* id;
    // Compared with race times in seconds. A tenth of it is the shortest time IsPossibleRaceTime
    // accepts, so changing a target moves that limit too.
    int targetTime;
    const char* objective;
    int amount;
    const char* target;
    int crashMax;
    const char* recommended;
    bool needsAmmo;
    int gems;
    Vehicles vehicles;
};

// clang-format off
constexpr GoalRow GoalRows[]{
  //                time objective            amount target              crashes bike      ammo   gems
    {"editor",      50,  "collectAllCoins",   4,     "",                 3,      "cross",  false, 1,   Any},
    {"editorWater", 50,  "collectAllCoins",   4,     "",                 3,      "cross",  false, 1,   Water},
    {"1_0",         72,  "collectAllCoins",   5,     "",                 3,      "cross",  false, 1,   Land},
    {"1_1",         110, "collectAllCoins",   5,     "",                 2,      "cross",  false, 1,   Land},
    {"1_2",         84,  "collectAllCoins",   6,     "",                 2,      "cross",  false, 1,   Land},
    {"1_3",         87,  "collectAllCoins",   6,     "",                 2,      "cross",  false, 1,   Land},
    {"1_4",         90,  "extremJump",        1,     "",                 1,      "trial",  true,  1,   Land},
    {"1_4_bonus",   105, "eliminationAction", 5,     "",                 1,      "trial",  true,  10,  Land},
    {"1_5",         70,  "hackingAction",     2,     "",                 1,      "trial",  true,  1,   Land},
    {"2_0",         145, "extremJump",        2,     "",                 0,      "enduro", false, 1,   Land},
    {"2_1",         145, "sabotageAction",    3,     "",                 0,      "trial",  true,  1,   Land},
    {"2_2",         80,  "eliminationAction", 2,     "",                 0,      "enduro", true,  1,   Land},
    {"2_2_bonus",   145, "captureAction",     3,     "action_statuette", 0,      "trial",  false, 15,  Land},
    {"2_3",         110, "collectAllCoins",   4,     "",                 0,      "trial",  false, 1,   Land},
    {"2_4",         130, "talkAction",        1,     "action_ali",       0,      "cross",  false, 1,   Land},
    {"2_5",         135, "extremJump",        3,     "",                 0,      "enduro", false, 1,   Land},
    {"2_6",         150, "eliminationAction", 8,     "",                 0,      "cross",  true,  1,   Land},
    {"2_6_bonus",   195, "hackingAction",     3,     "",                 1,      "cross",  false, 20,  Land},
    {"2_7",         185, "captureAction",     1,     "action_lab_map",   0,      "cross",  true,  1,   Land},
    {"2_8",         290, "sabotageAction",    3,     "",                 0,      "cross",  true,  1,   Land},
    {"2_9",         190, "microAction",       1,     "",                 0,      "cross",  false, 1,   Land},
    {"3_0",         45,  "microAction",       1,     "",                 0,      "cross",  false, 1,   Land},
};
// clang-format on

void SetStory(Mission& mission, const StoryRow& row) {
    mission.m_position = row.position;
    mission.m_chapter = row.chapter;
    mission.m_mapId = row.map;
    mission.m_illustration1 = row.illustration;
    mission.m_missionBriefId = row.brief;
    mission.m_missionBriefId_victory = row.victoryBrief;
    mission.m_nextMissionUnlock = row.opens;
    mission.m_showPlayButton = row.playable;
    // Bonus missions are told by their id alone, so AddRow must already have set m_ref when this
    // runs. 1_4_bonus gives true and 1_4 false; a new bonus mission has to keep the ending.
    mission.m_bonus = mission.m_ref.ends_with("_bonus");
}

void SetGoal(Mission& mission, const GoalRow& row) {
    mission.m_objectiveTimeMax = row.targetTime;
    mission.m_mainObjective = row.objective;
    mission.m_mainObjectiveAmount = row.amount;
    mission.m_mainObjective_name = row.target;
    mission.m_crashMaxForStar = row.crashMax;
    mission.m_recommendedBike = row.recommended;
    mission.m_needAmmo = row.needsAmmo;
    mission.m_gemReward = row.gems;
    mission.m_coinReward = CoinReward;
    mission.m_keyReward = KeyReward;
    mission.m_groundType = row.vehicles == Water ? "water" : "soil";
    // category.allowed points to a member of Mission, so one loop sets the permission of every
    // bike category. Together with the next two lines, Land allows the bikes only, Water the
    // jetski only, and Any the bikes, the snowmobile and the jetski.
    for (const BikeCategory& category : BikeCategories) mission.*category.allowed = row.vehicles != Water;
    mission.m_snowmobile = row.vehicles == Any;
    mission.m_jetski = row.vehicles != Land;
}

}  // namespace

// Story rows go first because the goal loop uses at, which finds only ids already in the list and
// creates none. A goal row without a story row would fail there, while a story row without a goal
// row would leave the goal fields at their defaults.
void GameDatas::SetupMissions() {
    for (const StoryRow& row : StoryRows) SetStory(AddRow(_missionList, row.id), row);
    for (const GoalRow& row : GoalRows) SetGoal(_missionList.at(row.id), row);
}

void GameDatas::SetupLeaderboard_gameServices() {
    for (const auto& [id, mission] : _missionList) {
        // Leaves out the two editor missions, whose chapter is 0, and 3_0, which is not playable.
        // The others get names such as mission_1_4_bonus.
        if (mission.m_chapter > 0 && mission.m_showPlayButton) _leaderboard_gameServices_ids[id] = "mission_" + id;
    }
}

void GameDatas::SetupTutorialIllustrationAndStory() {
    for (const std::string lesson : {"balanceBike", "avoidBackPush", "dodge", "obstacle", "fire", "fire2", "booster",
                                     "sabotage", "hacking", "micro", "missile"}) {
        _tutorialIllustrationAndStory["tutoRacing_" + lesson] = "tutoRacing_" + lesson;
    }
    // The lessons in the loop have their own key as value; this one differs and so stays out of
    // it.
    _tutorialIllustrationAndStory["tutoRacing_catchMetro"] = "help";
}

// Both limits are included. Mission 1_1 has a target of 110, so 11 seconds passes and 10.9 does
// not, and at the other end 86400 seconds still passes. When GetMissionDatas gives null, the lower
// limit is 0 and any positive time up to a day is accepted.
bool GameDatas::IsPossibleRaceTime(const std::string& missionId, float seconds) const {
    const Mission* mission = GetMissionDatas(missionId);
    const float fastest = mission ? FastestShareOfTarget * static_cast<float>(mission->m_objectiveTimeMax) : 0;
    return seconds > 0 && seconds >= fastest && seconds <= LongestRide;  // false for NaN
}

BestRaceReplay GameDatas::GetBestRaceReplay(const std::string& raceId) const {
    // The second argument is a record with only the race id set and the other fields at their
    // defaults. The key must match the one in RecordBestRaceReplay.
    return SaveAndLoad::Instance().Load("BestRaceReplay_" + raceId, BestRaceReplay{raceId});
}

// Saves without reading what is stored, so the caller has to decide beforehand that this time is
// the best.
void GameDatas::RecordBestRaceReplay(const std::string& raceId, float time, int replayDatas) {
    SaveAndLoad::Instance().Save("BestRaceReplay_" + raceId, BestRaceReplay{raceId, time, replayDatas});
}

}  // namespace KQ
