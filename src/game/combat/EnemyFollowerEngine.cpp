/*
 * Drives an enemy vehicle through forces on its rigid body, from a waiting state through pursuit
 * to a stop, a crash or a reset. StartFollow frees the body and sets the flag that FixedUpdate
 * reads at each step, either to hold a place near the bike or to ram at a speed of its own.
 * CrashMe includes StopFollow and adds the wreck's effects, while ResetGame restores the pose and
 * drag recorded at the start. Tweens and delayed calls outlive the methods that start them, so the
 * ways out have to end them.
 */
#include "game/combat/EnemyFollowerEngine.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/camera/LeftBehind.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/combat/Crosshair.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/PursuitTriggers.h"
#include "game/combat/TurretZorv.h"
#include "game/core/Tags.h"
#include "game/decor/Alarms.h"
#include "game/decor/Switching.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;
namespace {

constexpr float RunUpTime = 2;  // seconds
constexpr float StoppingDrag = 15;
constexpr float RamDamage = 2;  // a second
constexpr float CrushDamage = 100000;

}  // namespace

void EnemyFollowerEngine::Start() {
    _psFire->Stop();
    _psExplosion->Owner().SetActive(false);
    SetupOriginalValues();
    _rb->SetUseGravity(_vehicleType == VehicleType::GROUND_VEHICLE);
    _rb->SetMass(_mass);
}

// Has to run before a pursuit changes the drag or moves the vehicle, since ResetBody goes back to
// these values.
void EnemyFollowerEngine::SetupOriginalValues() {
    _originalDrag = _rb->Drag();
    _originalPose = _vehicle->WorldPose();
}

// The pursuit

void EnemyFollowerEngine::StartFollow() {
    if (_crosshairHolder) {  // one that cannot be shot has no place for it
        _crosshair = Race()._crosshair;
        _crosshair->ShowCrosshair(true, _crosshairHolder);
    }
    // An earlier stop may still be waiting for the vehicle to go out of sight, and would then halt
    // this new pursuit.
    CancelInvoke(StopOnceUnseenCall);
    // A kinematic body ignores forces, so this has to come before the rolling start and the first
    // push.
    _rb->SetKinematic(false);
    _player = Race()._motorcycle_Controller;
    _followPlayer = bool(_player);
    // Remembers that the group camera was really asked for, so that StopFollow releases only what
    // was taken.
    _framed = _player && _camDrivedByGroupCam;
    if (_framed) Race()._raceCameraDirector->ActivateGroup(_player->GetBikeTransform(), *_vehicle);
    if (_player && _rollingStart) _rb->SetVelocity(AxisX * _player->body->Velocity().x);
    if (_turretGun) _turretGun->ActivateTurretGun();
    if (_followerType == FollowerType::CONSTANT_SPEED) {
        _constantForceCurrent = 0;
        tween::Field(*this, &EnemyFollowerEngine::_constantForceCurrent, _constantForce, RunUpTime);
    }
    StartSignals();
}

void EnemyFollowerEngine::FixedUpdate() {
    if (!_followPlayer || _notMovingObject || !_player) return;
    _followerType == FollowerType::CONSTANT_SPEED ? GoConstantSpeed() : GoSamePlayerSpeed();
}

void EnemyFollowerEngine::OnTriggerEnter(Collider& other) {
    // Mends a fall for ever: pits and nets have floors for the bike alone, so one that follows into a gap meets none.
    if (_followPlayer && other.HasTag(tags::KillZone)) CrashMe();
}

// The gap is measured to the wanted place, not to the bike. Inside the tolerance only speed
// counts: a bike at 30 m/s and a vehicle at 28 give 2 * 1000 = 2000 N forwards. Further off only
// distance counts: 20 m short gives 20 * 0.3 * 1000 = 6000 N, and a vehicle too far ahead gets a
// negative gap and is pushed back.
void EnemyFollowerEngine::GoSamePlayerSpeed() {
    const float gap = _decalageX + _player->GetBikeTransform().Position().x - _rb->Owner().Position().x;
    const bool isInPlace = std::abs(gap) < _distanceAdaptPlayerSpeed;
    const float shortfall = isInPlace ? _player->body->Velocity().x - _rb->Velocity().x : gap * _latenceRateForceFollow;
    _rb->AddForce(AxisX * forceMult * shortfall);
    if (_hardBound) CheckHardBounds();
}

void EnemyFollowerEngine::GoConstantSpeed() {
    // With a step of 0.02 s the default constant gives 500000 * 0.02 = 10000 N once the run-up is
    // over, or 25 m/s² for a mass of 400.
    _rb->AddForce(AxisX * _constantForceCurrent * Time::FixedStep());
    // Scales the whole vector, so the direction of travel on a slope is kept.
    if (_rb->Speed() > _speedMax) _rb->SetVelocity(Normalized(_rb->Velocity()) * _speedMax);
}

// Between bounds at 10 and 50, a vehicle at 55 is put back at 50. The position is written only
// when it changes, and the velocity is left alone. Should the bounds cross, the left one wins,
// because it is applied last.
void EnemyFollowerEngine::CheckHardBounds() {
    const Vec3 place = _rb->Owner().Position();
    const float x = std::max(_hardBoundLeft->Position().x, std::min(place.x, _hardBoundRight->Position().x));
    if (x != place.x) _rb->Owner().SetPosition({x, place.y, place.z});
}

void EnemyFollowerEngine::StopFollow() {
    _followPlayer = false;
    // A kill calls this twice, once from the health and once through CrashMe; the exchange
    // releases the camera only the first time.
    if (std::exchange(_framed, false)) Race()._raceCameraDirector->DesactivateGroup();
    tween::Kill(*this);  // one that is still giving back speed after a touch would undo the drag
    _rb->SetDrag(StoppingDrag);
    Stop(_enginAs);
    if (_turretGun) _turretGun->ForceStop();
    // Its body never sleeps, so once stopped behind the bike it would rest on the ground for the rest of the run.
    StopOnceUnseen(*this, *_rb);
}

// Ramming

void EnemyFollowerEngine::AssignBikeHitManager(BikeHitManager& bikeHitManager) {
    _bikeHitManager = bikeHitManager;
}

// A vehicle that matches the player's speed does no harm by touching. A rammer either deals the
// crushing damage at once or starts a series of small hits that lasts as long as the contact.
void EnemyFollowerEngine::TouchPlayer() {
    if (_followerType != FollowerType::CONSTANT_SPEED) return;
    if (_touchPlayerType == TouchPlayerType::CRASH_PLAYER) return _bikeHitManager->TouchBikeFromRear(CrushDamage);
    // Contact reported again before StopTouchPlayer must not start a second series or restart the
    // drag.
    if (std::exchange(_touchingPlayer, true)) return;
    TouchDamage();
    // The drag starts at 1 and fades to 0 in 5 s, so the rammer falls back after a hit and then
    // gathers speed again.
    if (_followPlayer) tween::Float(*this, 1, 0, 5, [this](float drag) { _rb->SetDrag(drag); });
}

void EnemyFollowerEngine::StopTouchPlayer() {
    _touchingPlayer = false;
}

// Calls itself every second: a contact of just over two seconds hits at 0, 1 and 2 s, for a damage
// of 6. StopTouchPlayer only clears the flag, and the call still pending then finds it cleared and
// ends the series.
void EnemyFollowerEngine::TouchDamage() {
    if (!_touchingPlayer) return;
    CancelInvoke(&EnemyFollowerEngine::TouchDamage);  // of an earlier touch, which would double the rate
    Invoke("TouchDamage", &EnemyFollowerEngine::TouchDamage, 1);
    _bikeHitManager->TouchBikeFromRear(RamDamage);
}

// Lights and sounds

void EnemyFollowerEngine::StartSignals() {
    Play(_enginAs);
    if (_hornAs) Invoke("Horn", &EnemyFollowerEngine::Horn, 1);
    if (_sirenAs) Invoke("Siren", &EnemyFollowerEngine::Siren, 1);
    if (_gyro) _gyro->StartGyro();
    if (_lightAlert) _lightAlert->StartAlert();
    Play_alertDetectionSfx();
}

// Horn and TmpStopHorn keep calling each other, with 0.3 to 1 s of sound and 0.3 to 3 s of
// silence, until PermanentStop cancels the pending one.
void EnemyFollowerEngine::Horn() {
    Play(_hornAs);
    Invoke("TmpStopHorn", &EnemyFollowerEngine::TmpStopHorn, Random().Range(0.3f, 1));
}

void EnemyFollowerEngine::TmpStopHorn() {
    Stop(_hornAs);
    Invoke("Horn", &EnemyFollowerEngine::Horn, Random().Range(0.3f, 3));
}

void EnemyFollowerEngine::Siren() {
    Play(_sirenAs);
}

void EnemyFollowerEngine::PlayBraking() {
    Play(_brakingAs);
}

void EnemyFollowerEngine::Play_alertDetectionSfx() {
    Play(_alertDetectionSfxAs);
}

void EnemyFollowerEngine::PermanentStop() {
    // Without an argument this drops every pending call, including the wait for being unseen that
    // StopFollow has just set up. That is why CrashMe asks for it again at its end.
    CancelInvoke();
    Stop(_hornAs);
    Stop(_sirenAs);
}

void EnemyFollowerEngine::HideCrosshair() const {
    // Unset until a pursuit has shown it, so a vehicle without a holder leaves the shared
    // crosshair to others.
    if (_crosshair) _crosshair->ShowCrosshair(false);
}

// The crash

void EnemyFollowerEngine::CrashMe() {
    _vehicleType == VehicleType::AIR_VEHICLE ? CrashAir() : CrashGround();
    if (_turretGun) _turretGun->TurretCrashed();
    StopFollow();
    RemoveConstraints();
    HideCrosshair();
    PermanentStop();
    if (_explosionWhenCrash) ExplodeEnemy();
    // Mends a wreck frozen 8 s after its crash whatever it did, so that one still falling in view stopped in mid-air.
    // The stopping drag keeps a fall below the settling speed, so one that falls where there is no ground stops too.
    StopOnceUnseen(*this, *_rb);
}

void EnemyFollowerEngine::CrashAir() {
    _rb->SetUseGravity(true);
    CrashGround();
}

void EnemyFollowerEngine::CrashGround() {
    _psFire->Play();
    if (_explosionWhenCrash) _psExplosion->Owner().SetActive(true);
}

void EnemyFollowerEngine::RemoveConstraints() {
    // Frees all axes so that the wreck can tumble.
    if (!_completlyStatic && !_keepContraints) _rb->SetFrozen(Freeze::None);
}

void EnemyFollowerEngine::ExplodeEnemy() {
    for (const Ref<Rigidbody>& piece : _explodedPeaces) {
        piece->Owner().SetActive(true);
        piece->AddExplosionForce(0.01f, Owner().Position(), 2);
    }
    for (const Ref<Object>& part : _peacesToHideIfDestruction) part->SetActive(false);
}

// The reset

void EnemyFollowerEngine::ResetGame() {
    // The old bike vanishes without ending its touch, and the camera director resets itself.
    _followPlayer = _touchingPlayer = _framed = false;
    // A drag tween left from a touch would overwrite the drag that ResetBody restores.
    tween::Kill(*this);
    ResetBody();
    _psFire->Stop();
    _psExplosion->Owner().SetActive(false);
    for (const Ref<TriggerStartFollow>& trigger : _triggerStartFollow) trigger->ResetGame();
    if (_detectCollision) _detectCollision->ResetGame();
    if (_turretGun) _turretGun->ResetGame();
    Stop(_enginAs);
    if (_enemyHealth) _enemyHealth->ResetGame();
    if (_detectorActionEnemy) _detectorActionEnemy->SetActive(true);
    HideCrosshair();
    PermanentStop();
    for (const Ref<Resettable>& part : _resetPositionRotation) part->ResetGame();
    ResetExplodedEnemy();
    if (_gyro) _gyro->StopGyro();
}

void EnemyFollowerEngine::ResetBody() {
    _rb->Halt();
    // Takes back the gravity that CrashAir gave to an aircraft.
    _rb->SetUseGravity(_vehicleType == VehicleType::GROUND_VEHICLE);
    _rb->SetDrag(_originalDrag);
    _vehicle->SetWorldPose(_originalPose);
    // Holds the parked vehicle in place until StartFollow makes it dynamic again.
    _rb->SetKinematic(true);
    if (!_keepContraints) _rb->SetFrozen(Parked);
}

void EnemyFollowerEngine::ResetExplodedEnemy() {
    for (const Ref<Rigidbody>& piece : _explodedPeaces) piece->Owner().SetActive(false).SetLocalPose({});
    for (const Ref<Object>& part : _peacesToHideIfDestruction) part->SetActive(true);
}

}  // namespace KQ
