#pragma once

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"

namespace KQ {

/// Spins its object, with a burst of speed on demand.
class RotationObject : public engine::Component {
public:
    engine::Vec3 _rotation{0};  ///< degrees a second about its own axes, at speed 1
    float _speed = 1;
    float _speedAccel = 1000000;  ///< at the height of a burst

    void AccelEffect();
    void OnUpdateSpeed(float v) { _speed = v; }
    void OnCompleteAccel();

private:
    void Start() override { _normalSpeed = _speed; }
    void Update() override;

    float _normalSpeed = 1;
};

}  // namespace KQ
