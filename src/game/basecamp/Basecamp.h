#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Label;
}  // namespace engine

namespace KQ {

class BasecampBikesManager;
class BasecampCameraManager;
class BasecampMissionsManager;
class BasecampSuitsManager;
class BasecampWeaponsManager;
class NavigationInterface;
class PopupBuyMessage;
class RateGame;
class ShopManager;
class SoundManager;
class TutorialBasecamp;

/// The shell of the hub between missions: its three menu levels, the resource bar, the alert banner, and the gate
/// through which a mission is launched.
class Basecamp : public engine::Component {
public:
    using Text = engine::Ref<engine::Label>;
    using Part = engine::Ref<engine::Object>;

    engine::Ref<SoundManager> _soundManager;
    engine::Ref<BasecampCameraManager> _basecampCameraManager;
    engine::Ref<BasecampMissionsManager> _basecampMissionsManager;
    engine::Ref<BasecampBikesManager> _basecampBikesManager;
    engine::Ref<BasecampWeaponsManager> _basecampWeaponsManager;
    engine::Ref<BasecampSuitsManager> _basecampSuitsManager;
    engine::Ref<ShopManager> _shopManager;
    engine::Ref<TutorialBasecamp> _tutorial;
    engine::Ref<RateGame> _rateGame;
    engine::Ref<PopupBuyMessage> _popupBuyMessage;
    engine::Ref<NavigationInterface> _navigationInterface;
    Part _settingPanel, _loadingScreen;

    Part _mainMenuLevelAHolder;  ///< the mission map
    Part _mainMenuLevelBHolder;  ///< armory and outfits
    Part _mainMenuLevelCHolder;  ///< the garage
    Text _pageTitleMission, _pageTitleWeaponRider;
    engine::Ref<engine::CanvasGroup> _weaponButtonCg, _riderButtonCg;

    Text _playerResourcesCoinTF, _playerResourcesGemTF, _playerResourcesKeyTF;
    Text _playerResourcesBulletTF, _playerResourcesJerrycanTF;
    Part _bulletAlert, _fuelAlert;
    Part _x2_coin, _x2_gem, _x2_key;

    Part _agentRankingButton, _agentTooltipPanel;
    Text _agentRankingTF, _agentTooltipTf;

    Part _redAlerteMessage;
    Text _redAlerteMessageTf;
    engine::Ref<engine::Graphic> _redAlerteMessageBg;
    engine::Ref<engine::CanvasGroup> _redAlerteMessageCg;

    // Screens: Basecamp.cpp

    /// The mission map.
    void PressBikeScreen();
    void PressClothScreen();
    /// The armory.
    void PressEquipmentScreen();
    void PressSkillScreen();
    /// The garage; for a mission that cannot be played, its brief.
    void PressBikeUpgradesScreen();
    void OpenSettingPanel();
    /// On the packs of a resource.
    void OpenShopPanel(const std::string& resource);
    /// The selected bike has changed.
    void FeedRecommendedBike();

    // What it tells the player: BasecampNotices.cpp

    void UpdatePlayerResources();
    void CheckEmptyResources();
    void CheckX2Icons();
    void UpdateAgentRanking();
    /// Closes it if it is open.
    void OpenAgentRankingTooltip();
    void CloseAgentRankingTooltip();
    /// Red for a failure, blue for news.
    void AddRedAlerteMessage(const std::string& message, bool fail);
    void OpenPopupBuyMessage(const std::string& message);
    void OpenPopupBuyMessageWithTextId(const std::string& messageId);

    // The gate: BasecampLaunch.cpp

    /// Loads the chosen mission, unless a check fails and tells the player why.
    void LaunchMission(bool checkRecommandedBike);

private:
    void Start() override;
    void GrantFirstResources();
    void InviteToRate();
    void ShowLevel(const Part& level);
    void TurnPage(const Part& level, bool showsWeapons, bool showsOutfit);
    void ShowTab(const char* titleKey, bool isWeapons);

    void RemoveRedAlerteMessage1();
    void RemoveRedAlerteMessage2() { _redAlerteMessage->SetActive(false); }

    static bool IsLowOnAmmo();
    void FallBackOnOwnedItems();
    void LoadMission();

    std::string _agentRanking;  ///< a grade's letter
};

}  // namespace KQ
