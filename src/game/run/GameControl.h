#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/run/Resettable.h"

namespace KQ {

class BikeRiderSetup;
class FinalLine;
class StartScreen;

/// The root of a mission scene: counts the play, and resets the level for every new attempt.
class GameControl : public engine::Component {
public:
    engine::Ref<StartScreen> _startScreen;
    engine::Ref<BikeRiderSetup> _bikeRiderSetup;
    engine::Ref<FinalLine> _finalLine;
    // The parents of the posts, the pickups and the objective stations.
    engine::Ref<engine::Object> _checkpointRoot, _pickupRoot, _mainObjectiveObjectsRoot;

    /// A respawn leaves the objective stations as they are.
    void ResetGame(bool resetObjectives);
    void ReplayRace();

private:
    using Objects = std::vector<engine::Ref<Resettable>>;

    void Awake() override;
    void Start() override;

    Objects _checkpoints;
    Objects _pickupItems;
    Objects _enemyFollowerEngines;
    Objects _npcVehicles;
    Objects _mainObjectiveObjects;
};

}  // namespace KQ
