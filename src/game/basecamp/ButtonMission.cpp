/*
 * Fills a mission's card from the catalogue and the session, and handles its selection.
 * SetupButton sets the fixed texts and layers, adds the stars of a won mission, and leaves
 * picture, title and note to ShowOpenMission if the card is open. Select tells both the session
 * and the missions manager which mission is chosen, then starts a pulse that runs until Unselect.
 */
#include "game/basecamp/ButtonMission.h"

#include "engine/scene/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/basecamp/BasecampMissionsManager.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/text/Lang.h"
#include "game/text/Story.h"

namespace KQ {

using namespace engine;

namespace {

constexpr float CentringDelay = 0.1f;  ///< seconds
constexpr float FaintestPulse = 0.1f;

}  // namespace

void ButtonMission::SetupButton(bool open, const std::string& missionId) {
    const GameSession& session = GameSession::Instance();
    const Mission& mission = GameDatas::Instance().GetMission(missionId);
    _missionId = missionId;
    _open = open;
    _layerClose->SetActive(!open && !_isEditor);
    _needAmmo->SetActive(mission.m_needAmmo);
    _gemBonus->SetActive(mission.m_bonus);
    _tf2->_text = mission.m_bonus ? "" : std::to_string(mission.m_position);
    _tf3->_text = std::to_string(mission.m_gemReward);
    if (session.IsMissionWon(missionId)) UpdateDatas(missionId);
    // The mission opened last selects itself during setup, straight through Select and so without
    // the check on _open that a press has to pass.
    if (session.GetLastMissionOpened() == missionId) {
        Select();
        Invoke("PlaceSelectedMissionOnCenter", &ButtonMission::PlaceSelectedMissionOnCenter, CentringDelay);
    }
    _starsHolder->Owner().SetActive(open);
    if (open) ShowOpenMission(mission);
}

void ButtonMission::ShowOpenMission(const Mission& mission) {
    const GameSession& session = GameSession::Instance();
    _illustrationHolder->_sprite = "Ui/Images/MissionIllustration/" + mission.m_illustration1;
    // Without a sprite at that path the picture is switched off.
    _illustrationHolder->SetEnabled(HasSprite(_illustrationHolder->_sprite));
    _tf1->_text = mission.m_bonus ? "<size=20>" + Tr("bonus") + "</size>" : ReadStory(_missionId).title;
    // A mission without a note leaves _tfNote as it was.
    if (!session.NoteByMissionExist(_missionId)) return;
    const int rank = session.GetLetterNoteByMission(_missionId).m_rankNote;
    _tfNote->_text =
        fmt::format("<#{}>{}</color>", session.GetNoteLetterColorByRank(rank), session.GetNoteLetterByRank(rank));
}

void ButtonMission::UpdateDatas(const std::string& missionId) {
    const int stars = GameSession::Instance().GetMissionWon(missionId).m_starWon;
    _starsHolder->_sprite = fmt::format("Ui/Images/stars-button-{}", stars);
}

void ButtonMission::MissionPressed() {
    if (_open || _isEditor) Select();
}

void ButtonMission::Select() {
    Log::Info("LaunchMission missionId A : {}", _missionId);
    GameSession::Instance().ChooseMission(_missionId);
    _basecampMissionsManager->SetSelectedButton(_missionId);
    _layerSelected->SetActive(true);
    // Fades between 1 and 0.1 and back, one second each way, without end.
    tween::Fade(*_layerSelectedImg, 1, FaintestPulse, 1)
        .SetEase(Ease::InOutCubic)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void ButtonMission::Unselect() {
    _layerSelected->SetActive(false);
    // The pulse never finishes by itself, so it has to be killed here; hiding the layer is a
    // separate matter.
    tween::Kill(*_layerSelectedImg);
}

void ButtonMission::PlaceSelectedMissionOnCenter() {
    _basecampMissionsManager->PlaceScreenOnSelectedButton(Owner());
}

}  // namespace KQ
