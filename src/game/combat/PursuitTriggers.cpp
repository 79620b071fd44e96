/*
 * Turns volumes the bike enters and bumps against a pursuer into calls on its EnemyFollowerEngine:
 * start, stop, tumble, brake, touch or crash. TriggerStartFollow and DetectCollision each keep a
 * flag that makes them act once until ResetGame clears it.
 */
#include "game/combat/PursuitTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/combat/EnemyFollowerEngine.h"
#include "game/core/GameSession.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void TriggerStartFollow::OnBikeEnter(Collider&) {
    if (_activated || GameSession::Instance().IsBikeCrashed()) return;
    if (_triggerType == TriggerType::STOP) {
        Log::Info("ForceStop turret A");
        _enemy->StopFollow();
        // With a blocker, the stop counts once until the reset; without one, every later entry
        // stops the pursuer again. The blocker itself stays as it is.
        _activated = bool(_blocker);
        Race()._playerHasTarget = false;
        return;
    }
    _triggerType == TriggerType::START ? _enemy->StartFollow() : _enemy->RemoveConstraints();
    _activated = true;
    // Opens the way for the pursuer; ResetGame puts the blocker back.
    if (_blocker) _blocker->SetActive(false);
}

void TriggerStartFollow::ResetGame() {
    _activated = false;
    if (_blocker) _blocker->SetActive(true);
}

void TriggerEnemySound::OnTriggerEnter(Collider&) {
    if (_actionToPlay == ActionToPlay::BRAKING) _enemyFollowerEngine->PlayBraking();
}

void EnemyFrontChocker::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag(tags::Bike)) return;
    Motorcycle_Controller& bike = *Race()._motorcycle_Controller;
    // The crash replaces the ordinary contact: neither the touch nor the sparks follow.
    if (_killPlayerIfTouchOnce) return bike.CrashBike("");
    _enemyFollowerEngine->TouchPlayer();
    bike.SparkRear();
}

void EnemyFrontChocker::OnCollisionExit(const Collision& collision) {
    if (collision.other.HasTag(tags::Bike)) _enemyFollowerEngine->StopTouchPlayer();
}

void DetectCollision::OnCollisionEnter(const Collision& collision) {
    // The flag is set before CrashMe, so further contacts of a tumbling wreck do not crash it
    // again.
    if (!_crashGroundEnabled || _crashed || !collision.other.HasTag(tags::Ground)) return;
    _crashed = true;
    _enemyFollowerEngine->CrashMe();
}

}  // namespace KQ
