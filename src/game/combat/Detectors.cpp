/*
 * Chooses the enemy that the rider shoots at from the overlap of two volumes. The enemy's detector
 * hands its object and health to the player's detector, which relays them to the motorcycle, and
 * the race's flag refuses another enemy while one is held. Leaving or disabling an enemy's volume
 * ends in DropTarget.
 */
#include "game/combat/Detectors.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/core/Tags.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

void DetectorActionPlayer::Start() {
    // Despite its name, the race's field holds the player's detector. OnDisable gets no collider
    // to find it by, so it reads it from there.
    Race()._DetectorActionEnemy = this;
}

void DetectorActionPlayer::ActionObjectEnterInContact_fire(Object& target, Ref<EnemyHealth> enemyHealth) {
    Log::Info("targetDual B ENTER --------------------------------IK ActionObjectEnterInContact_fire target. id = {}",
              target.GetHandle().index);
    _motorcycle_Controller->ActionObjectEnterInContact_fire(target, enemyHealth);
}

void DetectorActionPlayer::ActionObjectExitContact_fire() {
    _motorcycle_Controller->ActionObjectExitContact_fire();
}

void DetectorActionEnemy::Start() {
    // Kept so that OnDisable can test whether the race still exists.
    _singletonRace = Race();
    _singletonRace->RecordAllTargetsDetectors(Owner());
}

void DetectorActionEnemy::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::DetectorActionPlayer) || Race()._playerHasTarget || Motorcycle_Controller::crashed) return;
    Log::Info("targetDual A ENTER");
    other.Owner().Get<DetectorActionPlayer>()->ActionObjectEnterInContact_fire(Owner(), _enemyHealth);
    Race()._playerHasTarget = true;
}

void DetectorActionEnemy::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::DetectorActionPlayer)) DropTarget(other.Owner().Get<DetectorActionPlayer>());
}

void DetectorActionEnemy::OnDisable() {
    // At the end of a scene the display may have gone first.
    if (_singletonRace && _singletonRace->_uiManager) DropTarget(_singletonRace->_DetectorActionEnemy);
}

void DetectorActionEnemy::DropTarget(Ref<DetectorActionPlayer> player) {
    // With the player's detector gone or switched off, neither the motorcycle nor the flag is
    // touched.
    if (!player || !player->IsActiveAndEnabled()) return;
    player->ActionObjectExitContact_fire();
    Race()._playerHasTarget = false;
}

}  // namespace KQ
