#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Rigidbody;
}
class WheelCollider;

/// The first vehicle: one body, pushed along its +z, that steers itself towards a target.
class BikeZorvvController : public engine::Component {
public:
    std::vector<engine::Ref<WheelCollider>> _wheels;
    float _motorPower = 0;  ///< m/s²
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Object> _com;
    engine::Ref<engine::Object> _target;
    engine::Ref<engine::Object> _pintchPropulsionToLeft;  ///< where the pitching force acts

    void PowerWheels() { SetMotorTorque(_motorPower * 10000); }
    void StopPowerWheels() { SetMotorTorque(0); }
    /// Only logs how far it is rolled.
    void CorrectZRotation() const;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void PintchBike(float pitching);
    void LookTarget();
    void PowerRb();
    void SetMotorTorque(float torque);

    bool _accelerating = false;
};

/// Makes the wheels that are seen follow their colliders.
class WheelsSimulation : public engine::Component {
public:
    std::vector<engine::Ref<WheelCollider>> _wheelColliders;
    std::vector<engine::Ref<engine::Object>> _wheels;
    int _w = 2;

private:
    void FixedUpdate() override;
};

/// A damper at one tyre.
class Suspension : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> _bikeRB;
    engine::Ref<engine::Object> tireTransform;
    float springDumper = 15;

private:
    void Update() override;
};
