/*
 * Keeps the mission map's selection and the play panel in step. Start sets up the cards before it
 * selects the last mission opened. A press on a card then runs through SetSelectedButton, which
 * clears the old card, stores the new id and refills the panel from the catalogue and the player's
 * record. A further press on the same card leads to the garage. The launch check uses the same
 * stored id to judge the bike.
 */
#include "game/basecamp/BasecampMissionsManager.h"

#include <algorithm>
#include <array>

#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ScrollView.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/ButtonMission.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/run/MissionBriefPanel.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"
#include "game/text/Story.h"

namespace KQ {

using namespace engine;

namespace {

// Main objectives that get a line of their own; with any other, the panel shows just the crash and
// time lines.
constexpr std::array ListedObjectives{"collectAllCoins",   "sabotageAction",   "microAction",  "hackingAction",
                                      "eliminationAction", "talkAction",       "extremJump",   "repairAction",
                                      "defuseAction",      "activationAction", "captureAction"};

std::string ObjectiveLines(const Mission& mission) {
    const auto line = [](const std::string& key, int figure) {
        return "- " + Tr(key, {{"[TAG]", std::to_string(figure)}});
    };
    // A crash limit of 3 and a time limit of 90 give "- ", the completeRace text with 3, a <br>,
    // then "- " and the finishUnder text with 90.
    std::string lines =
        line("completeRace", mission.m_crashMaxForStar) + "<br>" + line("finishUnder", mission.m_objectiveTimeMax);
    if (std::ranges::find(ListedObjectives, mission.m_mainObjective) != ListedObjectives.end())
        lines += "<br>" + line(mission.m_mainObjective, mission.m_mainObjectiveAmount);
    return lines;
}

}  // namespace

void BasecampMissionsManager::Start() {
    SetupButtons();
    SetSelectedButtonAtStart(GameSession::Instance().GetLastMissionOpened());
}

void BasecampMissionsManager::SetupButtons() {
    for (const auto& [id, mission] : GameDatas::Instance().GetMissionList()) {
        // Checked first because operator[] on a map would quietly insert an empty entry for a
        // missing id.
        if (!_missionsButtons.contains(id)) Fail("the map has no button for the mission \"{}\"", id);
        _missionsButtons[id]->SetupButton(GameSession::Instance().IsMissionOpen(id), id);
    }
}

void BasecampMissionsManager::SetSelectedButtonAtStart(const std::string& missionId) {
    _selectedMissionId = missionId;
    // Stops a shrink still under way and goes back to full size, so that each selection plays the
    // same move from 1 to 0.63.
    tween::Kill(*_playButtonDetail);
    _playButtonDetail->SetLocalScale(Vec3(1));
    tween::Scale(*_playButtonDetail, Vec3(PlayButtonDetailScale), 0.6f).SetEase(Ease::InOutFlash);
    FeedPlayButton();
}

void BasecampMissionsManager::SetSelectedButton(const std::string& missionId) {
    // The count keeps the mission selected at the start from opening the garage at its first
    // press. With A selected and the count at 0, pressing A selects it again and makes the count
    // 1; the second press goes to the garage. Pressing B instead resets the count and raises it to
    // 1, so the next press on B goes there.
    if (_pressed > 0 && missionId == _selectedMissionId) {
        _basecamp->PressBikeUpgradesScreen();
        return;
    }
    // Must come before the new id is stored, since it finds the card to unselect by the old one.
    ResetSelectedButton();
    SetSelectedButtonAtStart(missionId);
    ++_pressed;
    _soundManager->Click();
}

void BasecampMissionsManager::ResetSelectedButton() {
    // Nothing is selected yet, so there is no card to clear; at() would throw on the empty id.
    if (_selectedMissionId.empty()) return;
    _missionsButtons.at(_selectedMissionId)->Unselect();
    _pressed = 0;
}

void BasecampMissionsManager::PlaceScreenOnSelectedButton(Object& button) {
    _map->CentreOn(button);
}

void BasecampMissionsManager::PlaceScreenOnSelectedButtonTween(Vec3 v) {
    _map->_content->SetLocalPosition(v);
}

void BasecampMissionsManager::FeedPlayButton() {
    GameSession& session = GameSession::Instance();
    const Mission& mission = GameDatas::Instance().GetMission(_selectedMissionId);
    // A mission not yet won has no record to fetch, so a default one fills in the collected
    // figures.
    const MissionsWon won =
        session.IsMissionWon(_selectedMissionId) ? session.GetMissionWon(_selectedMissionId) : MissionsWon{};
    Log::Info("FeedRecommendedBike A _selectedMissionId = {}", _selectedMissionId);
    _playButtonTitle->_text = ReadStory(_selectedMissionId).title;
    _playButtonMissionNumberTf->_text = std::to_string(mission.m_position);
    _playButtonMissionNumberInPlayScreenTf->_text = std::to_string(mission.m_position);
    _playButtonGems->_text = fmt::format("{}/{}", won.m_gemCollected, mission.m_gemReward);
    _playButtonKeys->_text = fmt::format("{}/{}", won.m_keyCollected, mission.m_keyReward);
    _playButtonObjectives->_text = ObjectiveLines(mission);
    FeedRecommendedBike();
}

void BasecampMissionsManager::FeedRecommendedBike() {
    // Can be called on its own, before a mission is selected, when there is no id to look up.
    if (_selectedMissionId.empty()) return;
    const std::string& category = GameDatas::Instance().GetMission(_selectedMissionId).m_recommendedBike;
    _recommandedBikeTf->_text = Tr("recommendedBike", {{"[TAG]", Tr("category_" + category)}});
    _recommendedBikeCheck->SetActive(CheckIfRecommendedBikeIsSelected());
    // The tick bounces only when it is shown, that is, when the bike fits.
    if (_recommendedBikeCheck->IsActiveSelf()) tween::Pop(*_recommendedBikeCheck, 2, 0.7f);
}

// Compares categories, not bikes, so any bike of the recommended category passes. It needs a
// selected mission.
bool BasecampMissionsManager::CheckIfRecommendedBikeIsSelected() const {
    const GameDatas& catalogue = GameDatas::Instance();
    return catalogue.GetBikeDatas(GameSession::Instance().GetCurrentBikeId()).m_category ==
           catalogue.GetMission(_selectedMissionId).m_recommendedBike;
}

void BasecampMissionsManager::OpenPopupMissionBrief(bool show) {
    // Both overloads open the same panel; the click is here because the other one leaves sounds to
    // its caller.
    OpenPopupMissionBrief(show, GameSession::Instance().GetActualMissionId());
    _soundManager->Click();
}

void BasecampMissionsManager::OpenPopupMissionBrief(bool show, const std::string& selectedMissionId) {
    _missionBriefPanel->OpenPopupMissionBrief(show, selectedMissionId, *_soundManager);
}

}  // namespace KQ
