/*
 * Keeps the vehicle's hit points and turns each kind of hit into a loss of them. The hits all end
 * in ComputeDamages, which sets off the explosions, reports death to the controller and refreshes
 * the display. Start registers this object with Race(), through which the wheel sensors reach it.
 */
#include "game/bike/BikeHitManager.h"

#include <algorithm>
#include <utility>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Find.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Random.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/combat/EnemyFollowerEngine.h"
#include "game/combat/TurretZorv.h"
#include "game/decor/Breakables.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

namespace {

void ShowAndPlay(ParticleSystem& effect) {
    effect.Owner().SetActive(true);
    effect.Play();
}

}  // namespace

void BikeHitManager::Start() {
    Race()._bikeHitManager = this;
}

void BikeHitManager::SetupHp(float v) {
    // Must run before any damage or healing, since _hpMax starts at 0 and ShowHp divides by it.
    _hpMax = _hpCurrent = v;
    Race()._uiManager->UpdatePlayerBikeHpFull();
}

void BikeHitManager::SetupGameWeaponsAndObstacles() {
    for (const auto& turret : FindAllOfType<TurretZorv>()) {
        turret->AssignTarget(_motorcycle_Controller->GetBikeTransform(), *this, *_motorcycle_Controller);
    }
    for (const auto& pursuer : FindAllOfType<EnemyFollowerEngine>()) pursuer->AssignBikeHitManager(*this);
    for (const auto& obstacle : FindAllOfType<BrokenElementsMaster>())
        obstacle->AssignTarget(*this, *_motorcycle_Controller);
}

void BikeHitManager::ComputeDamages(float d) {
    // Death is final: later hits are ignored here, and AddHp cannot revive.
    if (_isDead) return;
    _hpCurrent -= d;
    // Tested before death, so one blow that takes a full vehicle to zero sets off both explosions.
    // With a maximum of 100, a hit of 60 leaves 40, which is below 50.
    if (_hpCurrent < _hpMax / 2) SmallExplosion();
    if (_hpCurrent <= 0) {
        _motorcycle_Controller->Die();
        _isDead = true;
        BigExplosion();
    }
    _motorcycle_Controller->HurtSfx();
    ShowHp();
}

void BikeHitManager::TakeDamage(float damage) {
    Object& place = *Random().Pick(_bikeHitPoints);
    Pools::Take("BikeSpark", place.Position()).SetParent(place);
    ComputeDamages(damage);
}

void BikeHitManager::ShootBike(float damage) {
    if (_motorcycle_Controller->IsFrontWheelOnGround()) return TakeDamage(damage);
    // The impact lands within one unit of the vehicle on x and z, at its own y, and costs no hit
    // points.
    const Vec3 miss{Random().Range(-1, 1), 0, Random().Range(-1, 1)};
    Pools::Take("GroundImpactSoil", _motorcycle_Controller->GetBikeTransform().Position() + miss);
}

void BikeHitManager::TouchBikeFromRear(float damage) {
    _touchRearAs->PlayRandom(_touchRearClips);
    ComputeDamages(damage);
}

void BikeHitManager::TakeDamageFromSniper(bool directKill) {
    // Without a direct kill the shot takes 30 to 110 percent of the maximum: 60 to 220 for a
    // vehicle with 200, so it can destroy an undamaged one.
    TakeDamage(directKill ? Lethal : Random().Range(0.3f, 1.1f) * _hpMax);
}

void BikeHitManager::AddHp(float v) {
    if (_isDead) return;
    _hpCurrent = std::min(_hpCurrent + v, _hpMax);
    ShowHp();
}

Object& BikeHitManager::GetGroundImpactPoint() const {
    return *Random().Pick(_groundHitPoints);
}

void BikeHitManager::SmallExplosion() {
    // The flag is never cleared, so healing above half and dropping below it again does not replay
    // the effects.
    if (std::exchange(_smallExplosionDone, true)) return;
    ShowAndPlay(*_smallExplosion);
    ShowAndPlay(*_smoke);
}

void BikeHitManager::BigExplosion() {
    ShowAndPlay(*_bigExplosion);
}

void BikeHitManager::ShowHp() const {
    Race()._uiManager->UpdatePlayerBikeHp(_hpCurrent / _hpMax);
}

}  // namespace KQ
