/*
 * Flies a pooled missile along a parabola to a point that moves with the bike, and bursts it where
 * its path meets the ground. Setup must run on each launch, since it resets the timer and fixes
 * the start, height and pace of the arc. Each frame then reads the end point afresh, so the arc
 * bends after the bike. Impact, timeout and a lost target all end in the same release to the pool.
 */
#include "game/combat/CanonBall.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Time.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/Tags.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void CanonBall::Setup(const std::string& projectileId, BikeHitManager& bikeHitManager,
                      Motorcycle_Controller& motorcycle_Controller) {
    const ProjectileDatas& projectile = GameDatas::Instance().GetProjectileDatas(projectileId);
    _poolName = projectileId;
    _bikeHitManager = bikeHitManager;
    _motorcycle_Controller = motorcycle_Controller;
    _target = bikeHitManager.GetGroundImpactPoint();

    startPoint = Owner().Position();
    const float targetDistance = glm::distance(startPoint, _target->Position());
    // A share of the arc per second, so the speed along the ground is the square of m_flightSpeed:
    // a value of 5 over 50 m gives 25 / 50 = 0.5, a flight of 2 seconds.
    speedToDistance = projectile.m_flightSpeed * projectile.m_flightSpeed / targetDistance;
    _height = targetDistance / 5 * projectile.m_heightMultiplier;
    flightTimer = 0;
    Invoke("CancelMissile", &CanonBall::CancelMissile, _selfDestructionTime);
}

void CanonBall::Update() {
    if (!_target) return CancelMissile();  // the bike has respawned
    // With no time passed the position would not change, and LookRotation would get a vector
    // without direction.
    if (Time::Delta() == 0) return;
    flightTimer += Time::Delta();
    const Vec3 lastPosition = Owner().Position();
    const Vec3 position =
        MathParabola::Parabola(startPoint, _target->Position(), _height, flightTimer * speedToDistance);
    Owner().SetWorldPose({position, LookRotation(position - lastPosition)});

    // It covers a metre or more in a frame, and would pass through the ground unless its whole way were tested.
    const auto hit = Physics::Linecast(lastPosition, position, {.layers = MaskOf(layers::Ground)});
    if (hit) HitGround(hit->point);
}

void CanonBall::HitGround(Vec3 v) {
    Pools::Take(_poolName + "_impact", v);
    const float distImpact = glm::distance(_motorcycle_Controller->GetBikeTransform().Position(), v);
    Race()._raceCameraDirector->ExplosionShake(distImpact);
    if (_motorcycle_Controller->IsFrontWheelOnGround() && distImpact < BlastRadius) {
        _bikeHitManager->TakeDamage(GameDatas::Instance().GetProjectileDatas(_poolName).m_damage);
    }
    CancelMissile();
}

void CanonBall::CancelMissile() {
    // An impact comes before the timeout, whose pending call would otherwise release this object
    // again, perhaps in its next flight.
    CancelInvoke(&CanonBall::CancelMissile);
    _target = nullptr;
    Pools::Release(Owner());
}

Vec3 MathParabola::Parabola(Vec3 start, Vec3 end, float height, float t) {
    const Vec3 along = glm::mix(start, end, std::max(t, 0.f));
    // The first term is 0 at both ends and equals height at a t of 0.5; at 1.5 it is -3 * height,
    // which carries a missed shot downwards.
    return {along.x, 4 * height * t * (1 - t) + Lerp(start.y, end.y, t), along.z};
}

}  // namespace KQ
