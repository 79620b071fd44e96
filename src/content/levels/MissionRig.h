#pragma once

#include "engine/scene/Object.h"

namespace KQ {
class GameControl;
class RaceCameraDirector;
class UiManager;
}  // namespace KQ

namespace content {

/// What every mission scene has, whatever its map: run control, spawner, cameras, display, sound and ghost.
struct MissionRig {
    // The main camera's usual framing: from the rider to the camera, and the rider's place on the screen.
    static constexpr engine::Vec3 UsualOffset{-1.6f, 1.9f, -7.4f};
    static constexpr engine::Vec2 UsualScreen{0.3f, 0.42f};

    engine::Ref<KQ::GameControl> control;  ///< with the parents of the posts, the pickups and the objective stations
    engine::Ref<KQ::RaceCameraDirector> cameras;
    engine::Ref<KQ::UiManager> display;

    // The map puts these in their places.
    engine::Ref<engine::Object> start;
    engine::Ref<engine::Object> finish;
    engine::Ref<engine::Object> startBarriers;  ///< below `start`; shown until "go"
};

MissionRig BuildMissionRig();

}  // namespace content
