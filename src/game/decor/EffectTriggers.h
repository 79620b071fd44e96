#pragma once

#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"

namespace KQ {

/// Plays an effect whenever the bike passes. Each part may be unset.
class TriggerFx : public BikeZone<> {
public:
    static constexpr float NoShake = -1;

    engine::Ref<engine::AudioSource> _as;
    engine::Ref<engine::ParticleSystem> _ps;
    float _camShakeDist = NoShake;  ///< shakes as an explosion so many metres away would

private:
    void OnBikeEnter(engine::Collider&) override;
};

class TriggerSound : public BikeZone<> {
public:
    engine::Ref<engine::AudioSource> _as;

private:
    void OnBikeEnter(engine::Collider&) override { _as->Play(); }
};

}  // namespace KQ
