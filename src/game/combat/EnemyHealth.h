#pragma once

#include <string>
#include <vector>

#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace KQ {

class Crosshair;
class EnemyFollowerEngine;
class ObjectHideOnTrigger;
class TriggersCam;

/// The hit points of whatever the player can shoot, and its elimination. Its pursuer or static target resets it.
class EnemyHealth : public ObjectiveTarget {
public:
    enum class EnemyType { SimpleTarget, MainObjective, Trap };

    float _hpMax = 5;
    EnemyType _enemyType = EnemyType::SimpleTarget;  ///< chooses the message
    bool _mainObjectiveElimination = false;
    engine::Ref<engine::Image> _hpBarre;
    std::string _impactPool;
    std::vector<engine::Ref<engine::Object>> _impactPoints;  ///< at least one

    // Each of these may be unset.
    engine::Ref<engine::Object> _hpBarreHolder;
    engine::Ref<engine::Collider> _actionTrigger;  ///< of its detector: off while it is dead
    engine::Ref<EnemyFollowerEngine> _enemyFollowerEngine;
    engine::Ref<ObjectHideOnTrigger> _objectHideOnTrigger;
    engine::Ref<engine::AudioSource> _enemyDeathSoundAs;
    engine::Ref<TriggersCam> _triggerCamWhenDie;

    void DoDamage(float d);
    bool IsDead() const { return _isDead; }
    void ResetGame() override;
    void ResetObjectiveDone() override { _objectiveDone = false; }

private:
    void Start() override;
    void Die();
    void ActivateSystem();
    void Announce();
    void PlayImpact() const;
    engine::Object& GetImpactLocation() const;
    void SetAlive(bool alive);

    float _hp = 0;
    bool _isDead = false;
    bool _objectiveDone = false;  ///< outlasts respawns, so that it counts once in a run
};

/// A target that stays where it is: it wears the crosshair while the bike is inside this volume.
class EnemySimpleStatic : public BikeZone<Resettable> {
public:
    engine::Ref<engine::Object> _crosshairHolder;
    engine::Ref<EnemyHealth> _enemyHealth;

    void StartFollow();
    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override { StartFollow(); }
    void OnBikeExit() override;

    engine::Ref<Crosshair> _crosshair;  ///< once the bike has come in
};

}  // namespace KQ
