/*
 * Shows messages on the scene's panel, either on request through PopupMessage::Init or when saving
 * runs into trouble, which the panel checks for in its update. Both ways end in
 * PopupMessagePanel::Open, which picks the buttons.
 */
#include "game/services/PopupMessage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/core/SaveAndLoad.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"
#include "game/run/UiManager.h"
#include "game/services/AdsWithProvider.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

void PopupMessage::Init(const std::string& popupType, const std::string& buttonsConfig, const std::string& message) {
    if (popupType != "popupMessage") return;
    if (const auto panel = FindOfType<PopupMessagePanel>()) panel->Open(buttonsConfig, message);
}

void PopupMessagePanel::Start() {
    for (const Ref<Button>& button : {_buttonCloseTopRight, _buttonCenter, _buttonRight, _buttonLeft}) {
        button->_onClick.Add([this] { Close(); });
    }
    // A second handler on this button, which the loop above has already made close the popup.
    _buttonRight->_onClick.Add([] { AdsWithProvider::Instance().RetryToShowRewardVideo(); });
}

// The notice is taken last: it is handed out once for each reason, so taking it while a popup is
// open or the player rides would lose it.
void PopupMessagePanel::Update() {
    if (_bg->IsActiveSelf()) return;
    if (const Ref<UiManager>& ride = Race()._uiManager; ride && ride->IsRiding()) return;
    if (const std::optional<std::string> notice = SaveAndLoad::Instance().TakeSaveTroubleNotice()) {
        Open("", Tr(*notice));
        if (Race()._soundManager) Race()._soundManager->Error();
    }
}

void PopupMessagePanel::Open(const std::string& buttonConfig, const std::string& message) {
    // The "regular" sent by AdsWithProvider is not a retry, so it gets the single centre button.
    const bool offersRetry = buttonConfig == "refreshAd";
    _buttonCenter->Owner().SetActive(!offersRetry);
    _buttonLeft->Owner().SetActive(offersRetry);
    _buttonRight->Owner().SetActive(offersRetry);
    _bg->SetActive(true);
    _detailTf->_text = message;
    tween::Slide(*_panel, {0, -57}, {0, 0}, 0.6f).SetEase(Ease::OutBack);
}

void PopupBuyMessage::Open(const std::string& message) {
    Owner().SetActive(true);
    _tf->_text = message;
}

void PopupBuyMessage::Close() {
    Owner().SetActive(false);
    Race()._soundManager->Click();
}

}  // namespace KQ
