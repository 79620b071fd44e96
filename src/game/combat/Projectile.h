#pragma once

#include "engine/physics/Physics.h"

namespace engine {
class Rigidbody;
class Trail;
}  // namespace engine

namespace KQ {

/// A shot that flies by physics, and ends where it hits something or when its time is up.
class Projectile : public engine::Component {
public:
    bool checkWithinCollider = false;       ///< looks back along its way when it finds itself inside something
    bool checkRaycast = false;              ///< looks one step ahead
    float duration = 5;                     ///< seconds of flight
    float fxDuration = 1;                   ///< seconds for which trail and hit outlast it
    engine::Ref<engine::Trail> trail;       ///< on a child; may be unset
    engine::Ref<engine::Object> hitObject;  ///< a hidden child; may be unset

    void DoDamage() { BeginDestroy(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    std::optional<engine::RaycastHit> FindHit() const;
    void Hit(engine::Vec3 point);
    void BeginDestroy();
    void DestroyFx();

    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vec3 prevPosition1{0}, prevPosition2{0};  ///< one and two steps ago
    double startTime = 0;
    bool beginDestroy = false;
};

}  // namespace KQ
