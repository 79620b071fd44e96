#pragma once

#include "engine/scene/Object.h"

namespace KQ {

class EnemyHealth;
class Motorcycle_Controller;
class SingletonRace;

/// The volume round the player's vehicle that the enemies' detectors look for.
class DetectorActionPlayer : public engine::Component {
public:
    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;

    void ActionObjectEnterInContact_fire(engine::Object& target, engine::Ref<EnemyHealth> enemyHealth);
    void ActionObjectExitContact_fire();

private:
    void Start() override;
};

/// The volume within which an enemy can be shot. The first that the player enters gives the target, and leaving any
/// takes it away. The rider aims at this object's origin.
class DetectorActionEnemy : public engine::Component {
public:
    engine::Ref<EnemyHealth> _enemyHealth;  ///< may be unset

private:
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void DropTarget(engine::Ref<DetectorActionPlayer> player);

    engine::Ref<SingletonRace> _singletonRace;
};

}  // namespace KQ
