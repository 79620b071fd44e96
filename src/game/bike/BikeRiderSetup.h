#pragma once

#include "engine/scene/Object.h"

namespace KQ {

class BikeConfiguration;
class RaceCameraDirector;
class RiderConfiguration;
class ScoreAndReward;
class UiManager;
class ZorvReplay_manager;

/// Spawns the selected vehicle and rider and wires them into the mission. Every life is a new pair of objects.
class BikeRiderSetup : public engine::Component {
public:
    engine::Ref<engine::Object> _spawnPosOriginal;
    engine::Ref<RaceCameraDirector> _raceCameraDirector;
    engine::Ref<UiManager> _uiManager;
    engine::Ref<ScoreAndReward> _scoreAndReward;
    engine::Ref<ZorvReplay_manager> _zorvReplay_Manager;

    /// Spawns at the mission's start, which becomes the last checkpoint.
    void ResetGame();
    void SpawnPlayerFromLastCheckpoint();
    void SpawnPlayerFromTestCheckpoint(engine::Object& testSpawnPosition);
    void SpawnPlayer();

private:
    void Start() override { ResetGame(); }
    RiderConfiguration& SeatRider(const BikeConfiguration& bike);

    engine::Ref<engine::Object> _spawnPos;
    engine::Ref<engine::Object> _bike;
    engine::Ref<engine::Object> _rider;
};

}  // namespace KQ
