#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace KQ {

/// Opens the scenes of the main road: the chosen mission, and the basecamp.
class NavigationInterface : public engine::Component {
public:
    /// Loads the map of the mission chosen in GameSession, whatever `missionId` says.
    void LaunchMission(const std::string& missionId = {});
    void LaunchMissionDev();
    /// `onFailed` runs if the basecamp cannot be loaded, which leaves the current scene in place.
    void OpenBase(std::function<void()> onFailed = {});
    void LoadScene(const std::string& scene, std::function<void()> onFailed = {});
};

}  // namespace KQ
