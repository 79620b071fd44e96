#pragma once

#include "engine/scene/Object.h"

namespace KQ {
class BikeRiderSetup;
class GameControl;
class RaceCameraDirector;
class ScoreAndReward;
class SoundManager;
class TimerRace;
class UiManager;
class UiManagerOnCanvas;
class ZorvReplay_manager;
}  // namespace KQ

namespace content {

/// What the display needs of the mission's scene.
struct MissionWiring {
    KQ::GameControl& gameControl;
    KQ::BikeRiderSetup& bikeRiderSetup;
    KQ::RaceCameraDirector& cameras;
    KQ::TimerRace& timer;
    KQ::ZorvReplay_manager& ghost;
    KQ::SoundManager& sounds;
    engine::Object& startBarriers;
    engine::Object& startPoint;
    engine::Object& finishPoint;
    engine::Ref<engine::Object> testPoint;  ///< set, the crash screen respawns there
};

struct MissionDisplay {
    KQ::UiManager& uiManager;
    KQ::UiManagerOnCanvas& overlays;
    KQ::ScoreAndReward& scoreAndReward;
};

/// Every screen of a mission, from its brief to its results. Call it while the scene is being built.
/// The timer, the cameras and the spawner are pointed at the display in turn.
MissionDisplay AddMissionDisplay(const MissionWiring& wiring);

/// Registers the templates that the display makes objects from.
void RegisterMissionDisplay();

}  // namespace content
