#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Rigidbody;
}

/// What makes enemies look alive, and come apart.
namespace KQ {

class EnemyFollowerEngine;

/// Keeps a pursuing aircraft above the bike, whatever the track does, and banks its object, the airframe.
class Pilot : public engine::Component {
public:
    engine::Ref<EnemyFollowerEngine> _pursuer;
    float _altitude = 3;  ///< metres above the bike

private:
    void FixedUpdate() override;
    void Update() override;
};

/// Turns as far as its vehicle has gone along its own x axis.
class RollingWheel : public engine::Component {
public:
    float _radius = 0.35f;

private:
    void Update() override;
};

/// A piece of a wreck. Showing it throws it from its parent's origin, and after a while, or as soon as it all but lies
/// still where nobody sees it, it stops for good.
class Debris : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> _carrier;  ///< whose speed it keeps; may be unset
    float _speed = 5;                         ///< m/s of the throw

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
    void Settle();
};

/// Hides an object while the camera is far away, so that it is neither animated nor drawn.
class ShownWhenNear : public engine::Component {
public:
    engine::Ref<engine::Object> _shown;
    float _range = 170;  ///< metres along the track

private:
    void Start() override;
    void Check();
};

}  // namespace KQ
