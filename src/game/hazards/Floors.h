#pragma once

#include "game/decor/Switching.h"
#include "game/run/Resettable.h"

namespace engine {
class Rigidbody;
}

/// Floors that cannot be trusted.
namespace KQ {

/// A slab that falls a moment after a wheel has touched it.
class FallingPathDalle : public Resettable {
public:
    float _delayFall = 2;  ///< seconds
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::AudioSource> _alertAs, _fallAs;
    engine::ClipSet _falls;

    // Where a reset puts it, in the world.
    engine::Vec3 _originalPosition{0};
    engine::Quat _originalRotation = engine::NoRotation;

    /// Makes its present pose the one that a reset restores.
    void SetupFalllingPath();
    void StartFall();
    void PlayFallSound() { _fallAs->PlayRandom(_falls); }
    void ResetGame() override;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool _triggered = false;
};

/// A plank that is free to tip, and level after every reset.
class EquilibrumPath : public Resettable {
public:
    engine::Ref<engine::Object> _pathObject;
    engine::Ref<engine::Rigidbody> _rb;

    void ResetGame() override;

private:
    void Start() override;

    engine::Vec3 _originalPosition{0};
};

/// A hole whose floor gives way under a wheel. Its object is tagged "KillAttraction"; every part may be unset.
class HoleAttraction : public Resettable {
public:
    engine::Ref<engine::Collider> _terrainCollider, _thisBoxCollider;
    engine::Ref<engine::AudioSource> _fallingAs;

    void DisableMeshCollider();
    void StopSound() { Stop(_fallingAs); }
    bool IsTriggered() const { return _triggered; }
    void ResetGame() override { SetOpen(false); }

private:
    void Start() override;
    void SetOpen(bool open);

    bool _triggered = false;
};

}  // namespace KQ
