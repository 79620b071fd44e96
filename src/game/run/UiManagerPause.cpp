/*
 * Controls the flow of time during a ride and the popups that freeze it. Pausing sets the time
 * scale to 0 and pauses the audio; resuming returns the scale to 1, whatever it was before. The
 * setting and detail panels toggle on their own visibility, while the tutorial is shown or hidden
 * explicitly and needs its id from RecordTutorialid first.
 */
#include "engine/audio/AudioListener.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/run/SoundManager.h"
#include "game/run/UiManager.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

constexpr float NormalStep = 0.02f;  ///< seconds

}

void UiManager::PauseGame() {
    Time::SetScale(0);
    AudioListener::SetPaused(true);
}

void UiManager::ResumeGame() {
    Time::SetScale(1);
    AudioListener::SetPaused(false);
}

// Shrinks the physics step with the scale: at 0.5 it is 0.01 seconds, so a real second still holds
// 50 steps and slow motion stays smooth.
void UiManager::SlowDown(float v) {
    Time::SetScale(v);
    Time::SetFixedStep(NormalStep * v);
}

// Keeps the step at 0.02, so a scale of 2 needs 100 steps per real second; a v of 1 undoes
// SlowDown.
void UiManager::SlowUp(float v) {
    Time::SetScale(v);
    Time::SetFixedStep(NormalStep);
}

void UiManager::ToggleFrozenPopup(Object& popup) {
    const bool show = !popup.IsActiveSelf();
    popup.SetActive(show);
    show ? PauseGame() : ResumeGame();
    _soundManager->Click();
}

void UiManager::OpenCloseSettingPanel() {
    ToggleFrozenPopup(*_settingPanel);
}

// Any other detailType keeps the previous text and still toggles the popup.
void UiManager::OpenObjectiveDetail(const std::string& detailType) {
    if (detailType == "objective") {
        const Mission& mission = GameDatas::Instance().GetMission(GameSession::Instance().GetActualMissionId());
        _popupObjectiveDetailTf->_text =
            Tr("detail_" + mission.m_mainObjective, {{"[TAG]", std::to_string(mission.m_mainObjectiveAmount)}});
    } else if (detailType == "crash") {
        _popupObjectiveDetailTf->_text = Tr("detail_crash");
    }
    ToggleFrozenPopup(*_popupObjectiveDetail);
}

void UiManager::OpenCrashDetail() {
    ToggleFrozenPopup(*_popupObjectiveDetail);
}

void UiManager::RecordTutorialid(const std::string& tutorialRaceId, const std::string& specialImage) {
    _tutorialId = tutorialRaceId;
    _specialImage = specialImage;
}

void UiManager::ShowTutorialPopup(bool show) {
    if (show) FillTutorialPopup();
    show ? PauseGame() : ResumeGame();
    ShowRaceControl(!show);
    ShowCinematicBands(show);
    show ? _soundManager->PauseTutoSound_stop() : _soundManager->PauseTutoSound_start();
    _popupTutorial->SetActive(show);
}

// The name "none" selects the catalogue's illustration; any other is used as it is.
std::string TutorialIllustration(const std::string& tutorialId, const std::string& specialImage) {
    const std::string& name =
        specialImage == "none" ? GameDatas::Instance().GetTutorialIllustrationAndStory(tutorialId) : specialImage;
    return "Ui/Images/tutorial-illustration/" + name;
}

void UiManager::FillTutorialPopup() {
    _popupTutorialTf->_text = Tr(_tutorialId);
    Image& illustration = *_illustrationTutorialHolder;
    illustration._sprite = TutorialIllustration(_tutorialId, _specialImage);
    // Without a sprite of that name the popup shows its text alone.
    illustration.SetEnabled(HasSprite(illustration._sprite));
}

}  // namespace KQ
