/*
 * Two kinds of zone open an attack when the bike enters. The rocket zone switches on its turret,
 * adds it to the race's count of active launchers and shows an alert, and a delayed call undoes
 * all three when the alert time is over. The sniper zone starts the crosshair that registered
 * itself with the race; this follows the bike, closes in and deals its damage from a timer.
 */
#include "game/combat/DangerZones.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Log.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/combat/TurretZorv.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"
#include "game/run/UiManagerOnCanvas.h"

namespace KQ {
using namespace engine;
namespace {

constexpr Punch Jolt{.vibrato = 5, .elasticity = 1};
constexpr float SniperRearmTime = 5;  // seconds
constexpr float LastWarning = 0.2f;   // seconds before the shot
constexpr Vec3 RiderChest{0, 1.25f, 0};

}  // namespace

void DangerZoneRPG::Start() {
    Race().Record_DangerZoneRPG(*this);
}

// The handle's index is the key under which StartAlert adds one and StopAlert takes one away, so
// both reach the same entry.
int DangerZoneRPG::TurretId() const {
    return static_cast<int>(_turretZorv->GetHandle().index);
}

void DangerZoneRPG::StartAlert() {
    Log::Info("DangerZoneRPG StartAlert");
    _turretZorv->DangerZoneRPG_activate();
    Race().AddActiveDangerZoneRPGEnemies(TurretId(), +1);
    Race()._UiManagerOnCanvas->DangerZoneRPGClip_activate(_alertTime);
    Invoke("StopAlert", &DangerZoneRPG::StopAlert, _alertTime);
}

void DangerZoneRPG::StopAlert() {
    Log::Info("DangerZoneRPG StopAlert");
    Race().AddActiveDangerZoneRPGEnemies(TurretId(), -1);
    _turretZorv->DangerZoneRPG_desactivate();
    Race()._UiManagerOnCanvas->DangerZoneRPGClip_desactivate();
}

void DangerZoneRPG::ResetGame() {
    CancelInvoke(&DangerZoneRPG::StopAlert);
    _turretZorv->DangerZoneRPG_desactivate();
}

void DangerZoneSniper::OnBikeEnter(Collider&) {
    if (_triggered || Motorcycle_Controller::crashed) return;
    // Ignores further entries until the rearm call clears it. With the default 3 s the shot falls
    // at 3 s, the crosshair hides at 3.5 s and the zone rearms at 5 s.
    _triggered = true;
    StartKill();
    Invoke("ResetGame", &DangerZoneSniper::ResetGame, SniperRearmTime);
}

void DangerZoneSniper::StartKill() {
    Race()._soundManager->PlaySniperAlert();
    tween::PunchScale(*_zone, Vec3(1.2f), 0.6f, Jolt);
    Race()._SniperCrosshair->StartFollowPlayer(_killTime, _directKill);
}

void SniperCrosshair::Start() {
    Race()._SniperCrosshair = this;
    Owner().SetActive(false);
}

void SniperCrosshair::StartFollowPlayer(float followTime, bool directKill) {
    _bike = Race()._motorcycle_Controller;
    _directKill = directKill;
    CancelInvoke(&SniperCrosshair::ResetGame);  // of the last shot, which would call this one off
    tween::Kill(Owner());
    Owner().SetLocalScale(Vec3(18)).SetActive(true);
    // Needs a follow time above 0.2 s. With 3 s the scale goes from 18 to 3 in 2.8 s, so it has
    // closed in just as ShotImminent punches it.
    tween::Scale(Owner(), Vec3(3), followTime - LastWarning).SetEase(Ease::OutBack);
    Invoke("Shot", &SniperCrosshair::Shot, followTime);
    Invoke("ShotImminent", &SniperCrosshair::ShotImminent, followTime - LastWarning);
}

void SniperCrosshair::LateUpdate() {
    if (_bike) Owner().SetPosition(_bike->GetBikeTransform().TransformPoint(RiderChest));
}

void SniperCrosshair::ShotImminent() {
    tween::PunchScale(Owner(), Vec3(1.5f), 0.4f, Jolt);
}

void SniperCrosshair::Shot() {
    // The punch lasts 0.4 s but began only 0.2 s before, so it is still running and is cut short
    // here.
    tween::Kill(Owner());
    Race()._soundManager->PlaySniperShot();
    Race()._bikeHitManager->TakeDamageFromSniper(_directKill);
    // Leaves the crosshair on the rider for half a second after the shot.
    Invoke("HideMe", &SniperCrosshair::ResetGame, 0.5f);
}

void SniperCrosshair::ResetGame() {
    Owner().SetActive(false);
    CancelInvoke(&SniperCrosshair::Shot);
    CancelInvoke(&SniperCrosshair::ShotImminent);
}

}  // namespace KQ
