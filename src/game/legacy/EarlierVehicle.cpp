/*
 * Moves an early bike as a single rigidbody: Update reads the input, pitches the body and turns it
 * towards the target, while FixedUpdate applies the thrust for as long as _accelerating holds. Two
 * small components go with it, one that poses the visible wheels and one that damps the body at a
 * tyre.
 */
#include "game/legacy/EarlierVehicle.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/legacy/NamedInput.h"
#include "game/legacy/WheelCollider.h"

using namespace engine;

void BikeZorvvController::Start() {
    _rb->SetCenterOfMass(_com->LocalPosition());
}

void BikeZorvvController::Update() {
    _accelerating = NamedInput::GetButton("Fire1");
    const float pitching = NamedInput::GetAxis("Horizontal");
    if (pitching != 0) PintchBike(pitching);
    LookTarget();
}

void BikeZorvvController::FixedUpdate() {
    if (_accelerating) PowerRb();
}

void BikeZorvvController::PintchBike(float pitching) {
    // At the point's place in the world: its local position, taken as a world one, would push near the origin.
    _rb->AddForceAtPosition(AxisY * 6.f * pitching, _pintchPropulsionToLeft->Position());
}

void BikeZorvvController::LookTarget() {
    Object& body = _rb->Owner();
    const Vec3 target = body.InverseTransformPoint(_target->Position());
    // The angle is measured from the body's own +z, so a target at local (1, 0, 1) gives 45
    // degrees. The body then turns at 45 degrees a second, and slower as it lines up.
    const float angle = glm::degrees(std::atan2(target.x, target.z));
    _rb->Turn(Euler(0, angle * Time::Delta(), 0));
}

void BikeZorvvController::PowerRb() {
    _rb->AddRelativeForce(AxisZ * _motorPower, ForceMode::Acceleration);
}

void BikeZorvvController::SetMotorTorque(float torque) {
    for (const Ref<WheelCollider>& wheel : _wheels) wheel->motorTorque = torque;
}

void BikeZorvvController::CorrectZRotation() const {
    const Object& body = _rb->Owner();
    // Rounding can put the cosine slightly outside -1 to 1, where acos gives NaN.
    const float angle = glm::degrees(std::acos(glm::clamp(body.Up().y, -1.f, 1.f)));
    // acos has no sign, so the side of the roll comes from the cross product's direction along
    // Forward.
    Log::Info("{}", std::copysign(angle, glm::dot(glm::cross(AxisY, body.Up()), body.Forward())));
}

void WheelsSimulation::FixedUpdate() {
    // Wheels and colliders are paired by index, and at() throws if either list is shorter than _w.
    for (int i = 0; i < _w; ++i) _wheels.at(i)->SetWorldPose(_wheelColliders.at(i)->GetWorldPose());
}

void Suspension::Update() {
    const Vec3 up = tireTransform->Up();
    const Vec3 place = tireTransform->Position();
    // The force opposes motion along the tyre's up axis: at 2 m/s upwards and a springDumper of 15
    // it is 30 downwards.
    _bikeRB->AddForceAtPosition(up * -springDumper * glm::dot(up, _bikeRB->VelocityAt(place)), place);
}
