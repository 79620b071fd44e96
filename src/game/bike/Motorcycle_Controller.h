#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/catalogue/Records.h"

namespace engine {
class Collider;
class ConfigurableJoint;
class HingeJoint;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace KQ {

class BikeRedLight;
class CharacterIk;
class EnemyHealth;
class MotorBikeEngineSfx_v3;
class RaceCameraDirector;
class RiderCharacter;
class ScoreAndReward;
class UiManager;

/// The player's vehicle: turns the five hold buttons into forces, spends fuel and boost, pays flips, and is where every
/// crash begins. It sits on the vehicle's root, which stays where it was spawned; `body` is what moves.
class Motorcycle_Controller : public engine::Component {
public:
    using Body = engine::Ref<engine::Rigidbody>;
    using Particles = engine::Ref<engine::ParticleSystem>;

    Body body, frontFork, rearFork, frontWheel, rearWheel;
    engine::Ref<engine::Object> centerOfMass;
    engine::Ref<engine::Collider> _frontWheelCollider, _rearWheelCollider;
    engine::Ref<engine::ConfigurableJoint> _suspension_front;  ///< slides along its y axis
    engine::Ref<engine::HingeJoint> _suspension_rear;

    Particles dirt, _exaust, _boostFxOnWheel, _sparkRear;
    std::vector<Particles> _exhaustFlamePs;
    bool _exhaustFlame = true;
    float _flameChance = 0.5f;
    engine::Ref<engine::Object> _trailBoost, _boostParticle;
    engine::Ref<BikeRedLight> _bikeRedLight;
    std::vector<engine::Ref<engine::Object>> _explodedToHide;
    std::vector<engine::Ref<engine::Object>> _explodedToShow;  ///< each with a body of its own
    engine::Ref<MotorBikeEngineSfx_v3> _motorBikeEngineSfx;

    float _maxAngularVelocityRear = 5;  ///< rad/s of the rear wheel while braking
    float _velocityMax = 32;            ///< m/s at which the engine sounds flat out
    float _velocityToMphRate = 3;

    static inline bool crashed = false;  ///< of the current vehicle
    static inline bool isControllable = true;
    static inline int score = 0;  ///< kept only by the earlier Checkpoint

    void SetupBikeForRace(CharacterIk& characterIk, RiderCharacter& riderCharacter,
                          RaceCameraDirector& raceCameraDirector, UiManager& uiManager, ScoreAndReward& scoreAndReward);

    // The hold buttons: true on press, false on release.
    void Accelereting(bool isAccel);
    void Braking(bool isBrake);
    void Left(bool isLeft);    ///< leans back
    void Right(bool isRight);  ///< leans forward
    void Boost(bool boost);

    // From the wheels and the ground zones
    void SetOnGround(bool onGroundCb);
    void SetFrontWheelOnGround(bool onGroundCb);
    void ChangeWheelPhysicMaterial(const std::string& groundTypePhysic, const std::string& groundTypeSfx);
    void EnableWheelDust() { _wheelDustEnable = true; }
    void DisableWheelDust() { _wheelDustEnable = false; }
    void AddDrag(float drag);
    void ResetDrag() { AddDrag(0); }
    /// Gives every part of the vehicle this velocity.
    void AttractionDrag(engine::Vec3 v);

    // Fuel and boost
    /// `v` is a share of the tank.
    void AddFuel(float v);
    /// `v` is an amount of boost.
    void AddNitro(float v);
    float GetFuelStock() const { return _fuelStock; }
    float GetBoostStock() const { return _boostStock; }

    // Crashes
    /// Only the first in a life counts. An empty message shows the usual one.
    void CrashBike(const std::string& messageCrash);
    /// Destroyed by damage.
    void Die();
    /// Swallowed by a hole.
    void CrashBikeAttraction();

    void ActionObjectEnterInContact_fire(engine::Object& target, engine::Ref<EnemyHealth> enemyHealth);
    void ActionObjectExitContact_fire();

    void HurtSfx();
    void SparkRear();
    void PlayExcitementVoice();

    bool IsOnGround() const { return onGround; }  ///< of the rear wheel
    bool IsFrontWheelOnGround() const { return _frontWheelOnGround; }
    bool IsBikeCrashed() const { return crashed; }
    engine::Object& GetBikeTransform() const;

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void SetupBikeDatasAndImprovements();
    void Drive();
    void Brake();
    void Lean();
    void AntiBound();
    void SpendFuel();
    void SpendBoost();
    void IsOutOfFuel();
    void ShowFuel();
    void ShowBoost();

    void CheckFlip();
    void FlipReward();

    void CheckDust();
    void ShowThrottle();
    void EndBoostEffects();
    void PlayExhaustFlame();
    void ChangeRiderPose();

    engine::Ref<CharacterIk> _characterIk;
    engine::Ref<RiderCharacter> _riderCharacter;
    engine::Ref<RaceCameraDirector> _raceCameraDirector;
    engine::Ref<UiManager> _uiManager;
    engine::Ref<ScoreAndReward> _scoreAndReward;

    Bike _finalBike;
    float _fuelStock = 0;
    float _boostStock = 0;
    bool _outOfFuel = false;

    bool accelerate = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    bool _boost = false;

    bool onGround = false;
    bool _frontWheelOnGround = false;
    float _frontWheeOnGroundSpeedBonus = 1;
    bool _wheelDustEnable = true;

    float _lastPitch = 0;  ///< degrees, at the last frame
    bool flip = false;     ///< has been upside down
    int _flipNumber = 0;   ///< since the rear wheel last landed
};

}  // namespace KQ
