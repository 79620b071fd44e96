/*
 * Tells the player how things stand: resource counters, shortage alerts, the agent's rank, banners
 * and purchase popups. Counters and alerts are read from the session when their method is called,
 * so they have to be refreshed after a change. A banner runs as a timed chain: AddRedAlerteMessage
 * shows it and schedules RemoveRedAlerteMessage1, which fades it and schedules
 * RemoveRedAlerteMessage2.
 */
#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/basecamp/Basecamp.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/run/SoundManager.h"
#include "game/services/PopupMessage.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

constexpr Color FailureRed = Rgb(0xff0000, 190 / 255.f);
constexpr Color NewsBlue = Rgb(0x00bfff, 190 / 255.f);
constexpr float BannerRise = 80;  ///< canvas units
constexpr float BannerRiseSeconds = 0.7f;
// Used for both the wait and the fade, so a banner that nothing replaces lasts 6 seconds in all.
constexpr float BannerSeconds = 3;  ///< it stands this long, and takes as long to fade

}  // namespace

void Basecamp::UpdatePlayerResources() {
    const auto amount = [](const char* resource) {
        return fmt::format("{}", GameSession::Instance().GetPlayerResource(resource));
    };
    _playerResourcesCoinTF->_text = amount("coin");
    _playerResourcesGemTF->_text = amount("gem");
    _playerResourcesBulletTF->_text = amount("bullet");
    _playerResourcesJerrycanTF->_text = amount("jerrycan");
    _playerResourcesKeyTF->_text = amount("key");
}

// Having exactly the minimum still counts as low: with a minimum of 10, 10 bullets raise the alert
// and 11 do not. The launch check uses the same test, so alert and warning agree.
bool Basecamp::IsLowOnAmmo() {
    return GameSession::Instance().GetPlayerResource("bullet") <=
           GameDatas::Instance().GetAmmoMinimumForMissionWithWeapon();
}

void Basecamp::CheckEmptyResources() {
    _bulletAlert->SetActive(IsLowOnAmmo());
    _fuelAlert->SetActive(GameSession::Instance().GetPlayerResource("jerrycan") <= 0);
}

void Basecamp::CheckX2Icons() {
    for (const Part& marker : {_x2_coin, _x2_gem, _x2_key}) marker->SetActive(true);
}

void Basecamp::UpdateAgentRanking() {
    const auto [letter, color] = GameSession::Instance().GetAgentRanking();
    // The text "null" stands for no rank. The button is then hidden, and the last letter and label
    // are left untouched.
    _agentRankingButton->SetActive(letter != "null");
    if (letter == "null") return;
    _agentRanking = letter;
    // The colour must come as hex digits without the hash: "A" with "00ff00" gives
    // <#00ff00>A</color>.
    _agentRankingTF->_text = fmt::format("<#{}>{}</color>", color, letter);
}

void Basecamp::OpenAgentRankingTooltip() {
    const bool opens = !_agentTooltipPanel->IsActiveSelf();
    _agentTooltipPanel->SetActive(opens);
    // Filled in at opening from the letter that UpdateAgentRanking stored, so that has to have run
    // with a real rank first.
    if (opens) _agentTooltipTf->_text = Tr("agentRanking_" + _agentRanking);
    _soundManager->Click();
}

void Basecamp::CloseAgentRankingTooltip() {
    _agentTooltipPanel->SetActive(false);
    _soundManager->Click();
}

void Basecamp::AddRedAlerteMessage(const std::string& message, bool fail) {
    // Removals still pending belong to the previous message. If this one comes 2 seconds after it,
    // the old timer would start the fade after 1 second instead of 3.
    CancelInvoke(&Basecamp::RemoveRedAlerteMessage1);
    CancelInvoke(&Basecamp::RemoveRedAlerteMessage2);
    tween::Kill(*_redAlerteMessageCg);  // the fade of the last message would take this one with it
    // A fade cut short leaves the alpha somewhere below 1.
    _redAlerteMessageCg->_alpha = 1;
    _redAlerteMessageBg->_color = fail ? FailureRed : NewsBlue;
    _redAlerteMessageTf->_text = message;
    _redAlerteMessage->SetActive(true);
    tween::Slide(*_redAlerteMessage, {0, -BannerRise}, {0, 0}, BannerRiseSeconds).SetEase(Ease::OutBack);
    Invoke("RemoveRedAlerteMessage1", &Basecamp::RemoveRedAlerteMessage1, BannerSeconds);
    _soundManager->Error();
}

void Basecamp::RemoveRedAlerteMessage1() {
    tween::Fade(*_redAlerteMessageCg, 1, 0, BannerSeconds);
    // Waits exactly as long as the fade, so the last step follows when the banner is already
    // invisible.
    Invoke("RemoveRedAlerteMessage2", &Basecamp::RemoveRedAlerteMessage2, BannerSeconds);
}

void Basecamp::OpenPopupBuyMessage(const std::string& message) {
    _popupBuyMessage->Open(message);
    _soundManager->Coins_big();
}

// Takes a text key and translates it, where OpenPopupBuyMessage expects the finished text; the
// sound differs too.
void Basecamp::OpenPopupBuyMessageWithTextId(const std::string& messageId) {
    _popupBuyMessage->Open(Tr(messageId));
    _soundManager->SwapPage();
}

}  // namespace KQ
