/*
 * Simulates a wheel with one downward ray per physics step, pushing the parent body up by spring
 * and damper and forward by the motor. _drop and _angle carry the result to GetWorldPose.
 */
#include "game/legacy/WheelCollider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/core/Tags.h"

using namespace engine;

Pose WheelCollider::GetWorldPose() const {
    return Owner().WorldPose() * Pose{-AxisY * _drop, Euler(_angle, 0, 0)};
}

void WheelCollider::FixedUpdate() {
    const Vec3 up = Owner().Up();
    const auto ground =
        Physics::Raycast(Owner().Position(), -up, suspensionDistance + radius, {MaskOf(KQ::layers::Ground)});
    // With a radius of 0.36, ground at 0.5 gives a drop of 0.14; the spring is then pressed in by
    // 0.16 and pushes with 1920 N before damping.
    _drop = ground ? std::max(ground->distance - radius, 0.f) : suspensionDistance;
    if (!ground) return;

    Rigidbody& body = *Owner().GetInParents<Rigidbody>();
    const Vec3 velocity = body.VelocityAt(Owner().Position());
    // The floor of 0 keeps the damper from pulling the body down while it rebounds.
    const float load = std::max(spring * (suspensionDistance - _drop) - damper * glm::dot(velocity, up), 0.f);
    const float drive = std::clamp(motorTorque / radius, -grip * load, grip * load);
    body.AddForceAtPosition(up * load + Owner().Forward() * drive, Owner().Position());
    _angle += glm::degrees(glm::dot(velocity, Owner().Forward()) / radius) * Time::Delta();
}
