#include <LinearMath/btTransformUtil.h>

#include <utility>

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace engine::bullet {

void Body::PrepareStep(float seconds) {
    // A body on no layer, such as a bone of the rider while the ragdoll is off, pairs with nothing, so its box in the
    // broadphase may stay where it was.
    _isJumping = std::exchange(_boundsAreStale, false) && _isInWorld && !_touchesNothing;
    if (_isJumping) _simulation->world.updateSingleAabb(&native);
    if (IsKinematic()) return PrepareKinematic(seconds);
    if (!native.isActive()) return;
    if (Options().useGravity) native.applyCentralForce(ToBullet(Physics::Gravity * Options().mass));

    btVector3 spin = native.getAngularVelocity() * native.getAngularFactor();
    if (spin.length() > Options().maxAngularVelocity) spin *= Options().maxAngularVelocity / spin.length();
    native.setAngularVelocity(spin);
    native.setLinearVelocity(native.getLinearVelocity() * native.getLinearFactor());
}

void Body::PrepareKinematic(float seconds) {
    btVector3 linear(0, 0, 0);
    btVector3 angular(0, 0, 0);
    if (IsMoving()) {
        const Pose center{_centerOfMass};
        btTransformUtil::calculateVelocity(ToBullet(_previous * center), ToBullet(_current * center), seconds, linear,
                                           angular);
    }
    native.setLinearVelocity(linear);
    native.setAngularVelocity(angular);
    // Awake, it would keep everything that rests on it awake too.
    native.forceActivationState(IsMoving() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Body::BeforeSubstep(float shareOfStep, float seconds) {
    if (_isJumping) KeepBoundsAtHand();
    if (!native.isActive()) return;
    if (IsKinematic())
        return native.setWorldTransform(ToBullet(Lerp(_previous, _current, shareOfStep) * Pose{_centerOfMass}));
    native.setLinearVelocity(native.getLinearVelocity() / (1 + Options().drag * seconds));
    native.setAngularVelocity(native.getAngularVelocity() / (1 + Options().angularDrag * seconds));
    _beforeSubstep = native.getWorldTransform();
}

/// Bullet's broadphase moves a box that it has not been given for two substeps from its tree of moving things to its
/// tree of still ones, and back again when it moves, each time at the cost of a search of both. A body placed anew in
/// every step, such as a bone of the rider, would make that round trip in every step.
void Body::KeepBoundsAtHand() {
    btBroadphaseProxy* proxy = native.getBroadphaseHandle();
    _simulation->world.getBroadphase()->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, nullptr);
}

void Body::AfterSubstep(float seconds) {
    if (IsKinematic() || !native.isActive()) return;
    const float travel = native.getLinearVelocity().length() * seconds;
    for (const Shape* shape : _shapes) {
        if (shape->IsSolid() && travel > shape->solid.halfWidth * 0.8f) StopTunnelling(*shape);
    }
}

/// A shape whose centre crosses a surface within one substep would be pushed out on the far side. It is set back to
/// where it just touches, and the solver deals with the contact in the next substep.
void Body::StopTunnelling(const Shape& shape) {
    const btVector3 center = ToBullet(shape.inBody.position - _centerOfMass);
    const Vec3 from = FromBullet(_beforeSubstep * center);
    const Vec3 to = FromBullet(native.getWorldTransform() * center);
    const auto standsInTheWay = [&](const Shape& other) {
        const bool isStill = !other.IsDynamic() && !(other.body && other.body->IsMoving());
        return other.IsSolid() && isStill && _simulation->Collides(shape, other);
    };
    const std::optional<RaycastHit> hit = _simulation->index.Cast(from, to, 0, standsInTheWay);
    if (!hit) return;
    const Vec3 touching = hit->point + hit->normal * shape.solid.halfWidth * 0.9f;
    native.translate(ToBullet(touching - to) * native.getLinearFactor());
}

void Body::EndStep() {
    if (IsKinematic()) {
        if (IsMoving()) PlaceNative(_current);
    } else if (native.isActive()) {
        _current = FromBullet(native.getWorldTransform()) * Pose{-_centerOfMass};
    }
    native.clearForces();
    if (!IsMoving()) return;
    for (Shape* shape : _shapes) shape->FollowBody(true);
}

}  // namespace engine::bullet
