/*
 * Runs the settings popup: it shows the recorded choices, then passes each change to the session,
 * the screen, the sound or the language. Quality and frame rate are recorded in GameSession first
 * and then applied in full here. A new language reloads the basecamp scene, and a new frame rate
 * is applied a second time after a delay.
 */
#include "game/core/Settings.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/core/GameManagerCrossScene.h"
#include "game/core/GameSession.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

void LimitFrameRate(int index) {
    // Caps the chosen rate at what the screen can show: a rate of 120 becomes 60 on a screen that
    // refreshes at 60. An index outside the list throws.
    Screen::SetTargetFrameRate(std::min(GameSession::FrameRates.at(index), Screen::RefreshRate()));
}

}  // namespace

// Fills in the texts and controls, then attaches the handlers. It adds handlers and removes none,
// so it is meant to run once for each popup.
void Settings::ForceInit() {
    if (_onBaseCamp) _menu->SetActive(false);
    _languageTf->_text = Tr("language");
    _performanceTf->_text = Tr("performance");
    _qualityTf->_text = Tr("quality");
    _qualityDetailTf->_text = Tr("lowQualityTips");
    _soundTf->_text = Tr("sound");
    _musicTf->_text = Tr("music");

    // The controls are set before anything listens, so that this does not pass for the player's choice.
    const GameSession& session = GameSession::Instance();
    SetupDropDownLang();
    _sliderQuality->SetValue(static_cast<float>(session.GetRecordedQualitySetting()));
    _sliderFps->SetValue(static_cast<float>(session.GetRecordedFpsSetting()));
    _toggleSound->SetOn(SoundManager::GetPlayMuteSound());
    _toggleMusic->SetOn(SoundManager::GetPlayMuteMusic());
    // Called by hand because no handler is attached yet. This writes the two value labels and
    // applies the settings, and also saves them again.
    OnChangeValueQuality(_sliderQuality->Value());
    OnChangeValueFps(_sliderFps->Value());

    _dropDown->_onValueChanged.Add([this](int) { OnDropDownLangChange(); });
    _sliderQuality->_onValueChanged.Add([this](float v) { OnChangeValueQuality(v); });
    _sliderFps->_onValueChanged.Add([this](float v) { OnChangeValueFps(v); });
    _toggleSound->_onValueChanged.Add([this](bool v) { OnChangeSound(v); });
    _toggleMusic->_onValueChanged.Add([this](bool v) { OnChangeMusic(v); });
}

void Settings::SetupDropDownLang() {
    for (int index = 0; const Language& language : Languages) {
        // If no listed language matches the current one, the dropdown keeps the value it had.
        if (Lang::Instance().GetCurrentLang() == language.code) _dropDown->SetValue(index);
        ++index;
    }
}

void Settings::OnChangeValueQuality(float v) {
    // The cast cuts off any fraction, so a slider at 2.9 means rank 2.
    const int rank = static_cast<int>(v);
    GameSession::Instance().SetRecordedQualitySetting(rank);
    _valueQualityTf->_text = Tr("quality" + std::to_string(rank));
    ChangeQuality(rank);
}

void Settings::ChangeQuality(int v) {
    // The race cameras exist only in some scenes, so their far plane is changed only when a
    // director is found.
    if (const auto cameras = FindOfType<RaceCameraDirector>()) cameras->ChangeFarClipPlane();
    Screen::OnSetQuality(v);
}

void Settings::OnChangeValueFps(float v) {
    const int index = static_cast<int>(v);
    // Sets the screen to the full chosen rate, so ChangeFps has to come afterwards to bring it
    // down to the refresh rate.
    GameSession::Instance().SetRecordedFpsSetting(index);
    _valueFpsTf->_text = std::to_string(GameSession::FrameRates.at(index)) + "fps";
    ChangeFps(index);
}

void Settings::ChangeFps(int v) {
    LimitFrameRate(v);
    // A screen may answer a new frame rate with a new refresh rate.
    Invoke("RecallChangeFps", &Settings::RecallChangeFps, 1);
}

void Settings::RecallChangeFps() {
    // Takes the recorded index, not the one that started the delay, so a choice made in the
    // meantime is the one applied.
    LimitFrameRate(GameSession::Instance().GetRecordedFpsSetting());
}

void Settings::OnDropDownLangChange() {
    Lang::Instance().ChangeLang(Languages[_dropDown->Value()].code);
    // The reload waits a moment instead of running inside the dropdown's own callback, as it
    // replaces the scene.
    Invoke("ReloadBasecamp", &Settings::ReloadBasecamp, 0.1f);
}

void Settings::ReloadBasecamp() {
    GameManagerCrossScene::Instance().LoadScene("BaseCamp");
}

void Settings::OnChangeSound(bool v) {
    SoundManager::PlayMuteSound(v);
    _soundManager->Click();
}

void Settings::OnChangeMusic(bool v) {
    _soundManager->PlayMuteMusic(v);
    _soundManager->Click();
}

void Settings::ClosePopup() {
    // Sets the time scale to 1 whatever it was before, so time runs normally once the popup is
    // gone.
    Time::SetScale(1);
    Owner().SetActive(false);
    _soundManager->Click();
}

}  // namespace KQ
