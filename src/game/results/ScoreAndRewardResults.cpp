/*
 * Turns a finished run into its lasting results: time, score, stars, rewards and grade.
 * SetRaceVictory drives the steps in a fixed order and they pass data through _run. The race time
 * comes first because the time row, the stars and the time penalty depend on it. Scoring precedes
 * the rewards because it sets _minimumTimeBeaten and clamps the objective count, which the stars
 * and the grade read.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Strings.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameDatas.h"
#include "game/catalogue/Records.h"
#include "game/core/GameConf.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/ghost/ZorvReplay_manager.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/AverageFpsDuringGame.h"
#include "game/run/SingletonRace.h"
#include "game/run/TimerRace.h"
#include "game/run/UiManager.h"
#include "game/run/UiManagerOnCanvas.h"
#include "game/services/Leaderboards.h"

namespace KQ {
namespace {

constexpr int GradePointsPerRank = 10;
constexpr float RewardFactor = 2;  ///< the player gets twice what the labels show

/// Fractions are dropped.
int Points(float rate, auto amount) {
    return static_cast<int>(rate * static_cast<float>(amount));
}

}  // namespace

void ScoreAndReward::SetRaceVictory() {
    // The best time, its ghost, the win, the rewards and the missions that it opens reach the disk together.
    const auto action = SaveAndLoad::OneAction();
    if (_averageFpsDuringGame) _averageFpsDuringGame->StopCount();
    _victoryScreen->SetActive(true);
    ComputeRaceTime();
    ComputeTotalScore();
    PrintTimes();
    ComputeRewards();
    ComputeNoteLetter();
    LaunchAnimation();
    _zorvReplay_Manager->SaveRecording(_run._finalRaceTime);
    Race().RecordWastedBullet();
}

void ScoreAndReward::ComputeRaceTime() {
    const std::string record = "bestRaceTime_" + _missionDatas->m_ref;
    _run._finalRaceTime = _timerRace->GetFinalTime();
    const float stored = SaveAndLoad::Instance().Load(record, 0.f);
    // One that no ride can take counts as absent, rather than as a best that nothing beats.
    _run._bestRaceTime = GameDatas::Instance().IsPossibleRaceTime(_missionDatas->m_ref, stored) ? stored : 0;
    // Zero stands for no record yet. With 62.5 stored, a ride of 60 is saved as the new best,
    // while 65 or an equal 62.5 returns here and leaves the record alone.
    if (_run._bestRaceTime != 0 && _run._bestRaceTime <= _run._finalRaceTime) return;
    _run._bestRaceTime = _run._finalRaceTime;
    SaveAndLoad::Instance().Save(record, _run._bestRaceTime);
}

void ScoreAndReward::ComputeTotalScore() {
    // The braces evaluate from first to last, and the Compute calls also store the fuel share, the
    // time saved and the clamped objective count in _run. A row worth 0 stays in the list;
    // LaunchAnimation skips it.
    _run._rows = {
        {"fuelSaved", ComputeFuelSaved()},
        {"timeSaved", ComputeTimeSaved()},
        {"targetDestroyed", Points(_targetDestroyedRateValue, _run._targetDestroyed)},
        {"stunt", Points(_stuntRateValue, _run._stunt)},
        {"collectedCoins", Points(_collectedCoinsRateValue, _run._collectedCoins)},
        {"mainObjective", ComputeMainObjective()},
        // Past the finish line, crashes cost a star and grade points instead.
        {"crash", _run._finalLineCrossed ? 0 : Points(_crashRateValue, _run._crash)},
    };
    _run._totalScore = 0;
    for (const RawAnimation& row : _run._rows) _run._totalScore += row._score;
    if (const auto boards = Race()._leaderboards) boards->RecordLeaderboard(_missionDatas->m_ref, _run._totalScore);
}

int ScoreAndReward::ComputeFuelSaved() {
    _run._fuelSaved = _uiManager->GetFuelLeftPercent();
    return Points(_fuelSavedRateValue, _run._fuelSaved);
}

int ScoreAndReward::ComputeTimeSaved() {
    // Riding over the target gives 0 here instead of a negative row; lateness costs grade points
    // in GetPenatyTime. With a target of 60, a time of 52.5 leaves 7.5 seconds, or 750 points at a
    // rate of 100. Exactly 60 does not beat the target.
    _run._timeSaved = std::max(0.f, static_cast<float>(_missionDatas->m_objectiveTimeMax) - _run._finalRaceTime);
    _run._minimumTimeBeaten = _run._timeSaved > 0;
    return Points(_timeSavedRateValue, _run._timeSaved);
}

int MainObjectivePoints(float rate, int amount, int success) {
    if (amount == 0 || rate <= 0) return 0;
    return Points(rate / static_cast<float>(amount), success);
}

int ScoreAndReward::ComputeMainObjective() {
    const int amount = _missionDatas->m_mainObjectiveAmount;
    // RecordMainObjective may have counted past the amount, so the surplus is cut before it earns
    // points or shows as 5/3.
    _run._mainObjectiveSuccess = std::clamp(_run._mainObjectiveSuccess, 0, amount);
    return MainObjectivePoints(_mainObjectiveRateValue, amount, _run._mainObjectiveSuccess);
}

void ScoreAndReward::ComputeRewards() {
    _run._starWons = IsCrashStarWon() + IsObjectiveReached() + _run._minimumTimeBeaten;
    // A reference, so the keys counted during the ride are still in the record when it is filled
    // in here.
    MissionsWon& won = _run._missionWonTemp;
    won.m_ref = _missionDatas->m_ref;
    // This holds the best time in seconds, not points.
    won.m_bestScore = _run._bestRaceTime;
    won.m_starWon = _run._starWons;
    GameSession::Instance().AddMissionsWon(won);

    GrantRewards(GameSession::Instance().GetMissionWon(won.m_ref));
    UnlockNextMissions();
    _uiManagerOnCanvas->RemoveCheckpointTf();
}

void ScoreAndReward::GrantRewards(MissionsWon stored) {
    GameSession& session = GameSession::Instance();
    const Mission& mission = *_missionDatas;
    const float coins = static_cast<float>(mission.m_coinReward);
    session.AddResource("coin", RewardFactor * coins);
    // Gems are granted while the stored count is 0, coins on every win. The record keeps the
    // single amount although the session receives twice that, and stored is a copy, so it has to
    // be handed back to last.
    if (stored.m_gemCollected == 0) {
        session.AddResource("gem", RewardFactor * static_cast<float>(mission.m_gemReward));
        stored.m_gemCollected = mission.m_gemReward;
        session.AddMissionsWon(stored);
    }
    _tfReward_coin->_text = fmt::format("{:g}", _run._collectedCoins + coins);
    _tfReward_gem->_text = fmt::format("{}/{}", stored.m_gemCollected, mission.m_gemReward);
    _tfReward_key->_text = fmt::format("{}/{}", stored.m_keyCollected, mission.m_keyReward);
}

void ScoreAndReward::UnlockNextMissions() {
    std::vector<std::string> next = engine::Split(_missionDatas->m_nextMissionUnlock, '+');
    // Mends a bonus mission opening the id "" as its last mission, and claiming to have opened one.
    std::erase(next, "");
    _bonusNotice->SetActive(next.empty());
    if (next.empty()) return;
    const bool earned = !GameConf::Instance().Get_unlockMissionWithObjectives() || IsObjectiveReached();
    if (earned) {
        for (const std::string& id : next) GameSession::Instance().AddMissionsOpen(id);
    }
    _uiManagerOnCanvas->OpenMissionUnlockedIcon(earned);
}

int ScoreAndReward::GetPenatyCrash() const {
    return _penaltyCrash * _run._crash;
}

int ScoreAndReward::GetPenatyTime() const {
    const float late = std::max(0.f, _run._finalRaceTime - static_cast<float>(_missionDatas->m_objectiveTimeMax));
    // Part steps count too: 2.5 seconds late with a step of 1 and a penalty of -5 gives -12.5, cut
    // towards zero to -12.
    return Points(late / _timePenaltyPercentTranche, _penaltyTime);
}

int ScoreAndReward::GetPenatyObjective() const {
    return _penaltyObjective * std::max(0, _missionDatas->m_mainObjectiveAmount - _run._mainObjectiveSuccess);
}

int ScoreAndReward::GetNoteLetter(int noteNum) const {
    // Integer division: 155 points of 180 are 25 lost, so rank 2, and losing 0 to 9 keeps rank 0.
    // The cap keeps a very poor run on the last rank.
    return std::min((_originalNoteMax - noteNum) / GradePointsPerRank, GameSession::GradeRanks - 1);
}

void ScoreAndReward::ComputeNoteLetter() {
    GameSession& session = GameSession::Instance();
    const int points = _originalNoteMax + GetPenatyCrash() + GetPenatyTime() + GetPenatyObjective();
    const int rank = GetNoteLetter(points);
    _run._currentMissionNote = {points, session.GetNoteLetterByRank(rank), rank};

    const std::string& id = _missionDatas->m_ref;
    // An equal or better stored grade stays, but the screen still shows this run's grade from
    // _currentMissionNote.
    if (session.NoteByMissionExist(id) && session.GetLetterNoteByMission(id).m_noteNum >= points) return;
    session.SetLetterNoteByMission(id, _run._currentMissionNote);
}

}  // namespace KQ
