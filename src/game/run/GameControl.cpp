/*
 * Gathers the mission's resettable objects at the start and puts them back for a new try. Start
 * builds the lists once, and ResetGame walks them, then resets the shared race state last.
 * ReplayRace is separate and sends the player to the last checkpoint without calling ResetGame
 * itself.
 */
#include "game/run/GameControl.h"

#include "engine/scene/Find.h"
#include "game/bike/BikeRiderSetup.h"
#include "game/combat/EnemyFollowerEngine.h"
#include "game/combat/NpcVehicule.h"
#include "game/core/GameSession.h"
#include "game/core/Startup.h"
#include "game/decor/Breakables.h"
#include "game/run/Checkpoints.h"
#include "game/run/FinishLines.h"
#include "game/run/MainObjectiveObject.h"
#include "game/run/PickupItem.h"
#include "game/run/SingletonRace.h"
#include "game/run/StartScreen.h"

namespace KQ {
using namespace engine;

namespace {

using Objects = std::vector<Ref<Resettable>>;

template <class Kind>
Objects AmongChildren(const Object& root) {
    Objects found;
    for (const Ref<Object>& child : root.Children()) found.emplace_back(child->Get<Kind>());
    return found;
}

void ResetAll(const Objects& objects) {
    for (const Ref<Resettable>& object : objects) {
        // AmongChildren adds an entry for every child without testing it, so empty ones are
        // skipped here.
        if (object) GuardedReset(*object);
    }
}

}  // namespace

void GameControl::Awake() {
    EnsureGameStarted();
}

void GameControl::Start() {
    GameSession::Instance().AddNewPlay();
    _checkpoints = AmongChildren<CheckpointBorne>(*_checkpointRoot);
    _pickupItems = AmongChildren<PickupItem>(*_pickupRoot);
    _mainObjectiveObjects = AmongChildren<MainObjectiveObject>(*_mainObjectiveObjectsRoot);
    for (const auto& pursuer : FindAllOfType<EnemyFollowerEngine>()) _enemyFollowerEngines.emplace_back(pursuer);
    for (const auto& vehicle : FindAllOfType<NpcVehicule>()) _npcVehicles.emplace_back(vehicle);
}

void GameControl::ResetGame(bool resetObjectives) {
    GuardedReset(*_startScreen);
    ResetAll(_checkpoints);
    ResetAll(_pickupItems);
    GuardedReset(*_finalLine);
    ResetAll(_enemyFollowerEngines);
    // Breakables are searched for at every reset, unlike the lists built in Start, so those made
    // later can be found too.
    for (const auto& obstacle : FindAllOfType<BrokenElementsMaster>()) GuardedReset(*obstacle);
    ResetAll(_npcVehicles);
    // With false, the objective objects are left as they are while the rest is reset.
    if (resetObjectives) ResetAll(_mainObjectiveObjects);
    GuardedReset(Race());
}

void GameControl::ReplayRace() {
    _bikeRiderSetup->SpawnPlayerFromLastCheckpoint();
}

}  // namespace KQ
