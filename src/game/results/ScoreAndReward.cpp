/*
 * Keeps the run's counts in _run and mirrors crashes and objective progress on the labels while
 * the player rides. Start has to fetch the mission before ResetGame, because the objective tag is
 * built from its amount. The results code later reads the same counts.
 */
#include "game/results/ScoreAndReward.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace KQ {

void ScoreAndReward::Awake() {
    Race()._scoreAndReward = this;
}

void ScoreAndReward::Start() {
    _missionDatas = &GameDatas::Instance().GetMission(GameSession::Instance().GetActualMissionId());
    SetupTitle();
    ResetGame();
}

void ScoreAndReward::ResetGame() {
    _run = {};
    _crashCountTf->_text = "0";
    ClearScreen();
    UpdateMainObjective();
}

void ScoreAndReward::RecordCrash() {
    if (!_run._finalLineCrossed) _crashCountTf->_text = std::to_string(++_run._crash);
}

// One call is one objective unit, whatever qt is.
void ScoreAndReward::RecordCollectedCoins(float qt) {
    _run._collectedCoins += qt;
    if (_missionDatas->m_mainObjective == "collectAllCoins") RecordMainObjective();
}

// The counter goes on past the amount while the tag stops: with an amount of 3, the fourth call
// makes it 4 and leaves the tag at 3/3.
void ScoreAndReward::RecordMainObjective() {
    if (++_run._mainObjectiveSuccess <= _missionDatas->m_mainObjectiveAmount) {
        _uiManager->UpdateObjectiveTag(ObjectiveProgress(), IsObjectiveReached());
    }
}

void ScoreAndReward::UpdateMainObjective() {
    _uiManager->UpdateObjectiveTag(ObjectiveProgress(), false);
}

std::string ScoreAndReward::ObjectiveProgress() const {
    return fmt::format("{}/{}", _run._mainObjectiveSuccess, _missionDatas->m_mainObjectiveAmount);
}

bool ScoreAndReward::IsObjectiveReached() const {
    return _run._mainObjectiveSuccess >= _missionDatas->m_mainObjectiveAmount;
}

bool ScoreAndReward::IsCrashStarWon() const {
    return _run._crash <= _missionDatas->m_crashMaxForStar;
}

}  // namespace KQ
