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
    objects.ForEach([](Resettable& object) { object.ResetGame(); });
}

}  // namespace

Ref<Resettable> SingletonRace::GetDropPlane() {
    Ref<Resettable> first;
    _dropPlane.ForEach([&first](Resettable& plane) {
        if (!first) first = plane;
    });
    return first;
}

void SingletonRace::SetPlayerWeapon(PlayerWeapon& playerWeapon) {
    _playerWeapon = playerWeapon;
    playerWeapon.InitWeapon();
}

void SingletonRace::ResetGame() {
    ResetAll(_objectHideOnTrigger);
    ResetAll(_enemySimpleStatic);
    ResetAll(_basculeDecors);
    ResetAll(_fallingPathDalle);
    ResetAll(_showHideObject);
    ResetAll(_resetPositionRotation);
    ResetAll(_triggerLightChanger);
    ResetAll(_cinematicBreakAction);
    ResetAll(_doorSystem);
    ResetAll(_trapCrasherPilone);
    ResetAll(_lightAlert);
    ResetAll(_explosiveBarrel);
    ResetAll(_finalLineColoneFx);
    ResetAll(_holeAttraction);
    ResetAll(_equilibrumPath);
    ResetAll(_elevator);
    ResetAll(_movingTrap);
    ResetAll(_triggersCam);
    ResetAll(_mainObjectiveObjectExtremJump);
    ResetAll(_dropPlane);
    ResetAllTargetsDetectors();
    ResetAll(_dangerZoneRPG);
    _countDangerZoneRPGEnemiesList.clear();
    if (_uiManagerOnCanvas) _uiManagerOnCanvas->ResetGame();
    if (_sniperCrosshair) _sniperCrosshair->ResetGame();
    ResetAll(_baseAlarm);
    ResetAll(_dangerousWave);
    if (_changeGroundPhysic) _changeGroundPhysic->ResetGame();
    ResetAll(_chaseRaceFinalLine);
    RecordWastedBullet();
}

void SingletonRace::ResetMainObjectivesDone() {
    _mainObjectiveObjectExtremJump.ForEach([](ObjectiveTarget& jump) { jump.ResetObjectiveDone(); });
    _enemyHealth.ForEach([](ObjectiveTarget& enemy) { enemy.ResetObjectiveDone(); });
}

void SingletonRace::RecordWastedBullet() {
    if (_wastedBullet > 0) GameSession::Instance().SpendResource("bullet", _wastedBullet);
    _wastedBullet = 0;
}

void SingletonRace::ForceUpdateAllTargetsDetection() {
    _playerHasTarget = false;
    _allTargetsDetectors.ForEach([](Object& detector) { detector.SetActive(false); });
    Invoke("RecallAllTargetsDetection", &SingletonRace::RecallAllTargetsDetection, 0.1f);
}

void SingletonRace::RecallAllTargetsDetection() {
    _allTargetsDetectors.ForEach([](Object& detector) { detector.SetActive(true); });
}

void SingletonRace::AddActiveDangerZoneRPGEnemies(int instanceID, int adding) {
    if (adding > 0) _countDangerZoneRPGEnemiesList.insert(instanceID);
    if (adding < 0) _countDangerZoneRPGEnemiesList.erase(instanceID);
}

}  // namespace KQ
