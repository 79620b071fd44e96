#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace KQ {

class BasecampBikesManager;
class BasecampCameraManager;
class BasecampSuitsManager;
class BasecampWeaponsManager;
class SoundManager;

/// The shell of the hub between missions.
class Basecamp : public engine::Component {
public:
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<BasecampCameraManager> _basecampCameraManager;
    engine::Ref<BasecampBikesManager> _basecampBikesManager;
    engine::Ref<BasecampWeaponsManager> _basecampWeaponsManager;
    engine::Ref<BasecampSuitsManager> _basecampSuitsManager;
    engine::Ref<engine::Object> _mainMenuLevelAHolder;  ///< the mission map
    engine::Ref<engine::Object> _mainMenuLevelBHolder;  ///< armory and outfits
    engine::Ref<engine::Object> _mainMenuLevelCHolder;  ///< the garage

    // TODO: the shell's side of what the item screens ask for.
    void UpdatePlayerResources() {}
    void AddRedAlerteMessage(const std::string& /*message*/, bool /*fail*/) {}
    void LaunchMission(bool /*checkRecommandedBike*/) {}
    /// Passed on to the shop.
    void OpenShopPanel(const std::string& /*resource*/) {}
    /// Passed on to the mission map.
    void FeedRecommendedBike() {}
};

}  // namespace KQ
