/*
 * Shows the warnings that hold up a launch and the panel that sets the suspension. Both warnings
 * end in ShowLaunchWarning, which refills the one popup they share. The suspension panel keeps no
 * copy of the setting: it reads it from CurrentBikeDatas when it opens and again after a change.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/basecamp/BasecampBikesManager.h"
#include "game/basecamp/DetailPanel.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

void BasecampBikesManager::OpenMissionAmmoWarningPopup() {
    // Without the play button the player cannot go on from here, unlike with the bike
    // recommendation.
    ShowLaunchWarning(Tr("needMoreAmmo"), false);
}

void BasecampBikesManager::OpenRecommendedBikePopup(bool open) {
    // Closing needs no mission, so it returns before one is looked up. It also closes the ammo
    // warning, which uses the same popup.
    if (!open) {
        _recommendedBikePopup->SetActive(false);
        Sounds().Click();
        return;
    }
    const Mission& mission = GameDatas::Instance().GetMission(GameSession::Instance().GetActualMissionId());
    // The category by its name in the player's language: its id ("sfWheel", "atv") means nothing to a player.
    ShowLaunchWarning(Tr("recommendedBikePopup", {{"[TAG]", Tr("category_" + mission.m_recommendedBike)}}), true);
}

void BasecampBikesManager::ShowLaunchWarning(std::string text, bool mayGoOn) {
    _recommendedBikePopup->SetActive(true);
    _recommendedBikePopupTf->_text = std::move(text);
    // Set either way, since the previous warning may have left the button in the other state.
    _recommendedBikePopupPlay->Owner().SetActive(mayGoOn);
    tween::Pop(*_recommendedBikePopupWindow, 0.5f, 0.3f);
    Sounds().Error();
}

void BasecampBikesManager::OpenPanelBikeShockAbsorberDetail(bool open) {
    if (open) UpdatePanelBikeShockAborberSetting();
    _panelBikeShockAbsorberDetail->Open(open);
    Sounds().Click();
}

void BasecampBikesManager::UpdatePanelBikeShockAborberSetting() {
    constexpr Color Chosen{2 / 3.f, 1, 2 / 3.f};
    _panelBikeShockAbsorberDetailTf->_text = Tr("ShockAbsorberSettingExplain");
    for (int setting = 0; setting < SuspensionSettings; ++setting) {
        _panelBikeShockAbsorberSettingTf[setting]->_text = Tr(fmt::format("ShockAbsorberSetting_{}", setting));
        // The other buttons are painted white again, which takes the tint off the previous choice.
        _shockAbsorberButtons[setting]->_color = setting == CurrentBikeDatas::GetSuspensionSetting() ? Chosen : White;
    }
}

void BasecampBikesManager::ChangeBikeShockAborberSetting(int springSetting) {
    // Stored before the refresh, which reads the setting back to place the highlight.
    CurrentBikeDatas::Instance().SetSuspensionSetting(springSetting);
    UpdatePanelBikeShockAborberSetting();
    Sounds().Click();
}

}  // namespace KQ
