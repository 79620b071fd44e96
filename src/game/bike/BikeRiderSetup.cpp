/*
 * Replaces the vehicle and rider at each spawn and connects the new pair to the camera, interface,
 * score and ghost recorder. The public entry points differ in how they choose _spawnPos, and all
 * end in SpawnPlayer. Start goes through ResetGame, so a mission begins with a checkpoint already
 * recorded.
 */
#include "game/bike/BikeRiderSetup.h"

#include "engine/scene/Templates.h"
#include "game/bike/BikeConfiguration.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/BikeSensors.h"
#include "game/bike/CharacterIk.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/bike/RiderCharacter.h"
#include "game/bike/RiderConfiguration.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/core/GameSession.h"
#include "game/ghost/ZorvReplay_manager.h"
#include "game/run/Checkpoints.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

void BikeRiderSetup::ResetGame() {
    _spawnPos = _spawnPosOriginal;
    // Recorded before spawning, so a death ahead of the first checkpoint has a place to return to.
    CheckpointManager::Instance().SetupLastCheckpointPosition(*_spawnPos);
    CheckpointManager::Instance().SetFirstSpawnCheckpoint(_spawnPos->Position());
    SpawnPlayer();
}

void BikeRiderSetup::SpawnPlayerFromLastCheckpoint() {
    _spawnPos = CheckpointManager::Instance().GetLastCheckpointPosition();
    SpawnPlayer();
}

void BikeRiderSetup::SpawnPlayerFromTestCheckpoint(Object& testSpawnPosition) {
    // The checkpoint manager is not told, so a later return to the last checkpoint does not come
    // back here.
    _spawnPos = testSpawnPosition;
    SpawnPlayer();
}

void BikeRiderSetup::SpawnPlayer() {
    // Hidden at once, or the wreck would set off the level's triggers, just reset, for the rest of this frame.
    for (const Ref<Object>& old : {_bike, _rider}) {
        // Both are null on the first spawn.
        if (old) old->SetActive(false).Destroy();
    }

    // Only the position of the spawn place is used, not its rotation.
    _bike = Instantiate("Bikes/" + GameSession::Instance().GetCurrentBikeId(), {.position = _spawnPos->Position()});
    const BikeConfiguration& bike = *_bike->Get<BikeConfiguration>();
    _zorvReplay_Manager->SetupPlayerBike(*bike._playerBike);
    // The rider has to exist before the wiring below, which hands its limbs and character to the
    // vehicle.
    const RiderConfiguration& rider = SeatRider(bike);

    Motorcycle_Controller& controller = *_bike->Get<Motorcycle_Controller>();
    _uiManager->SetupBike(controller);
    _bike->Get<BikeHitManager>()->SetupGameWeaponsAndObstacles();
    _raceCameraDirector->SetupPlayerBike(*bike._riderHolder);
    // The rear wheel calls the rider's GroundReception at each ground contact, so it needs this
    // reference before it first touches down.
    bike._rearWheelDetection->SetupCharacterIk(*rider._characterIk);
    rider._characterIk->SetupIkPoints(*bike._leftHand, *bike._rightHand, *bike._leftFoot, *bike._rightFoot);
    controller.SetupBikeForRace(*rider._characterIk, *rider._riderCharacter, *_raceCameraDirector, *_uiManager,
                                *_scoreAndReward);
}

RiderConfiguration& BikeRiderSetup::SeatRider(const BikeConfiguration& bike) {
    _rider = Instantiate("Riders/" + GameSession::Instance().GetCurrentSuitId(),
                         {bike._riderHolder, bike._characterPosition->LocalPosition(), Euler(0, 90, 0)});
    // Each rider template must carry a RiderConfiguration, as the result is dereferenced at once.
    return *_rider->Get<RiderConfiguration>();
}

}  // namespace KQ
