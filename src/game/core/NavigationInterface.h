#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace KQ {

/// Opens the scenes of the main road: the chosen mission, and the basecamp.
class NavigationInterface : public engine::Component {
public:
    /// Loads the map of the mission chosen in GameSession, whatever `missionId` says.
    void LaunchMission(const std::string& missionId = {});
    void LaunchMissionDev();
    void OpenBase();
    void LoadScene(const std::string& scene);
};

}  // namespace KQ
