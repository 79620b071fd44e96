/*
 * Turns a turret or gunner towards its target each frame and, when the barrel's line meets the
 * bike, starts an attack cycle. A cycle is a chain of delayed calls: first the warning, then the
 * attack for its projectile type, then, for bursts and direct missiles, the end of firing.
 * `_active` gates aiming and new cycles, `_firing` gates the hits, and `_isDead` refuses further
 * bursts. AssignTarget clears `_active`, so activation has to come after it.
 */
#include "game/combat/TurretZorv.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/combat/CanonBall.h"
#include "game/core/Tags.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;
namespace {

constexpr Vec3 BikeMiddle{0, 0.85f, 0};  ///< the body's origin is on the ground, between the wheels

void TurnTowards(Object& part, Vec3 direction, float speed) {
    // Covers a share of the remaining turn, so the part slows as it nears the aim: at speed 3 and
    // a frame of 0.02 s, 6% of what is left.
    part.SetRotation(Lerp(part.Rotation(), LookRotation(direction), Time::Delta() * speed));
}

}  // namespace

void TurretZorv::AssignTarget(Object& t, BikeHitManager& bikeHitManager, Motorcycle_Controller& motorcycle_Controller) {
    _currentAttack = 0;
    _target = t;
    _bikeHitManager = bikeHitManager;
    _motorcycle_Controller = motorcycle_Controller;
    _active = false;
}

void TurretZorv::ActivateTurretGun() {
    _currentAttack = 0;
    _active = true;
}

void TurretZorv::DangerZoneRPG_activate() {
    Motorcycle_Controller& bike = *Race()._motorcycle_Controller;
    AssignTarget(bike.GetBikeTransform(), *Race()._bikeHitManager, bike);
}

// Aiming

void TurretZorv::Update() {
    // A turret that has been authorised but has no target yet waits here.
    if (!_active || !_target) return;
    RotateParts();
    // The line is one metre long, so its z scale is the distance in metres: 40 m to the bike gives
    // a scale of 40.
    if (IsWarning()) _sightLine->SetLocalScale({1, 1, glm::distance(_sightLine->Position(), AimPoint())});
    // IsLimitAttackReached has to stay last, because it counts an attack whenever it returns
    // false. Asked earlier, it would use up attacks in frames where nothing is fired.
    if (ReadyCheck() && !Motorcycle_Controller::crashed && IsInSight() && !IsLimitAttackReached()) DoFire();
}

Vec3 TurretZorv::AimPoint() const {
    return _target->TransformPoint(BikeMiddle);
}

void TurretZorv::RotateParts() {
    const Vec3 aim = AimPoint();
    if (_baseAxe) TurnTowards(*_baseAxe, aim - _baseAxe->Position(), _baseSpeedRotation);
    // Dropping the height keeps the gunner upright while it turns.
    if (_character) TurnTowards(*_character, (aim - _character->Position()) * Vec3(1, 0, 1), _canonSpeedRotation);
    if (_isCanonMobile) TurnTowards(*_canonAxe, aim - _canonAxe->Position(), _canonSpeedRotation);
}

bool TurretZorv::IsInSight() const {
    // The triggers count, since they are what stands for the rider.
    const Vec3 origin = _canonAxe->Position();
    const QueryFilter bike{.layers = MaskOf(layers::Motorcycle), .triggers = true};
    // The ray follows the barrel and not the direction to the bike, so a turret that is still
    // turning holds its fire. Only the motorcycle layer is tested, so objects on other layers do
    // not block the view.
    return Physics::Raycast(origin, Normalized(_canonExit->Position() - origin), _fireRange, bike).has_value();
}

bool TurretZorv::ReadyCheck() const {
    return Time::Now() >= delay;
}

bool TurretZorv::IsLimitAttackReached() {
    if (_attacksMax == Unlimited) return false;
    // With `_attacksMax` at 2, the first two calls count up to 1 and 2 and return false, and the
    // third returns true. Assigning a target, activating or resetting sets the count back to 0.
    if (_currentAttack >= _attacksMax) return true;
    ++_currentAttack;
    return false;
}

// The attack cycle

void TurretZorv::DoFire() {
    StartFireWarning();
    // Measured from the warning, so the cycle includes the warning and the burst. With a cycle of
    // 5 s, a warning of 1 s and a burst of 2 s, firing runs from second 1 to 3 and the next
    // warning can come at 5.
    delay = Time::Now() + _cycleTime;
}

void TurretZorv::StartFireWarning() {
    FlashCanon();
    _sightLine->SetActive(true);
    Invoke("HideSightLine", &TurretZorv::HideSightLine, _alertFireTime);
    switch (_projectilType) {
        case ProjectilType::MITRAILLE: return Invoke("StartMitraille", &TurretZorv::StartMitraille, _alertFireTime);
        case ProjectilType::DIRECT_MISSILE:
            return Invoke("StartDirectMissile", &TurretZorv::StartDirectMissile, _alertFireTime);
        case ProjectilType::BALLISTIC_MISSILE:
            return Invoke("StartBallisticMissile", &TurretZorv::StartBallisticMissile, _alertFireTime);
        // A laser only warns; no attack is scheduled for it.
        case ProjectilType::LASER: return;
    }
}

void TurretZorv::FlashCanon() {
    _warningFx->Play();
}

void TurretZorv::StartMitraille() {
    if (_isDead) return ForceStop();
    BeginFiring(*_mitrailleFx);
    Invoke("ShootBike", &TurretZorv::ShootBike, TimeToNextHit());
    Animate("Attack");
}

void TurretZorv::StartDirectMissile() {
    BeginFiring(*_directMissileFx);
    Invoke("ShootBikeOnce", &TurretZorv::ShootBikeOnce, TimeToNextHit());
}

void TurretZorv::StartBallisticMissile() {
    _firing = true;
    LaunchCanonBall();
    _as->Play();
    if (_directMissileFx) _directMissileFx->Play();  // the smoke of its launch
}

void TurretZorv::BeginFiring(ParticleSystem& effect) {
    _firing = true;
    effect.Play();
    _as->Play();
    // Ends the firing of bursts and direct missiles alike, whatever hits are still pending.
    Invoke("StopMitraille", &TurretZorv::StopMitraille, _firingTime);
}

void TurretZorv::ShootBike() {
    // Breaks the chain: each hit schedules the next, so once `_firing` is cleared the pending call
    // ends here and no more follow.
    if (!_firing) return;
    ShootBikeOnce();
    Invoke("ShootBike", &TurretZorv::ShootBike, TimeToNextHit());
}

void TurretZorv::ShootBikeOnce() {
    if (_firing) _bikeHitManager->ShootBike(_damage);
}

float TurretZorv::TimeToNextHit() const {
    return _virtualBulletFireTime + Random().Range(-0.5f, 0.5f);
}

void TurretZorv::StopMitraille() {
    StopMitrailleReset();
    Animate("Reloading" + std::to_string(Random().RangeInt(0, _reloadAmount)));
}

void TurretZorv::StopMitrailleReset() {
    _firing = false;
    if (_mitrailleFx) _mitrailleFx->Stop();
    _as->Stop();
}

void TurretZorv::LaunchCanonBall() {
    Object& missile = Pools::Take(_projectileId, _canonExit->Position(), _canonExit->Rotation());
    missile.Get<CanonBall>()->Setup(_projectileId, *_bikeHitManager, *_motorcycle_Controller);
}

// Stopping

void TurretZorv::ForceStop() {
    CancelInvoke();  // the steps of a burst first, and with them every other
    StopMitrailleReset();
    HideSightLine();
    _isDead = true;
}

void TurretZorv::TurretCrashed() {
    ForceStop();
    // Stops Update as well, so that the wreck no longer aims or warns.
    _active = false;
    Animate("Dead" + std::to_string(Random().RangeInt(0, _deadAmount)));
    _isDead = true;
}

void TurretZorv::ResetGame() {
    // Has to come before `_isDead` is cleared, since ForceStop sets it. `_active` is left as it
    // was.
    ForceStop();
    _currentAttack = 0;
    Animate("Idle");
    _isDead = false;
}

void TurretZorv::Animate(const std::string& clip) {
    if (!_animator) return;
    // Clears the former clip before setting the new one. When both are the same, the second call
    // leaves it set.
    _animator->SetBool(std::exchange(_clip, clip), false);
    _animator->SetBool(clip, true);
}

}  // namespace KQ
