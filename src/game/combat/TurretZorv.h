#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace KQ {

class BikeHitManager;
class Motorcycle_Controller;

/// A turret or a soldier: turns to the bike and, whenever its barrel points at it, warns and then attacks.
class TurretZorv : public engine::Component {
public:
    enum class ProjectilType { MITRAILLE, DIRECT_MISSILE, LASER, BALLISTIC_MISSILE };
    static constexpr int Unlimited = -1;

    // What turns, each pointing its +z at the bike. Base and gunner may be unset.
    engine::Ref<engine::Object> _baseAxe, _canonAxe, _character;
    engine::Ref<engine::Object> _canonExit;  ///< the line of sight runs from `_canonAxe` through here
    bool _isCanonMobile = true;
    float _baseSpeedRotation = 3;  ///< share of the remaining turn a second
    float _canonSpeedRotation = 3;

    /// Of a gunner, with the clips "Idle", "Attack", and so many "Reloading0"... and "Dead0"...
    engine::Ref<engine::Animator> _animator;
    int _reloadAmount = 0;
    int _deadAmount = 0;

    ProjectilType _projectilType = ProjectilType::MITRAILLE;
    std::string _projectileId;  ///< of a ballistic missile, in the catalogue and among the pools
    float _damage = 0;
    float _fireRange = 200;
    int _attacksMax = Unlimited;  ///< for each activation

    // Seconds
    float _cycleTime = 0;                 ///< from one warning to the next
    float _alertFireTime = 1;             ///< from the warning to the attack
    float _firingTime = 2;                ///< of a burst, or of a direct missile's flame
    float _virtualBulletFireTime = 0.3f;  ///< between two hits, give or take half a second

    engine::Ref<engine::ParticleSystem> _warningFx;
    engine::Ref<engine::ParticleSystem> _mitrailleFx, _directMissileFx;  ///< only that of its kind is needed
    engine::Ref<engine::AudioSource> _as;
    /// Shown from the warning until the attack; one metre long along +z, and stretched to reach the bike.
    engine::Ref<engine::Object> _sightLine;

    /// Hands it the bike of a new life, without starting it.
    void AssignTarget(engine::Object& t, BikeHitManager& bikeHitManager, Motorcycle_Controller& motorcycle_Controller);
    void ActivateTurretGun();
    void OpenFireAuthorized() { _active = true; }
    void DangerZoneRPG_activate();
    void DangerZoneRPG_desactivate() { CeaseFire(); }

    /// Ends the attack in progress. It goes on aiming and warning, but fires no more bursts until it is reset.
    void ForceStop();
    /// A forced stop after which it does nothing at all.
    void CeaseFire();
    void TurretCrashed();
    void ResetGame();

    bool IsWarning() const { return IsInvoking(&TurretZorv::EndWarning); }
    /// While it deals hits.
    bool IsFiring() const { return _firing; }

private:
    void Update() override;
    engine::Vec3 AimPoint() const;
    void RotateParts();
    bool IsInSight() const;
    bool ReadyCheck() const;
    bool IsLimitAttackReached();
    void DoFire();

    void StartFireWarning();
    void FlashCanon();
    void EndWarning();
    void StartMitraille();
    void StartDirectMissile();
    void StartBallisticMissile();
    void BeginFiring(engine::ParticleSystem& effect);
    void ShootBike();
    void ShootBikeOnce();
    float TimeToNextHit() const;
    void StopMitraille();
    void StopMitrailleReset();
    void LaunchCanonBall();

    /// Sets that boolean alone.
    void Animate(const std::string& clip);

    engine::Ref<engine::Object> _target;
    engine::Ref<BikeHitManager> _bikeHitManager;
    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;
    bool _active = false;
    bool _isDead = false;
    bool _firing = false;
    int _currentAttack = 0;
    double delay = 0;  ///< the game time at which the next cycle may start
    std::string _clip = "Idle";
};

}  // namespace KQ
