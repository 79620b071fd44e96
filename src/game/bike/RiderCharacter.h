#pragma once

#include <vector>

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

namespace KQ {

/// Turns the animated rider into a ragdoll at a crash.
class RiderCharacter : public engine::Component {
public:
    engine::Ref<engine::Animator> _animatorCharacter;
    engine::Ref<engine::Object> _cameraDieAttacher;  ///< what the crash camera watches

    /// The rider leaves the vehicle for good, and stays in the scene when that is destroyed.
    void EnableRagdoll(engine::Vec3 velocity);
    void DisableRagdoll();
    engine::Ref<engine::Object> GetCameraDieAttacher() const { return _cameraDieAttacher; }

private:
    void Awake() override;

    std::vector<engine::Ref<engine::Rigidbody>> _ragdollRigidbodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

}  // namespace KQ
