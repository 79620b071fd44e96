/*
 * Runs the player's gun on timed calls: a press starts a repeating Fire, which spends a round,
 * damages the current target and refreshes the race's display, until a release, a stop or a reload
 * cancels it. An empty magazine turns the next Fire into a reload, and StopReloading later moves
 * rounds over from the stock. While `_reloading` is set, Fire does nothing.
 */
#include "game/combat/PlayerWeapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "game/combat/Crosshair.h"
#include "game/combat/EnemyHealth.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameSession.h"
#include "game/run/Checkpoints.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

void PlayerWeapon::InitWeapon() {
    // Must come first: it sets the `_maxAmmo` from which the magazine is filled.
    SetupWeapon();
    _ammoInWeapon = _maxAmmo;
    ShowAmmunition();
}

void PlayerWeapon::SetupWeapon() {
    const Weapon& weapon = CurrentBikeDatas::Instance().GetupCurrentWeaponDatas();
    _fireRate = weapon.m_fireRate;
    _maxAmmo = static_cast<int>(weapon.m_maxAmmo);
    _reloadTime = weapon.m_reloadTime;
    _damage = weapon.m_damage;

    _ammoStock = CheckpointManager::Instance().GetLastCharacterBulletAmount();
    // No bullet count was kept at a checkpoint, so the stock comes from the backpack instead.
    if (_ammoStock == CheckpointManager::None)
        _ammoStock = GameSession::Instance().GetCurrentBulletCarriedStockByPack();
}

void PlayerWeapon::OnEnable() {
    CancelInvoke(&PlayerWeapon::Fire);
    _muzzle->Stop();
}

void PlayerWeapon::PressFire() {
    // Ends an earlier repeat first, so that two presses in a row do not leave two running side by
    // side.
    CancelInvoke(&PlayerWeapon::Fire);
    InvokeRepeating("Fire", &PlayerWeapon::Fire, 0, _fireRate);
}

void PlayerWeapon::ReleaseFire() {
    CancelInvoke(&PlayerWeapon::Fire);
    if (_automatic) _shotAs->Stop();
}

void PlayerWeapon::StopFiring() {
    ReleaseFire();
    _muzzle->Stop();
}

void PlayerWeapon::Fire() {
    if (_reloading) return;
    // The shot that empties the magazine does not reload. With 12 rounds, it is the thirteenth
    // call that lands here.
    if (_ammoInWeapon <= 0) return StartReloadWeapon();
    PlayShot();
    --_ammoInWeapon;
    DoDamage();
    Race()._uiManager->UpdateBulletsChargeur(_ammoInWeapon);
    Race()._crosshair->Fire();
    Race().AddWastedBullet();
}

void PlayerWeapon::PlayShot() {
    _muzzle->Play();
    if (!_automatic) _shotAs->_pitch = Random().Range(0.9f, 1.1f);
    // The automatic sound is a loop, so it is started only when silent; restarting it on each shot
    // would cut it off.
    if (!_automatic || !_shotAs->IsPlaying()) _shotAs->Play();

    _muzzleLight->_intensity = Random().Range(1, 2);
    _muzzleLightGo->SetActive(true);
    Invoke("StopLight", &PlayerWeapon::StopLight, Random().Range(0.05f, 0.1f));
}

void PlayerWeapon::DoDamage() {
    if (_enemyHealth) _enemyHealth->DoDamage(_damage);
}

void PlayerWeapon::StopLight() {
    CancelInvoke(&PlayerWeapon::StopLight);
    _muzzleLightGo->SetActive(false);
}

void PlayerWeapon::StartReloadWeapon() {
    _reloading = true;
    // Also cancels the repeating Fire, so shooting resumes after the reload only on a new press.
    StopFiring();
    Race()._uiManager->StartReloadWeapon(_reloadTime);
    Invoke("StopReloading", &PlayerWeapon::StopReloading, _reloadTime);
    _reloadAs->Play();
}

void PlayerWeapon::StartReloadWeaponAuto() {
    if (_ammoInWeapon < _maxAmmo) StartReloadWeapon();
}

void PlayerWeapon::StopReloading() {
    // Moves what the magazine lacks or what the stock holds, whichever is less: with 5 of 12
    // loaded and 4 in stock, min(7, 4) = 4, which leaves 9 and 0. A stock below zero counts as
    // empty, so it cannot draw rounds out of the magazine.
    const int moved = std::min(_maxAmmo - _ammoInWeapon, std::max(_ammoStock, 0));
    _ammoInWeapon += moved;
    _ammoStock -= moved;
    ShowAmmunition();
    _reloadAs->Stop();
    _reloading = false;
    Race().RecordWastedBullet();
}

void PlayerWeapon::AddAmmoStock(int v) {
    _ammoStock += v;
    Race()._uiManager->UpdateBulletsStock(_ammoStock);
}

void PlayerWeapon::ShowAmmunition() const {
    Race()._uiManager->UpdateBulletsChargeur(_ammoInWeapon);
    Race()._uiManager->UpdateBulletsStock(_ammoStock);
}

}  // namespace KQ
