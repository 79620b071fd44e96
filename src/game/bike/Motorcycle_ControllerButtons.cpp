// The hold buttons and the ground under the wheels, with what is seen and heard of them.
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "game/bike/CharacterIk.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/bike/RiderCharacter.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

namespace {

// Braking and CheckDust both compare with a strict >, so at exactly 3 m/s there is still no dust
// and no screech.
constexpr float WalkingPace = 3;  ///< m/s below which there is no dust and no screech

// ShowThrottle comes here every frame while the bike is controllable, so Play and Stop are called
// only when the emission has to change.
void SetPlaying(ParticleSystem& particles, bool playing) {
    if (playing != particles.IsEmitting()) playing ? particles.Play() : particles.Stop();
}

}  // namespace

// Accelerate wins over brake when both are held. The race position is reported outside the check,
// so it goes on after CrashBike has cleared isControllable.
void Motorcycle_Controller::Update() {
    if (isControllable) {
        CheckFlip();
        if (accelerate) {
            _motorBikeEngineSfx->Accelerating(onGround, body->Speed());
        } else if (brake) {
            _motorBikeEngineSfx->Braking(onGround, body->Speed());
        } else {
            _motorBikeEngineSfx->FreeWheel(onGround, body->Speed());
        }
        ShowThrottle();
    }
    _uiManager->UpdateRacePosition(Vec2(_riderCharacter->Owner().Position()));
}

// The flag is stored first because the pose and the throttle effects read it. Press and release
// both come through here, so either may set off an exhaust flame.
void Motorcycle_Controller::Accelereting(bool isAccel) {
    accelerate = isAccel;
    ChangeRiderPose();
    ShowThrottle();
    PlayExhaustFlame();
}

// A press screeches only with the front wheel down and above walking pace, while a release stops
// the sound whatever the wheel or speed.
void Motorcycle_Controller::Braking(bool isBrake) {
    brake = isBrake;
    ChangeRiderPose();
    if (!isBrake) {
        _motorBikeEngineSfx->StopBrake();
    } else if (_frontWheelOnGround && body->Speed() > WalkingPace) {
        _motorBikeEngineSfx->PlayBrake();
    }
}

void Motorcycle_Controller::Left(bool isLeft) {
    left = isLeft;
    ChangeRiderPose();
}

void Motorcycle_Controller::Right(bool isRight) {
    right = isRight;
    ChangeRiderPose();
}

void Motorcycle_Controller::Boost(bool boost) {
    // A boost that ran out has faded already: a second fade would swell the roar again.
    const bool ranOut = !boost && !_boost;
    // ranOut must be worked out before this line, which overwrites the old _boost. Boosting also
    // opens the throttle, and letting go closes it.
    _boost = accelerate = boost;
    if (ranOut) return;
    if (!boost) {
        _motorBikeEngineSfx->StopBoost();
        // SpendBoost ends an exhausted boost through the same method, so both ways out put off the
        // same effects.
        EndBoostEffects();
    } else if (_boostStock > 0) {
        _motorBikeEngineSfx->Boost();
        _trailBoost->SetActive(true);
        _boostFxOnWheel->Play();
        PlayExhaustFlame();
    }
}

// Touching down restarts the flip count, so the pay climbs only within one flight: two flips in a
// jump bring 1 + 2 = 3 coins, and the first flip of the next jump brings 1 again.
void Motorcycle_Controller::SetOnGround(bool onGroundCb) {
    onGround = onGroundCb;
    SetPlaying(*dirt, onGround);
    if (!onGround) return;
    _flipNumber = 0;
    _motorBikeEngineSfx->PlayLanding();
}

void Motorcycle_Controller::SetFrontWheelOnGround(bool onGroundCb) {
    _frontWheelOnGround = onGroundCb;
    _frontWheeOnGroundSpeedBonus = onGroundCb ? 1 : 0.9f;
    if (onGroundCb) _motorBikeEngineSfx->PlayLanding();
}

void Motorcycle_Controller::CheckDust() {
    SetPlaying(*dirt, onGround && _wheelDustEnable && body->Speed() > WalkingPace);
}

void Motorcycle_Controller::ShowThrottle() {
    SetPlaying(*_exaust, accelerate);
    accelerate ? _raceCameraDirector->AccelOn(_boost) : _raceCameraDirector->AccelOff();
}

void Motorcycle_Controller::EndBoostEffects() {
    _trailBoost->SetActive(false);
    _boostFxOnWheel->Stop();
    _raceCameraDirector->BoostOff();
}

// The flag is tested before the dice are rolled, so with it off nothing is picked from
// _exhaustFlamePs.
void Motorcycle_Controller::PlayExhaustFlame() {
    if (_exhaustFlame && Random().Chance(_flameChance)) Random().Pick(_exhaustFlamePs)->Play();
}

void Motorcycle_Controller::SparkRear() {
    _sparkRear->Play();
}

// Passes on the stored flags, so a caller must update its own flag before calling.
void Motorcycle_Controller::ChangeRiderPose() {
    _characterIk->ChangeStateCheck(onGround, accelerate, brake, left, right);
}

}  // namespace KQ
