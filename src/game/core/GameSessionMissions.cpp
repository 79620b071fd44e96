/*
 * Keeps the player's mission progress: which missions are open, which are won, their grades, the
 * furthest position reached and the mission now chosen. Loading checks each stored row against the
 * catalogue and its ranges, then adds back missions that other records show to have been open.
 * Later changes go into the tables in memory, and the whole table is written out again at once.
 * Choosing a mission copies its map, position and bike rules from the catalogue, and the ammo
 * check and the furthest position both work from that choice.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {
namespace {

// These strings are the names of the stored records. Under a changed name the progress saved so
// far would not be found.
constexpr const char* OpenMissions = "missionsOpen";
constexpr const char* LastOpened = "lastMissionOpened";
constexpr const char* WonMissions = "missionsWon";
constexpr const char* Notes = "MissionsNotes";
constexpr const char* FurthestPosition = "missionProgressionLastPosition";

constexpr int MostStars = 3;

// What a grade rank shows on screen. The rank is the index into the table below, so its order
// matters: 0 is "A+" and 17 is "F-", and a lower rank is a better grade.
struct Grade {
    const char* letter;
    const char* color;
};

// clang-format off
constexpr std::array<Grade, GameSession::GradeRanks> Grades{{
    {"A+", "00ff00"}, {"A", "2aff00"}, {"A-", "44ff00"},
    {"B+", "5eff00"}, {"B", "77ff00"}, {"B-", "90ff00"},
    {"C+", "aaff00"}, {"C", "c4ff00"}, {"C-", "ddff00"},
    {"D+", "f6ff00"}, {"D", "ffee00"}, {"D-", "ffd400"},
    {"E+", "ffbb00"}, {"E", "ffa200"}, {"E-", "ff8800"},
    {"F+", "ff6e00"}, {"F", "ff5500"}, {"F-", "ff3c00"},
}};
// clang-format on

/// What reads as out of range in a row, which then counts as absent.
using Report = std::function<void(std::string_view what)>;

// One of three overloads that LoadByMission picks by row type. An open flag has no range to check,
// so the other two parameters are there only to give all three the same call.
std::optional<bool> Usable(bool open, const std::string& /*missionId*/, const Report& /*report*/) {
    return open;
}

// Drops the whole row when the rank is out of range, since the rank is its only checked content
// and later serves as an index into Grades. With 18 ranks, 17 passes while 18 and -1 are reported
// and dropped.
std::optional<MissionNote> Usable(const MissionNote& note, const std::string& /*missionId*/, const Report& report) {
    if (note.m_rankNote >= 0 && note.m_rankNote < GameSession::GradeRanks) return note;
    report("the grade");
    return std::nullopt;
}

/// A win stays a win: of its fields, only one out of range counts as absent.
std::optional<MissionsWon> Usable(MissionsWon won, const std::string& missionId, const Report& report) {
    // Resets a bad field to its zero value and leaves the others alone. A win stored with 5 stars
    // is reported, drops to 0 stars and keeps its keys, gems and time.
    const auto keep = [&](auto& field, bool isSound, std::string_view what) {
        if (isSound) return;
        report(what);
        field = {};
    };
    // A best time of 0 means that there is none, so it passes without a report instead of being
    // measured as a ride.
    keep(won.m_bestScore, won.m_bestScore == 0 || GameDatas::Instance().IsPossibleRaceTime(missionId, won.m_bestScore),
         "the best time");
    keep(won.m_starWon, won.m_starWon >= 0 && won.m_starWon <= MostStars, "the stars");
    keep(won.m_keyCollected, won.m_keyCollected >= 0, "the keys");
    keep(won.m_gemCollected, won.m_gemCollected >= 0, "the gems");
    return won;
}

/// The stored rows of known missions, as far as they make sense.
template <class Row>
Table<Row> LoadByMission(const char* identifier) {
    SaveAndLoad& store = SaveAndLoad::Instance();
    Table<Row> rows;
    for (const auto& [id, row] : store.Load(identifier, Table<Row>())) {
        // The init capture gives the mission id a name of its own, because C++17 does not let a
        // lambda capture a structured binding directly.
        const Report report = [&store, identifier, &missionId = id](std::string_view what) {
            store.ReportIgnored(identifier, fmt::format("{} of \"{}\" is out of range", what, missionId));
        };
        // Rows of missions that the catalogue does not know stay out of the table. The stored
        // record itself is untouched here, but the next save of this table writes it without them.
        if (!GameDatas::Instance().GetMissionDatas(id)) {
            store.ReportIgnored(identifier, fmt::format("\"{}\" is no mission", id));
        } else if (const std::optional<Row> usable = Usable(row, id, report)) {
            rows[id] = *usable;
        }
    }
    return rows;
}

/// The better of two best times, of which one that no ride can take, or none (0), counts as absent.
float BetterTime(const std::string& missionId, float stored, float offered) {
    const auto possible = [&missionId](float time) {
        return GameDatas::Instance().IsPossibleRaceTime(missionId, time);
    };
    // With possible times of 61 stored and 58 offered the result is 58. If only the stored one is
    // possible it stays 61, and if neither is, the result is 0.
    if (!possible(offered)) return possible(stored) ? stored : 0;
    return possible(stored) ? std::min(stored, offered) : offered;
}

}  // namespace

// Fills the tables from the store without saving anything. The wins have to be loaded before the
// loop that opens their missions, and the first mission is added even when no record exists.
void GameSession::LoadMissions() {
    _missionsOpenList = LoadByMission<bool>(OpenMissions);
    _missionsOpenList.emplace(FirstMission, true);
    _missionsWonList = LoadByMission<MissionsWon>(WonMissions);
    _missionsNotes = LoadByMission<MissionNote>(Notes);

    // The last mission opened, and a mission won, were open: a damaged list of open missions must not close them.
    for (const auto& [id, won] : _missionsWonList) _missionsOpenList.emplace(id, true);
    _lastMissionOpened = SaveAndLoad::Instance().Load(LastOpened, FirstMission);
    // An id that the catalogue does not know is reported and replaced by the first mission, which
    // was added to the open list above.
    if (GameDatas::Instance().GetMissionDatas(_lastMissionOpened)) {
        _missionsOpenList.emplace(_lastMissionOpened, true);
    } else {
        SaveAndLoad::Instance().ReportIgnored(LastOpened, fmt::format("\"{}\" is no mission", _lastMissionOpened));
        _lastMissionOpened = FirstMission;
    }
}

void GameSession::ChooseMission(const std::string& missionId) {
    SetActualMissionMapId(missionId);  // first, so that an unknown id changes nothing
    SetActualMissionId(missionId);
    // Reads the rules through _actualMission, so it has to follow SetActualMissionId; before it,
    // the rules would be those of the previous choice.
    SetSelectedMissionBikeCategoriesGrants();
}

void GameSession::SetActualMissionMapId(const std::string& missionId) {
    const Mission& mission = GameDatas::Instance().GetMission(missionId);
    _actualMissionMap = mission.m_mapId;
    _currentMissionPosition = mission.m_position;
}

void GameSession::SetSelectedMissionBikeCategoriesGrants() {
    const Mission& mission = GameDatas::Instance().GetMission(_actualMission);
    // Each entry of BikeCategories pairs a name with a pointer to a member of Mission, and
    // `mission.*allowed` reads that flag. Every listed category is overwritten, so no rule of the
    // mission chosen before remains.
    for (const auto& [name, allowed] : BikeCategories) _currentMissionBikeCategoriesGrants[name] = mission.*allowed;
}

bool GameSession::GetSelectedMissionBikeCategoriesGrants(const std::string& category) const {
    return Lookup(_currentMissionBikeCategoriesGrants, category, "rule of the chosen mission for the category");
}

bool GameSession::GetCurrentMissionNeedAmmo() const {
    return GameDatas::Instance().GetMissionNeedAmmo(_actualMission);
}

void GameSession::AddMissionsOpen(const std::string& missionId) {
    // A mission already in the list ends the call here: it does not become the last one opened,
    // and nothing is saved.
    if (!_missionsOpenList.emplace(missionId, true).second) return;
    _lastMissionOpened = missionId;
    SaveMissionOpenList();
    // Works from the mission now chosen, not from `missionId`, so the choice must still be the
    // mission just played when this is called.
    SetMissionProgressionLastPosition();
}

// Writes two separate records. A caller that needs both to reach the disk together holds a
// SaveAndLoad::OneAction group around the call.
void GameSession::SaveMissionOpenList() {
    SaveAndLoad::Instance().Save(OpenMissions, _missionsOpenList);
    SaveAndLoad::Instance().Save(LastOpened, _lastMissionOpened);
}

void GameSession::InitMissionProgressionLastPosition() {
    _missionProgressionLastPosition =
        SaveAndLoad::Instance().LoadInRange(FurthestPosition, 0, std::numeric_limits<int>::max()).value_or(0);
}

void GameSession::SetMissionProgressionLastPosition() {
    // Reads the stored position again before comparing, so the position can only rise. With 7
    // stored, a chosen mission at 5 changes nothing, and one at 9 stores 9.
    InitMissionProgressionLastPosition();
    const int position = GameDatas::Instance().GetMissionPositionByMissionId(_actualMission);
    if (position <= _missionProgressionLastPosition) return;
    _missionProgressionLastPosition = position;
    SaveAndLoad::Instance().Save(FurthestPosition, position);
}

void GameSession::AddMissionsWon(const MissionsWon& missionWon) {
    // Finds the earlier win or starts an empty one, then merges field by field through the
    // reference. The result may mix several rides: 2 stars and 5 keys followed by 3 stars and 1
    // key gives 3 stars and 5 keys.
    MissionsWon& best = _missionsWonList.try_emplace(missionWon.m_ref, MissionsWon{missionWon.m_ref}).first.value();
    // A time that no ride can take never stands for the best.
    best.m_bestScore = BetterTime(missionWon.m_ref, best.m_bestScore, missionWon.m_bestScore);
    best.m_keyCollected = std::max(best.m_keyCollected, missionWon.m_keyCollected);
    best.m_gemCollected = std::max(best.m_gemCollected, missionWon.m_gemCollected);
    best.m_starWon = std::max(best.m_starWon, missionWon.m_starWon);
    SaveMissionsWonList();
}

void GameSession::SaveMissionsWonList() {
    SaveAndLoad::Instance().Save(WonMissions, _missionsWonList);
}

// Hands out a reference into the table itself. A change made through it reaches the store only
// with the next SaveMissionsWonList.
MissionsWon& GameSession::GetMissionWon(const std::string& missionId) {
    return Lookup(_missionsWonList, missionId, "win of the mission");
}

void GameSession::SetLetterNoteByMission(const std::string& missionRef, const MissionNote& note) {
    // The newest grade replaces the earlier one, whether better or worse, unlike the wins, which
    // keep the best of each field.
    _missionsNotes[missionRef] = note;
    SaveAndLoad::Instance().Save(Notes, _missionsNotes);
}

const MissionNote& GameSession::GetLetterNoteByMission(const std::string& missionRef) const {
    return Lookup(_missionsNotes, missionRef, "grade of the mission");
}

std::string GameSession::GetNoteLetterByRank(int rank) const {
    // at() throws std::out_of_range for a rank outside the table.
    return Grades.at(rank).letter;
}

std::string GameSession::GetNoteLetterColorByRank(int rank) const {
    return Grades.at(rank).color;
}

std::array<std::string, 2> GameSession::GetAgentRanking() const {
    // Without any grade there is no mean, and the division below would be by zero. Callers get the
    // text "null" twice instead.
    if (_missionsNotes.empty()) return {"null", "null"};
    int sum = 0;
    for (const auto& [mission, note] : _missionsNotes) sum += note.m_rankNote;
    // Integer division drops the fraction, which favours the better grade: ranks 3 and 4 add up to
    // 7, the mean is 3, and the result is "B+" with its color.
    const int mean = sum / static_cast<int>(_missionsNotes.size());
    return {GetNoteLetterByRank(mean), GetNoteLetterColorByRank(mean)};
}

}  // namespace KQ
