/*
 * Switches the rider's body between animation and physics. Awake gathers the rigidbodies and
 * colliders under the rider and starts with the ragdoll off, so it must run before EnableRagdoll
 * has anything to release.
 */
#include "game/bike/RiderCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace KQ {
using namespace engine;

void RiderCharacter::Awake() {
    _ragdollRigidbodies = Owner().GetAllInChildren<Rigidbody>();
    _colliders = Owner().GetAllInChildren<Collider>();
    DisableRagdoll();
}

void RiderCharacter::EnableRagdoll(Vec3 velocity) {
    Owner().SetParent(nullptr);
    // An animator left on would go on posing the bones that physics now moves.
    _animatorCharacter->SetEnabled(false);
    for (const Ref<Rigidbody>& body : _ragdollRigidbodies) {
        body->SetKinematic(false);
        body->SetVelocity(velocity);
    }
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(true);
}

void RiderCharacter::DisableRagdoll() {
    for (const Ref<Rigidbody>& body : _ragdollRigidbodies) body->SetKinematic(true);
    for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(false);
}

}  // namespace KQ
