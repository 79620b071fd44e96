/*
 * Flies a shot one physics step at a time: each step checks its age, turns it along its velocity
 * and looks for a hit. A hit or the end of its time leads to BeginDestroy, which hides the shot
 * but lets trail and hit effect live on for `fxDuration`.
 */
#include "game/combat/Projectile.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Trail.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace KQ {
using namespace engine;

void Projectile::Awake() {
    myRigidbody = Owner().Get<Rigidbody>();
    if (trail) trail->_options.time = fxDuration;
    if (!myRigidbody) Log::Info("{}: Projectile must have a Rigidbody on the root level.", Path());
}

void Projectile::OnEnable() {
    prevPosition1 = prevPosition2 = Owner().Position();
    startTime = Time::Now() + Time::FixedStep();
}

void Projectile::OnDisable() {
    if (myRigidbody) myRigidbody->Halt();
}

void Projectile::FixedUpdate() {
    if (!myRigidbody || beginDestroy) return;
    if (Time::Now() > startTime + duration) return BeginDestroy();
    if (myRigidbody->Speed() > 0) Owner().SetRotation(LookRotation(myRigidbody->Velocity()));
    if (const auto hit = FindHit()) Hit(hit->point);
    // Shifts the history by one step. With positions 10, 12, 14 and now 16, `prevPosition2` is 12
    // while FindHit runs, and becomes 14 here.
    prevPosition2 = std::exchange(prevPosition1, Owner().Position());
}

std::optional<RaycastHit> Projectile::FindHit() const {
    const Vec3 position = Owner().Position();
    // A zero radius asks whether the centre itself is inside a collider. The line from two steps
    // back then finds the surface it came through.
    if (checkWithinCollider && !Physics::OverlapSphere(position, 0).empty())
        return Physics::Linecast(prevPosition2, position);
    if (!checkRaycast || myRigidbody->Speed() == 0) return {};
    // The distance covered in one step: 100 m/s at a step of 0.02 s looks 2 m ahead.
    return Physics::Linecast(position, position + myRigidbody->Velocity() * Time::FixedStep());
}

void Projectile::Hit(Vec3 point) {
    Owner().SetPosition(point);
    if (hitObject) hitObject->SetActive(true).SetParent(nullptr);
    BeginDestroy();
}

void Projectile::BeginDestroy() {
    // Hit, timeout and DoDamage can each lead here; only the first call counts.
    if (std::exchange(beginDestroy, true)) return;
    if (!trail && !hitObject) return Owner().Destroy();
    // Detached before the shot is hidden, since a child would vanish with it.
    if (trail) trail->Owner().SetParent(nullptr);
    Owner().SetActive(false);
    Invoke("DestroyFx", &Projectile::DestroyFx, fxDuration);
}

void Projectile::DestroyFx() {
    if (trail) trail->Owner().Destroy();
    if (hitObject) hitObject->Destroy();
    Owner().Destroy();
}

}  // namespace KQ
