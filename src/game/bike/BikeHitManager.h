#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

namespace KQ {

class Motorcycle_Controller;

/// The hit points of the player's vehicle, and the one way to hurt it.
class BikeHitManager : public engine::Component {
public:
    static constexpr float Lethal = 10000;  ///< more than any vehicle has

    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;
    std::vector<engine::Ref<engine::Object>> _bikeHitPoints;    ///< where sparks appear
    std::vector<engine::Ref<engine::Object>> _groundHitPoints;  ///< where missiles aim
    engine::Ref<engine::ParticleSystem> _smallExplosion, _bigExplosion, _smoke;
    engine::Ref<engine::AudioSource> _touchRearAs;
    engine::ClipSet _touchRearClips;

    void SetupHp(float v);
    /// Hands this vehicle to the scene's turrets, breakable obstacles and pursuers.
    void SetupGameWeaponsAndObstacles();

    void ComputeDamages(float d);
    /// With a spark.
    void TakeDamage(float damage);
    /// Misses while the front wheel is up.
    void ShootBike(float damage);
    void TouchBikeFromRear(float damage);
    void TakeDamageFromSniper(bool directKill);
    void AddHp(float v);

    bool IsDead() const { return _isDead; }
    float GetHp() const { return _hpCurrent; }
    engine::Object& GetGroundImpactPoint() const;

private:
    void Start() override;
    void SmallExplosion();
    void BigExplosion();
    void ShowHp() const;

    float _hpMax = 0;
    float _hpCurrent = 0;
    bool _isDead = false;
    bool _smallExplosionDone = false;
};

}  // namespace KQ
