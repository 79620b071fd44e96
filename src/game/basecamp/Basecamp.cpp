/*
 * Runs the hub's navigation: a press switches one of three menu levels on, tells the weapon and
 * suit managers whether to show their main screens, and moves the camera. Start picks the first
 * screen and then fills in the resources and notices. The armory and outfit tabs share a level and
 * differ in title, button fading and camera. Several screens end by giving the tutorial a chance
 * to step in.
 */
#include "game/basecamp/Basecamp.h"

#include "engine/ui/Label.h"
#include "game/basecamp/BasecampBikesManager.h"
#include "game/basecamp/BasecampCameraManager.h"
#include "game/basecamp/BasecampMissionsManager.h"
#include "game/basecamp/BasecampSuitsManager.h"
#include "game/basecamp/BasecampWeaponsManager.h"
#include "game/basecamp/ShopManager.h"
#include "game/basecamp/TutorialBasecamp.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameConf.h"
#include "game/core/GameSession.h"
#include "game/run/SoundManager.h"
#include "game/services/RateGame.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

constexpr float IdleTabAlpha = 0.7f;
constexpr float HighlightDelay = 0.1f;  ///< seconds

}  // namespace

void Basecamp::Start() {
    GameSession& session = GameSession::Instance();
    session.InitMissionProgressionLastPosition();
    _pageTitleMission->_text = Tr("missionTitle");
    // The tutorial's answer decides the first screen: outfits if it is true, otherwise the mission
    // map.
    _tutorial->CheckAtLaunch() ? PressClothScreen() : PressBikeScreen();
    // Comes before the resource bar and the empty checks, so that both already count the gift.
    if (session.IsFirstPlayFirstSession()) GrantFirstResources();
    UpdatePlayerResources();
    UpdateAgentRanking();
    CheckX2Icons();
    CheckEmptyResources();
    InviteToRate();
}

void Basecamp::GrantFirstResources() {
    GameSession& session = GameSession::Instance();
    // Coins stand for the whole gift: a player who has some is given none of the four resources.
    if (session.GetPlayerResource("coin") > 0) return;
    const GameConf& conf = GameConf::Instance();
    session.AddResource("coin", conf.Get_startResource_coin());
    session.AddResource("bullet", conf.Get_startResource_bullet());
    session.AddResource("gem", conf.Get_startResource_gem());
    session.AddResource("jerrycan", conf.Get_startResource_jerrycan());
}

void Basecamp::InviteToRate() {
    const GameSession& session = GameSession::Instance();
    const int position = GameDatas::Instance().GetMissionPositionByMissionId(session.GetLastMissionOpened());
    // Both must hold: the last opened mission has reached the configured position, and the popup
    // has not been recorded as opened.
    if (position >= GameConf::Instance().Get_missionPositionToAskRate() && !session.GetOpenedRateGamePopup())
        _rateGame->OpenRateGamePopup();
}

void Basecamp::ShowLevel(const Part& level) {
    // One pass switches the chosen level on and the other two off, so two levels are not left
    // showing together.
    for (const Part& holder : {_mainMenuLevelAHolder, _mainMenuLevelBHolder, _mainMenuLevelCHolder})
        holder->SetActive(holder == level);
}

// Both flags may be false, which the map and the skill screen use to put the weapon and outfit
// screens away.
void Basecamp::TurnPage(const Part& level, bool showsWeapons, bool showsOutfit) {
    _soundManager->Click();
    _soundManager->SwapPage();
    _basecampWeaponsManager->ActivateMainScreen(showsWeapons);
    _basecampSuitsManager->ActivateMainScreen(showsOutfit);
    ShowLevel(level);
}

void Basecamp::ShowTab(const char* titleKey, bool isWeapons) {
    TurnPage(_mainMenuLevelBHolder, isWeapons, !isWeapons);
    _pageTitleWeaponRider->_text = Tr(titleKey);
    _weaponButtonCg->_alpha = isWeapons ? 1 : IdleTabAlpha;
    _riderButtonCg->_alpha = isWeapons ? IdleTabAlpha : 1;
    GameSession::Instance().UpdateAllMass();
}

void Basecamp::PressBikeScreen() {
    TurnPage(_mainMenuLevelAHolder, false, false);
    // No tab is chosen on the map, so neither button is left faded from an earlier visit to a tab.
    _weaponButtonCg->_alpha = _riderButtonCg->_alpha = 1;
    _basecampCameraManager->GoBike();
    _tutorial->CheckAtMission();
}

void Basecamp::PressClothScreen() {
    ShowTab("riderTitle", false);
    _basecampCameraManager->GoCloth();
}

void Basecamp::PressEquipmentScreen() {
    ShowTab("weaponTitle", true);
    _basecampCameraManager->GoEquipment();
    _tutorial->CheckAtWeapon();
}

void Basecamp::PressSkillScreen() {
    // Shares the level of the two tabs but goes around ShowTab, so the title and the fading of the
    // buttons stay as they were.
    TurnPage(_mainMenuLevelBHolder, false, false);
    _basecampCameraManager->GoSkill();
}

void Basecamp::PressBikeUpgradesScreen() {
    _soundManager->SwapPage();
    // A mission without a play button opens its brief instead, and the current level, camera and
    // tutorial are left alone.
    if (!GameDatas::Instance().GetMission(GameSession::Instance().GetActualMissionId()).m_showPlayButton) {
        _basecampMissionsManager->OpenPopupMissionBrief(true);
        return;
    }
    // Switches the level without TurnPage, so the weapon and suit managers are not told anything
    // here.
    ShowLevel(_mainMenuLevelCHolder);
    // Runs 0.1 seconds later, when the garage level has already been switched on.
    _basecampBikesManager->Invoke("SelectBikeFromListButtonsStart",
                                  &BasecampBikesManager::SelectBikeFromListButtonsStart, HighlightDelay);
    _basecampCameraManager->GoBikeUpgrade();
    _tutorial->CheckAtBike();
}

void Basecamp::OpenSettingPanel() {
    _settingPanel->SetActive(true);
    _soundManager->Click();
    _soundManager->SwapPage();
}

void Basecamp::OpenShopPanel(const std::string& resource) {
    _shopManager->OpenShopPanel(resource);
}

void Basecamp::FeedRecommendedBike() {
    _basecampMissionsManager->FeedRecommendedBike();
}

}  // namespace KQ
