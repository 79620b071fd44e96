// Set-up and the forces of the physics step.
#include "game/bike/Motorcycle_Controller.h"

#include <algorithm>

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/BikeRedLight.h"
#include "game/bike/CharacterIk.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/RiderCharacter.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameSession.h"
#include "game/core/Tags.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/Checkpoints.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

namespace {

// With a total mass of 200, `body` gets 30.
constexpr float FrameShareOfMass = 0.15f;
constexpr float SpeedPerRadian = 5;  ///< catalogue speed for each rad/s of the rear wheel
constexpr float DriveTorqueRate = 0.03f;
constexpr float TiltTorqueRate = 100;

}  // namespace

// Has to run before the first physics step, as FixedUpdate uses _uiManager without a check.
void Motorcycle_Controller::SetupBikeForRace(CharacterIk& characterIk, RiderCharacter& riderCharacter,
                                             RaceCameraDirector& raceCameraDirector, UiManager& uiManager,
                                             ScoreAndReward& scoreAndReward) {
    _characterIk = characterIk;
    _riderCharacter = riderCharacter;
    _raceCameraDirector = raceCameraDirector;
    _uiManager = uiManager;
    _scoreAndReward = scoreAndReward;
}

Object& Motorcycle_Controller::GetBikeTransform() const {
    // The component's own object stays at the spawn point, so callers who want the vehicle's place
    // need the object of `body`.
    return body->Owner();
}

void Motorcycle_Controller::Start() {
    Race()._motorcycle_Controller = this;
    _motorBikeEngineSfx->SetupEngineSfx(_velocityMax);
    body->SetCenterOfMass(centerOfMass->LocalPosition());
    // Both flags are static and outlive a vehicle, so each new one has to clear what the last
    // crash left.
    crashed = false;
    isControllable = true;
    Physics::IgnoreLayerCollision(layers::Motorcycle, layers::Ragdoll);
    Physics::IgnoreLayerCollision(layers::Motorcycle, layers::Motorcycle);
    GameSession::Instance().BikeCrashed(false);
    _boostParticle->SetActive(false);
    SetupBikeDatasAndImprovements();
    _boostFxOnWheel->Stop();
}

void Motorcycle_Controller::SetupBikeDatasAndImprovements() {
    _finalBike = CurrentBikeDatas::Instance().GetCurrentBikeDatas();
    rearWheel->SetMaxAngularVelocity(_finalBike.m_speedMax);
    frontWheel->SetMaxAngularVelocity(_finalBike.m_speedMax);
    _suspension_front->SetLinearSpring(1, {_finalBike.m_suspension_front_spring, _finalBike.m_suspension_front_damp});
    // The joint's present target is handed back, so that only stiffness and damping change.
    _suspension_rear->SetSpring(
        {_finalBike.m_suspension_rear_spring, _finalBike.m_suspension_rear_damp, _suspension_rear->Spring().target});
    Owner().Get<BikeHitManager>()->SetupHp(_finalBike.m_hpMax);

    const float checkpointFuel = CheckpointManager::Instance().GetLastBikeFuelAmount();
    // None means that no checkpoint has fuel to give back, and the tank starts full. Boost starts
    // full either way.
    _fuelStock = checkpointFuel == CheckpointManager::None ? _finalBike.m_fuelStockMax : checkpointFuel;
    _boostStock = _finalBike.m_boostStockMax;
    ShowBoost();
    ShowFuel();
    body->SetMass(GameSession::Instance().GetTotalMass() * FrameShareOfMass);
}

void Motorcycle_Controller::FixedUpdate() {
    if (isControllable) {
        if (accelerate) Drive();
        // Comes after Drive, so with both buttons held the brake's limit on the rear wheel is the
        // one that stands.
        if (brake) Brake();
        _bikeRedLight->LightState(brake);
        Lean();
    } else {
        dirt->Stop();
    }
    // From here on the steps run even without control, so the speed shown still follows a vehicle
    // that is out of the player's hands.
    CheckDust();
    _uiManager->UpdateVelocity(std::to_string(std::lround(body->Speed() * _velocityToMphRate)));
    AntiBound();
}

void Motorcycle_Controller::Drive() {
    // A new vehicle's rear wheel is locked, so that it stands on a slope until the first throttle.
    rearWheel->SetFrozen(Freeze::OffPlane);
    // A m_speedMax of 100 and a m_accel of 1 give 3, and a m_boostAccel of 2 makes it 6.
    const float torque =
        _finalBike.m_speedMax * _finalBike.m_accel * DriveTorqueRate * (_boost ? _finalBike.m_boostAccel : 1);
    // Driving on boost spends no fuel here.
    _boost ? SpendBoost() : SpendFuel();
    // An impulse of torque times the step's length adds up to the same push per second whatever
    // the step. Minus z drives the wheel forwards, and Brake uses plus z.
    rearWheel->AddRelativeTorque({0, 0, -torque * Time::Delta()}, ForceMode::Impulse);

    // A m_speedMax of 100 allows 20 rad/s at a bonus of 1, and a m_boostSpeedMax of 1.5 raises
    // that to 30.
    const float limit = _finalBike.m_speedMax / SpeedPerRadian * _frontWheeOnGroundSpeedBonus;
    rearWheel->SetMaxAngularVelocity(limit * (_boost ? _finalBike.m_boostSpeedMax : 1));
}

void Motorcycle_Controller::Brake() {
    // A m_accel above 1 does not strengthen the brake: with a m_speedMax of 100, 1.5 gives 100 and
    // 0.5 gives 50.
    const float torque = std::min(_finalBike.m_speedMax, _finalBike.m_speedMax * _finalBike.m_accel);
    rearWheel->AddRelativeTorque({0, 0, torque * Time::Delta()}, ForceMode::Impulse);
    // This low limit outlasts the button and holds until Drive next sets its own.
    rearWheel->SetMaxAngularVelocity(_maxAngularVelocityRear);
}

void Motorcycle_Controller::Lean() {
    if (!left && !right) return;
    const float tilt = onGround ? _finalBike.m_tiltGround : _finalBike.m_tiltAir;
    // Left wins when both buttons are held. The catalogue has separate tilts for ground and air,
    // chosen by the rear wheel's contact.
    body->AddRelativeTorque({0, 0, (left ? tilt : -tilt) * TiltTorqueRate * Time::Delta()});
}

/// Presses a rearing vehicle against its wheels, so that it does not bounce off a steep slope.
void Motorcycle_Controller::AntiBound() {
    const float pitch = body->Owner().LocalEulerAngles().z;
    // The push runs along the vehicle's own y axis, not the world's, and is three times as strong
    // while the rear wheel touches: a m_antiBound of 100 gives 300 there and 100 in the air.
    if (pitch > 20 && pitch < 120) body->AddRelativeForce(-AxisY * _finalBike.m_antiBound * (onGround ? 3.f : 1.f));
}

void Motorcycle_Controller::ChangeWheelPhysicMaterial(const std::string& groundTypePhysic,
                                                      const std::string& groundTypeSfx) {
    _motorBikeEngineSfx->ChangeGround(groundTypeSfx);
    // The category comes from _finalBike, so the vehicle's data must be loaded first. On sand the
    // key ends in "_sand", and "_friction" or "_bounciness" is added for each look-up.
    const std::string key = "wheel_" + _finalBike.m_category + "_" + groundTypePhysic;
    const GameDatas& catalogue = GameDatas::Instance();
    // Both wheels get the same material.
    _frontWheelCollider->_material = _rearWheelCollider->_material = {
        .friction = catalogue.GetPhysicMaterialWheel(key + "_friction"),
        .bounciness = catalogue.GetPhysicMaterialWheel(key + "_bounciness"),
    };
}

void Motorcycle_Controller::AddDrag(float drag) {
    // Replaces the drag and does not add to it: two calls with 3 leave 3, and a single ResetDrag
    // clears it.
    body->SetDrag(drag);
}

void Motorcycle_Controller::AttractionDrag(Vec3 v) {
    // All five bodies are set together, because moving `body` alone would leave the joints to drag
    // the other parts along.
    for (const Body& part : {body, frontFork, rearFork, frontWheel, rearWheel}) part->SetVelocity(v);
}

}  // namespace KQ
