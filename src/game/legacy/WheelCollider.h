#pragma once

#include "engine/scene/Object.h"

/// A wheel that is only a ray: it holds the body above it up on a spring, and drives it along its object's +z.
class WheelCollider : public engine::Component {
public:
    float radius = 0.36f;
    float suspensionDistance = 0.3f;  ///< metres that the wheel can hang below its object
    float spring = 12000;             ///< newtons a metre
    float damper = 900;
    float grip = 1;         ///< the most drive it gives for each newton of load
    float motorTorque = 0;  ///< newton-metres

    /// Where the wheel hangs and how far it has turned.
    engine::Pose GetWorldPose() const;

private:
    void FixedUpdate() override;

    float _drop = 0;   ///< metres
    float _angle = 0;  ///< degrees
};
