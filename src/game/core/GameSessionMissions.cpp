#include <algorithm>
#include <limits>

#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {
namespace {

constexpr const char* OpenMissions = "missionsOpen";
constexpr const char* LastOpened = "lastMissionOpened";
constexpr const char* WonMissions = "missionsWon";
constexpr const char* Notes = "MissionsNotes";
constexpr const char* FurthestPosition = "missionProgressionLastPosition";

constexpr int MostStars = 3;

struct Grade {
    const char* letter;
    const char* color;
};

// From the interface's green through its gold and amber to its red.
// clang-format off
constexpr std::array<Grade, GameSession::GradeRanks> Grades{{
    {"A+", "5fe08a"}, {"A", "73df84"}, {"A-", "87de7e"},
    {"B+", "9bdd78"}, {"B", "afdc72"}, {"B-", "c3da6c"},
    {"C+", "d7d966"}, {"C", "ebd860"}, {"C-", "ffd75a"},
    {"D+", "ffce4b"}, {"D", "ffc43c"}, {"D-", "ffba2e"},
    {"E+", "ffb11f"}, {"E", "ff9c25"}, {"E-", "ff882b"},
    {"F+", "ff7331"}, {"F", "ff5f37"}, {"F-", "ff4a3d"},
}};
// clang-format on

bool IsSound(bool /*open*/) {
    return true;
}
bool IsSound(const MissionsWon& won) {
    return won.m_starWon >= 0 && won.m_starWon <= MostStars && won.m_bestScore >= 0;
}
bool IsSound(const MissionNote& note) {
    return note.m_rankNote >= 0 && note.m_rankNote < GameSession::GradeRanks;
}

/// The stored rows, less those of unknown missions and those out of range.
template <class Row>
Table<Row> LoadByMission(const char* identifier) {
    SaveAndLoad& store = SaveAndLoad::Instance();
    Table<Row> rows;
    for (const auto& [id, row] : store.Load(identifier, Table<Row>())) {
        if (!GameDatas::Instance().GetMissionDatas(id)) {
            store.ReportIgnored(identifier, fmt::format("\"{}\" is no mission", id));
        } else if (!IsSound(row)) {
            store.ReportIgnored(identifier, fmt::format("the entry of \"{}\" is out of range", id));
        } else {
            rows[id] = row;
        }
    }
    return rows;
}

}  // namespace

void GameSession::LoadMissions() {
    _missionsOpenList = LoadByMission<bool>(OpenMissions);
    _missionsOpenList.emplace(FirstMission, true);
    _missionsWonList = LoadByMission<MissionsWon>(WonMissions);
    _missionsNotes = LoadByMission<MissionNote>(Notes);

    _lastMissionOpened = SaveAndLoad::Instance().Load(LastOpened, FirstMission);
    if (!IsMissionOpen(_lastMissionOpened)) {
        SaveAndLoad::Instance().ReportIgnored(LastOpened, fmt::format("\"{}\" is no open mission", _lastMissionOpened));
        _lastMissionOpened = FirstMission;
    }
}

void GameSession::ChooseMission(const std::string& missionId) {
    SetActualMissionMapId(missionId);  // first, so that an unknown id changes nothing
    SetActualMissionId(missionId);
    SetSelectedMissionBikeCategoriesGrants();
}

void GameSession::SetActualMissionMapId(const std::string& missionId) {
    const Mission& mission = GameDatas::Instance().GetMission(missionId);
    _actualMissionMap = mission.m_mapId;
    _currentMissionPosition = mission.m_position;
}

void GameSession::SetSelectedMissionBikeCategoriesGrants() {
    const Mission& mission = GameDatas::Instance().GetMission(_actualMission);
    for (const auto& [name, allowed] : BikeCategories) _currentMissionBikeCategoriesGrants[name] = mission.*allowed;
}

bool GameSession::GetSelectedMissionBikeCategoriesGrants(const std::string& category) const {
    return Lookup(_currentMissionBikeCategoriesGrants, category, "rule of the chosen mission for the category");
}

bool GameSession::GetCurrentMissionNeedAmmo() const {
    return GameDatas::Instance().GetMissionNeedAmmo(_actualMission);
}

void GameSession::AddMissionsOpen(const std::string& missionId) {
    if (!_missionsOpenList.emplace(missionId, true).second) return;
    _lastMissionOpened = missionId;
    SaveMissionOpenList();
    SetMissionProgressionLastPosition();
}

void GameSession::SaveMissionOpenList() {
    SaveAndLoad::Instance().Save(OpenMissions, _missionsOpenList);
    SaveAndLoad::Instance().Save(LastOpened, _lastMissionOpened);
}

void GameSession::InitMissionProgressionLastPosition() {
    _missionProgressionLastPosition =
        SaveAndLoad::Instance().LoadInRange(FurthestPosition, 0, std::numeric_limits<int>::max()).value_or(0);
}

void GameSession::SetMissionProgressionLastPosition() {
    InitMissionProgressionLastPosition();
    const int position = GameDatas::Instance().GetMissionPositionByMissionId(_actualMission);
    if (position <= _missionProgressionLastPosition) return;
    _missionProgressionLastPosition = position;
    SaveAndLoad::Instance().Save(FurthestPosition, position);
}

void GameSession::AddMissionsWon(const MissionsWon& missionWon) {
    MissionsWon& best = _missionsWonList.try_emplace(missionWon.m_ref, missionWon).first.value();
    best.m_bestScore = std::min(best.m_bestScore, missionWon.m_bestScore);
    best.m_keyCollected = std::max(best.m_keyCollected, missionWon.m_keyCollected);
    best.m_gemCollected = std::max(best.m_gemCollected, missionWon.m_gemCollected);
    best.m_starWon = std::max(best.m_starWon, missionWon.m_starWon);
    SaveMissionsWonList();
}

void GameSession::SaveMissionsWonList() {
    SaveAndLoad::Instance().Save(WonMissions, _missionsWonList);
}

MissionsWon& GameSession::GetMissionWon(const std::string& missionId) {
    return Lookup(_missionsWonList, missionId, "win of the mission");
}

void GameSession::SetLetterNoteByMission(const std::string& missionRef, const MissionNote& note) {
    _missionsNotes[missionRef] = note;
    SaveAndLoad::Instance().Save(Notes, _missionsNotes);
}

const MissionNote& GameSession::GetLetterNoteByMission(const std::string& missionRef) const {
    return Lookup(_missionsNotes, missionRef, "grade of the mission");
}

std::string GameSession::GetNoteLetterByRank(int rank) const {
    return Grades.at(rank).letter;
}

std::string GameSession::GetNoteLetterColorByRank(int rank) const {
    return Grades.at(rank).color;
}

std::array<std::string, 2> GameSession::GetAgentRanking() const {
    if (_missionsNotes.empty()) return {"null", "null"};
    int sum = 0;
    for (const auto& [mission, note] : _missionsNotes) sum += note.m_rankNote;
    const int mean = sum / static_cast<int>(_missionsNotes.size());
    return {GetNoteLetterByRank(mean), GetNoteLetterColorByRank(mean)};
}

}  // namespace KQ
