/*
 * Resets the registered level objects for a new attempt and keeps the shared tallies of a run:
 * shots to be charged, detectors and active danger zones. Objects register themselves in a list
 * per kind, and ResetGame walks these lists, each object guarded on its own. Whether an objective
 * has already counted is cleared separately, by ResetMainObjectivesDone.
 */
#include "game/run/SingletonRace.h"

#include "game/bike/GroundZones.h"
#include "game/combat/DangerZones.h"
#include "game/combat/PlayerWeapon.h"
#include "game/core/GameSession.h"
#include "game/run/UiManagerOnCanvas.h"

namespace KQ {
using namespace engine;

namespace {

template <class Kind>
void ResetAll(RefList<Kind>& objects) {
    objects.ForEach([](Resettable& object) { GuardedReset(object); });
}

}  // namespace

Ref<Resettable> SingletonRace::GetDropPlane() {
    Ref<Resettable> first;
    _DropPlane.ForEach([&first](Resettable& plane) {
        // The walk goes through the whole list, so this test keeps the first plane; with none, the
        // result is an unset reference.
        if (!first) first = plane;
    });
    return first;
}

void SingletonRace::SetPlayerWeapon(PlayerWeapon& playerWeapon) {
    _playerWeapon = playerWeapon;
    playerWeapon.InitWeapon();
}

void SingletonRace::ResetGame() {
    ResetAll(_ObjectHideOnTrigger);
    ResetAll(_EnemySimpleStatic);
    ResetAll(_BasculeDecors);
    ResetAll(_FallingPathDalle);
    ResetAll(_ShowHideObject);
    ResetAll(_ResetPositionRotation);
    ResetAll(_TriggerLightChanger);
    ResetAll(_CinematicBreakAction);
    ResetAll(_DoorSystem);
    ResetAll(_TrapCrasherPilone);
    ResetAll(_LightAlert);
    ResetAll(_ExplosiveBarrel);
    ResetAll(_FinalLineColoneFx);
    ResetAll(_HoleAttraction);
    ResetAll(_EquilibrumPath);
    ResetAll(_Elevator);
    ResetAll(_MovingTrap);
    ResetAll(_TriggersCam);
    // Jumps already done ignore this, so a run that counts them anew calls ResetMainObjectivesDone
    // beforehand.
    ResetAll(_MainObjectiveObjectExtremJump);
    ResetAll(_DropPlane);
    ResetAllTargetsDetectors();
    ResetAll(_DangerZoneRPG);
    // Comes after the zones' own reset, so the count ends at 0 whatever they report during it.
    _countDangerZoneRPGEnemiesList.clear();
    if (_UiManagerOnCanvas) GuardedReset(*_UiManagerOnCanvas);
    if (_SniperCrosshair) GuardedReset(*_SniperCrosshair);
    ResetAll(_BaseAlarm);
    ResetAll(_DangerousWave);
    if (_ChangeGroundPhysic) GuardedReset(*_ChangeGroundPhysic);
    ResetAll(_ChaseRaceFinalLine);
    RecordWastedBullet();
}

void SingletonRace::ResetMainObjectivesDone() {
    _MainObjectiveObjectExtremJump.ForEach([](ObjectiveTarget& jump) { jump.ResetObjectiveDone(); });
    _EnemyHealth.ForEach([](ObjectiveTarget& enemy) { enemy.ResetObjectiveDone(); });
}

// Clears the tally with the charge, so no shot is paid for twice: after 3 shots the first call
// spends 3 bullets, and a second one spends nothing.
void SingletonRace::RecordWastedBullet() {
    if (_wastedBullet > 0) GameSession::Instance().SpendResource("bullet", _wastedBullet);
    _wastedBullet = 0;
}

void SingletonRace::ForceUpdateAllTargetsDetection() {
    _playerHasTarget = false;
    _AllTargetsDetectors.ForEach([](Object& detector) { detector.SetActive(false); });
    // The detectors stay off for 0.1 s, and _playerHasTarget stays false unless something else
    // sets it meanwhile.
    Invoke("RecallAllTargetsDetection", &SingletonRace::RecallAllTargetsDetection, 0.1f);
}

void SingletonRace::RecallAllTargetsDetection() {
    _AllTargetsDetectors.ForEach([](Object& detector) { detector.SetActive(true); });
}

// The set makes repeats harmless: a second +1 for the same id adds nothing, and a -1 for an id not
// in it is ignored.
void SingletonRace::AddActiveDangerZoneRPGEnemies(int instanceID, int adding) {
    if (adding > 0) _countDangerZoneRPGEnemiesList.insert(instanceID);
    if (adding < 0) _countDangerZoneRPGEnemiesList.erase(instanceID);
}

}  // namespace KQ
