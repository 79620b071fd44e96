#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

/// The small components by which a vehicle learns what it touches.
namespace KQ {

class CharacterIk;
class Motorcycle_Controller;

/// Keeps count of the ground under a wheel, and dies on what kills.
class WheelDetection : public engine::Component {
public:
    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;

private:
    virtual void SetOnGround(bool onGround) = 0;

    void OnCollisionEnter(const engine::Collision& collision) final;
    void OnCollisionExit(const engine::Collision& collision) final;

    int _countTriggers = 0;
};

class FrontWheelDetection final : public WheelDetection {
    void SetOnGround(bool onGround) override;
};

class RearWheelDetection final : public WheelDetection {
public:
    void SetupCharacterIk(CharacterIk& characterIk);

private:
    void SetOnGround(bool onGround) override;

    engine::Ref<CharacterIk> _characterIk;
};

/// A trigger under the vehicle that strikes sparks from the ground.
class GroundSparkDetector : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _sparkBottom;  ///< may be unset

    void SparkBottom();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A trigger where the rider's head and back are.
class CrashTrigger : public engine::Component {
public:
    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool _crashed = false;
};

/// Marks the tail of the vehicle.
class PlayerRearChocker : public engine::Component {};

}  // namespace KQ
