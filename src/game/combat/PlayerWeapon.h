#pragma once

#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class Light;
class ParticleSystem;
}  // namespace engine

namespace KQ {

class EnemyHealth;

/// The gun in the rider's hand, shown only while there is a target. Every shot hits that target at once.
class PlayerWeapon : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _muzzle;
    engine::Ref<engine::AudioSource> _shotAs;
    engine::Ref<engine::AudioSource> _reloadAs;  ///< on an object that stays when the gun is put away
    engine::Ref<engine::Light> _muzzleLight;
    engine::Ref<engine::Object> _muzzleLightGo;
    bool _automatic = false;  ///< the shot sound is one loop, in place of one sound a shot

    /// Takes the equipped weapon's figures, a full magazine, and the stock of the last checkpoint or of the backpack.
    void InitWeapon();
    void SetupEnemyHealth(engine::Ref<EnemyHealth> enemyHealth) { _enemyHealth = enemyHealth; }
    /// Of the last target, also once that is lost.
    engine::Ref<EnemyHealth> GetEnemyHealth() const { return _enemyHealth; }

    void PressFire();
    void ReleaseFire();
    void StopFiring();
    void StartReloadWeapon();
    /// Unless the magazine is full.
    void StartReloadWeaponAuto();

    void AddAmmoStock(int v);
    void SetAmmoStockFromCheckpoint(int v) { _ammoStock = v; }
    int GetAmmoStockFromCheckpoint() const { return _ammoStock; }
    int GetAmmoInWeapon() const { return _ammoInWeapon; }
    bool IsReloading() const { return _reloading; }
    /// From a press until the release, a reload or the loss of the target.
    bool IsFiring() const { return IsInvoking(&PlayerWeapon::Fire); }

private:
    void OnEnable() override;
    void SetupWeapon();
    void Fire();
    void PlayShot();
    void DoDamage();
    void StopLight();
    void StopReloading();
    void ShowAmmunition() const;

    float _fireRate = 0.5f;  ///< seconds between two shots
    int _ammoStock = 22;     ///< carried outside the magazine
    int _maxAmmo = 12;
    int _ammoInWeapon = 12;
    float _reloadTime = 3;  ///< seconds
    float _damage = 1;
    bool _reloading = false;
    engine::Ref<EnemyHealth> _enemyHealth;  ///< of the last target, also once that is lost
};

}  // namespace KQ
