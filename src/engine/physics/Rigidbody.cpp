/*
 * Translates the component's settings, velocities and forces into calls on a native Bullet body
 * that it owns for its whole life. Changes to mass, centre or kinematic state dismantle the native
 * body, and a later refresh assembles it again from the options. Pushes share ReadyToBePushed,
 * which applies pending changes before any force is added.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {

using bullet::FromBullet;
using bullet::Simulation;
using bullet::ToBullet;

namespace {

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

// The native body reads the frozen axes while it is being built, so the options have to be
// initialised before it.
Rigidbody::Rigidbody(const BodyOptions& options) : _options(options), _native(std::make_unique<bullet::Body>(*this)) {
    SetMass(options.mass);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    _native->Enter(GetSystem<Simulation>());
    // Colliders enabled earlier may be static or belong to a body higher up; marking them stale
    // makes them look for their body again.
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) collider->OnReparented();
}

void Rigidbody::OnDisable() {
    _native->Leave();
}

void Rigidbody::OnMoved() {
    _native->OnMoved();
}

void Rigidbody::OnReparented() {
    GetSystem<Simulation>().OnHierarchyChanged();
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused too.
    if (!(mass > 0)) Fail("a body's mass must be above 0, not {}", mass);
    _options.mass = mass;
    _native->Dismantle();
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    _options.centerOfMass = local;
    _native->Dismantle();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    // Setting the same value again must not cost the body its velocities.
    if (isKinematic == _options.isKinematic) return;
    _native->Dismantle();
    _options.isKinematic = isKinematic;
    // Both directions of the switch start from rest, so a body released from kinematic control
    // does not fly off at an old speed.
    _native->native.setLinearVelocity(btVector3(0, 0, 0));
    _native->native.setAngularVelocity(btVector3(0, 0, 0));
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _options.useGravity = useGravity;
    // A sleeping body would not notice the change until something else woke it.
    _native->native.activate();
}

void Rigidbody::SetFrozen(Freeze frozen) {
    _options.frozen = frozen;
    _native->ApplyFrozenAxes();
    _native->native.activate();
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(_native->native.getLinearVelocity());
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(_native->native.getAngularVelocity());
}

Vec3 Rigidbody::VelocityAt(Vec3 point) const {
    const btRigidBody& body = _native->native;
    // Bullet wants the point relative to the centre of mass, in world axes. At 2 radians a second
    // about y, a point 3 metres along x adds 6 metres a second to the linear velocity.
    return FromBullet(body.getVelocityInLocalPoint(ToBullet(point) - body.getCenterOfMassPosition()));
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (IsKinematic()) return;
    _native->native.setLinearVelocity(ToBullet(velocity));
    _native->native.activate();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (IsKinematic()) return;
    _native->native.setAngularVelocity(ToBullet(velocity));
    _native->native.activate();
}

void Rigidbody::Turn(Quat rotation) {
    GetSystem<Simulation>().Refresh();
    // Starts from the simulated pose, as the transform may show one between two steps. Multiplying
    // on the right turns about the body's own axes.
    Owner().SetWorldPose(_native->CurrentPose() * Pose{.rotation = rotation});
}

void Rigidbody::Halt() {
    SetVelocity(Vec3(0));
    SetAngularVelocity(Vec3(0));
}

bool Rigidbody::IsSleeping() const {
    return !_native->native.isActive();
}

bool Rigidbody::ReadyToBePushed() {
    if (IsKinematic() || !IsActiveAndEnabled()) return false;
    GetSystem<Simulation>().Refresh();
    _native->native.activate();
    return true;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!ReadyToBePushed()) return;
    // Bullet takes only forces and impulses, so mass is multiplied in here: an acceleration of 5
    // on 2 kg becomes 10 newtons.
    const btVector3 amount = ToBullet(IgnoresMass(mode) ? force * Mass() : force);
    ActsAtOnce(mode) ? _native->native.applyCentralImpulse(amount) : _native->native.applyCentralForce(amount);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!ReadyToBePushed()) return;
    btRigidBody& body = _native->native;
    const btVector3 amount =
        IgnoresMass(mode) ? body.getInvInertiaTensorWorld().inverse() * ToBullet(torque) : ToBullet(torque);
    ActsAtOnce(mode) ? body.applyTorqueImpulse(amount) : body.applyTorque(amount);
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Owner().Rotation() * force, mode);
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Owner().Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    if (!ReadyToBePushed()) return;
    btRigidBody& body = _native->native;
    const btVector3 amount = ToBullet(IgnoresMass(mode) ? force * Mass() : force);
    // The offset from the centre of mass is what makes an off-centre push turn the body as well.
    const btVector3 lever = ToBullet(position) - body.getCenterOfMassPosition();
    ActsAtOnce(mode) ? body.applyImpulse(amount, lever) : body.applyForce(amount, lever);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode) {
    // Needed here although AddForce checks again, because the position read next must include any
    // pending move.
    if (!ReadyToBePushed()) return;
    const Vec3 position = FromBullet(_native->native.getCenterOfMassPosition());
    // With radius 10 and distance 4 the strength is 0.6; beyond the radius it is 0. A radius of 0
    // skips the division.
    const float strength = radius > 0 ? Clamp01(1 - glm::distance(position, center) / radius) : 1;
    // Only the direction uses the lowered centre; the fading above uses the real one. If the two
    // points coincide, the push goes straight up.
    AddForce(Normalized(position - (center - AxisY * upwards), AxisY) * force * strength, mode);
}

}  // namespace engine
