#pragma once

#include "engine/anim/Ease.h"
#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class Rigidbody;
}

namespace KQ {

/// Something tall that tips over when a wheel enters its volume.
class BasculeDecors : public Resettable {
public:
    engine::Ref<engine::Rigidbody> _rb;
    engine::Vec3 _fallOriginal{-90, 90, 0};  ///< Euler angles
    engine::Vec3 _fallEnd{-11, 90, 0};
    float _fallTime = 3;  ///< seconds
    float _fallTimeFxDelay = 2;
    engine::Ease _ease = engine::Ease::OutBounce;

    // Each may be unset.
    engine::Ref<engine::Object> _triggerReset;  ///< shown once it tips
    engine::Ref<engine::AudioSource> _as;
    engine::Ref<engine::ParticleSystem> _ps;

    void StartFall();
    void PlayFx();
    void ResetGame() override;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool _activated = false;
};

class BasculeDecorsTriggerReset : public BikeZone<> {
public:
    engine::Ref<BasculeDecors> _basculeDecors;

private:
    void OnBikeEnter(engine::Collider&) override { _basculeDecors->ResetGame(); }
};

}  // namespace KQ
