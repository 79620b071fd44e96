#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "game/run/Resettable.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace KQ {

class BikeHitManager;
class Crosshair;
class DetectCollision;
class EnemyHealth;
class Gyrophare;
class LightAlert;
class Motorcycle_Controller;
class TriggerStartFollow;
class TurretZorv;

/// A vehicle that waits until a trigger starts it, and is then pushed along the track after the player or ahead of him.
class EnemyFollowerEngine : public Resettable {
public:
    enum class TouchPlayerType { CRASH_PLAYER, HIT_PLAYER };
    enum class FollowerType { SAME_PLAYER_SPEED, CONSTANT_SPEED };
    enum class VehicleType { AIR_VEHICLE, GROUND_VEHICLE, GROUND_TURRET };
    /// What the reset freezes, unless `_keepContraints`: depth, roll and yaw.
    /// Mends one parked on a slope riding the whole pursuit at the slope's pitch: pitch is free, and roll is held.
    static constexpr engine::Freeze Parked = engine::Freeze::OffPlane;
    using Sound = engine::Ref<engine::AudioSource>;

    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::Object> _vehicle;  ///< what moves
    VehicleType _vehicleType = VehicleType::GROUND_VEHICLE;
    FollowerType _followerType = FollowerType::SAME_PLAYER_SPEED;
    float _mass = 400;
    bool _notMovingObject = false;
    bool _camDrivedByGroupCam = true;
    std::vector<engine::Ref<TriggerStartFollow>> _triggerStartFollow;

    // Matching the player's speed
    float _decalageX = 10;                 ///< metres ahead of the bike at which it wants to be
    float _distanceAdaptPlayerSpeed = 10;  ///< metres to either side of that place within which it only matches speed
    float forceMult = 1000;                ///< newtons for each m/s of difference
    float _latenceRateForceFollow = 0.3f;  ///< times `forceMult`: newtons for each metre, when it is further off
    bool _hardBound = false;
    engine::Ref<engine::Object> _hardBoundLeft, _hardBoundRight;

    // Ramming at a speed of its own
    float _speedMax = 29;
    float _constantForce = 500000;  ///< times the physics step: newtons
    bool _rollingStart = false;     ///< it sets off at the bike's speed, for one that comes from out of sight
    TouchPlayerType _touchPlayerType = TouchPlayerType::HIT_PLAYER;
    engine::Ref<BikeHitManager> _bikeHitManager;

    // Crashing
    engine::Ref<engine::ParticleSystem> _psFire, _psExplosion;
    bool _explosionWhenCrash = true;
    bool _keepContraints = false;   ///< neither crash nor reset changes what is frozen
    bool _completlyStatic = false;  ///< the crash does not
    std::vector<engine::Ref<engine::Rigidbody>> _explodedPeaces;
    std::vector<engine::Ref<engine::Object>> _peacesToHideIfDestruction;
    std::vector<engine::Ref<Resettable>> _resetPositionRotation;

    // Each of these may be unset.
    engine::Ref<EnemyHealth> _enemyHealth;
    engine::Ref<engine::Object> _detectorActionEnemy, _crosshairHolder;
    engine::Ref<TurretZorv> _turretGun;
    engine::Ref<DetectCollision> _detectCollision;
    engine::Ref<Gyrophare> _gyro;
    engine::Ref<LightAlert> _lightAlert;
    Sound _enginAs, _brakingAs, _hornAs, _sirenAs, _alertDetectionSfxAs;

    void StartFollow();
    void StopFollow();
    /// Ends the pushing and nothing else.
    void SoftExitGame() { _followPlayer = false; }
    bool IsFollowing() const { return _followPlayer; }
    void CrashMe();
    void RemoveConstraints();
    void ResetGame() override;

    void TouchPlayer();
    void StopTouchPlayer();
    void AssignBikeHitManager(BikeHitManager& bikeHitManager);

    void PlayBraking();
    void Play_alertDetectionSfx();

private:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void SetupOriginalValues();
    void GoSamePlayerSpeed();
    void GoConstantSpeed();
    void CheckHardBounds();
    void TouchDamage();

    void StartSignals();
    void Horn();
    void TmpStopHorn();
    void Siren();
    void PermanentStop();
    void HideCrosshair() const;

    void CrashAir();
    void CrashGround();
    void ExplodeEnemy();
    void ResetBody();
    void ResetExplodedEnemy();

    engine::Ref<Motorcycle_Controller> _player;
    engine::Ref<Crosshair> _crosshair;  ///< once a pursuit has shown it
    bool _followPlayer = false;
    bool _touchingPlayer = false;
    bool _framed = false;  ///< it is in the group camera's picture
    float _constantForceCurrent = 0;
    float _originalDrag = 0;
    engine::Pose _originalPose;
};

}  // namespace KQ
