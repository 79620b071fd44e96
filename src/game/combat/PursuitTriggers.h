#pragma once

#include "game/run/BikeZone.h"

/// The volumes and contacts that drive a pursuer.
namespace KQ {

class EnemyFollowerEngine;

/// Starts or ends a pursuit, or lets the pursuer tumble, when the bike enters.
class TriggerStartFollow : public BikeZone<> {
public:
    enum class TriggerType { START, STOP, NOCONSTRAINT };

    engine::Ref<EnemyFollowerEngine> _enemy;
    TriggerType _triggerType = TriggerType::START;
    engine::Ref<engine::Object> _blocker;  ///< what holds the pursuer back until then; may be unset

    void ResetGame();

private:
    void OnBikeEnter(engine::Collider&) override;

    bool _activated = false;
};

/// Makes a pursuer brake audibly when anything enters.
class TriggerEnemySound : public engine::Component {
public:
    enum class ActionToPlay { BRAKING, HORN, OTHER };

    engine::Ref<EnemyFollowerEngine> _enemyFollowerEngine;
    ActionToPlay _actionToPlay = ActionToPlay::BRAKING;

private:
    void OnTriggerEnter(engine::Collider&) override;
};

/// A pursuer's front bumper.
class EnemyFrontChocker : public engine::Component {
public:
    engine::Ref<EnemyFollowerEngine> _enemyFollowerEngine;
    bool _killPlayerIfTouchOnce = false;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};

/// A solid part of a pursuer that must not touch the ground, such as its roof: the first touch crashes the pursuer.
class DetectCollision : public engine::Component {
public:
    engine::Ref<EnemyFollowerEngine> _enemyFollowerEngine;
    bool _crashGroundEnabled = true;

    void ResetGame() { _crashed = false; }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool _crashed = false;
};

}  // namespace KQ
