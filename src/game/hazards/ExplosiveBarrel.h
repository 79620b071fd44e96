#pragma once

#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class Rigidbody;
}

namespace KQ {

/// A barrel that bursts when the bike hits it, and does no harm.
class ExplosiveBarrel : public BikeZone<Resettable> {
public:
    engine::Ref<engine::ParticleSystem> _explosion;
    engine::Ref<engine::Object> _barrelClean, _barrelExploded;
    std::vector<engine::Ref<engine::Rigidbody>> _barrelExplodedPart;  ///< each at the origin of its parent
    float _power = 5;                                                 ///< newtons, for one step
    float _radius = 5;                                                ///< metres

    void Explode();
    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;

    bool _triggered = false;
};

}  // namespace KQ
