#pragma once

#include <set>

#include "engine/scene/RefList.h"
#include "game/core/Singleton.h"
#include "game/run/Resettable.h"

namespace KQ {

class BikeHitManager;
class Crosshair;
class DetectorActionPlayer;
class Leaderboards;
class Motorcycle_Controller;
class PlayerWeapon;
class RaceCameraDirector;
class ScoreAndReward;
class SniperCrosshair;
class SoundManager;
class TriggerChangeGroundPhysic;
class UiManager;
class UiManagerOnCanvas;
class VoiceRider;

/// Where the components of the current mission find each other, and what puts the level back for a new attempt.
class SingletonRace : public Singleton<SingletonRace> {
public:
    // Each of these stores itself here when it starts; the display and the results already when they wake.
    engine::Ref<UiManager> _uiManager;
    engine::Ref<UiManagerOnCanvas> _UiManagerOnCanvas;
    engine::Ref<ScoreAndReward> _scoreAndReward;
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<RaceCameraDirector> _raceCameraDirector;
    engine::Ref<Leaderboards> _leaderboards;
    engine::Ref<Crosshair> _crosshair;
    engine::Ref<SniperCrosshair> _SniperCrosshair;
    engine::Ref<TriggerChangeGroundPhysic> _ChangeGroundPhysic;  ///< the ground that every new bike starts on

    // These are new in every life of the player.
    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;
    engine::Ref<BikeHitManager> _bikeHitManager;
    engine::Ref<VoiceRider> _voiceRider;
    engine::Ref<PlayerWeapon> _playerWeapon;
    engine::Ref<DetectorActionPlayer> _DetectorActionEnemy;

    bool _playerHasTarget = false;

    /// Also loads it.
    void SetPlayerWeapon(PlayerWeapon& playerWeapon);

    // A level object enters the list of its kind when it starts.
    void Record_ObjectHideOnTrigger(Resettable& object) { _ObjectHideOnTrigger.Add(object); }
    void Record_EnemySimpleStatic(Resettable& object) { _EnemySimpleStatic.Add(object); }
    void Record_BasculeDecors(Resettable& object) { _BasculeDecors.Add(object); }
    void Record_FallingPathDalle(Resettable& object) { _FallingPathDalle.Add(object); }
    void Record_ShowHideObject(Resettable& object) { _ShowHideObject.Add(object); }
    void Record_ResetPositionRotation(Resettable& object) { _ResetPositionRotation.Add(object); }
    void Record_TriggerLightChanger(Resettable& object) { _TriggerLightChanger.Add(object); }
    void Record_CinematicBreakAction(Resettable& object) { _CinematicBreakAction.Add(object); }
    void Record_DoorSystem(Resettable& object) { _DoorSystem.Add(object); }
    void Record_TrapCrasherPilone(Resettable& object) { _TrapCrasherPilone.Add(object); }
    void Record_LightAlert(Resettable& object) { _LightAlert.Add(object); }
    void Record_ExplosiveBarrel(Resettable& object) { _ExplosiveBarrel.Add(object); }
    void Record_FinalLineColoneFx(Resettable& object) { _FinalLineColoneFx.Add(object); }
    void Record_HoleAttraction(Resettable& object) { _HoleAttraction.Add(object); }
    void Record_EquilibrumPath(Resettable& object) { _EquilibrumPath.Add(object); }
    void Record_Elevator(Resettable& object) { _Elevator.Add(object); }
    void Record_MovingTrap(Resettable& object) { _MovingTrap.Add(object); }
    void Record_TriggersCam(Resettable& object) { _TriggersCam.Add(object); }
    void Record_MainObjectiveObjectExtremJump(ObjectiveTarget& object) { _MainObjectiveObjectExtremJump.Add(object); }
    void Record_DropPlane(Resettable& object) { _DropPlane.Add(object); }
    void Record_DangerZoneRPG(Resettable& object) { _DangerZoneRPG.Add(object); }
    void Record_BaseAlarm(Resettable& object) { _BaseAlarm.Add(object); }
    void Record_DangerousWave(Resettable& object) { _DangerousWave.Add(object); }
    void Record_ChaseRaceFinalLine(Resettable& object) { _ChaseRaceFinalLine.Add(object); }
    void Record_EnemyHealth(ObjectiveTarget& object) { _EnemyHealth.Add(object); }
    engine::Ref<Resettable> GetDropPlane();

    /// Puts every level object back, kind by kind in a fixed order, and charges the shots fired.
    void ResetGame();
    /// Lets the enemies and extreme jumps count towards the objective again.
    void ResetMainObjectivesDone();

    void AddWastedBullet() { ++_wastedBullet; }
    /// Charges the shots fired since the last charge to the player's stock.
    void RecordWastedBullet();

    void RecordAllTargetsDetectors(engine::Object& go) { _AllTargetsDetectors.Add(go); }
    void ResetAllTargetsDetectors() { _playerHasTarget = false; }
    /// Switches the enemies' detectors off for a moment, so that one the bike is already in reports it anew.
    void ForceUpdateAllTargetsDetection();
    void RecallAllTargetsDetection();

    /// `adding` is +1 when the alert of the zone with this turret starts and -1 when it stops. Each counts once.
    void AddActiveDangerZoneRPGEnemies(int instanceID, int adding);
    int GetActiveDangerZoneEnemies() const { return static_cast<int>(_countDangerZoneRPGEnemiesList.size()); }

private:
    engine::RefList<Resettable> _ObjectHideOnTrigger;
    engine::RefList<Resettable> _EnemySimpleStatic;
    engine::RefList<Resettable> _BasculeDecors;
    engine::RefList<Resettable> _FallingPathDalle;
    engine::RefList<Resettable> _ShowHideObject;
    engine::RefList<Resettable> _ResetPositionRotation;
    engine::RefList<Resettable> _TriggerLightChanger;
    engine::RefList<Resettable> _CinematicBreakAction;
    engine::RefList<Resettable> _DoorSystem;
    engine::RefList<Resettable> _TrapCrasherPilone;
    engine::RefList<Resettable> _LightAlert;
    engine::RefList<Resettable> _ExplosiveBarrel;
    engine::RefList<Resettable> _FinalLineColoneFx;
    engine::RefList<Resettable> _HoleAttraction;
    engine::RefList<Resettable> _EquilibrumPath;
    engine::RefList<Resettable> _Elevator;
    engine::RefList<Resettable> _MovingTrap;
    engine::RefList<Resettable> _TriggersCam;
    engine::RefList<ObjectiveTarget> _MainObjectiveObjectExtremJump;
    engine::RefList<Resettable> _DropPlane;
    engine::RefList<Resettable> _DangerZoneRPG;
    engine::RefList<Resettable> _BaseAlarm;
    engine::RefList<Resettable> _DangerousWave;
    engine::RefList<Resettable> _ChaseRaceFinalLine;
    engine::RefList<ObjectiveTarget> _EnemyHealth;

    engine::RefList<engine::Object> _AllTargetsDetectors;
    std::set<int> _countDangerZoneRPGEnemiesList;
    int _wastedBullet = 0;
};

inline SingletonRace& Race() {
    return SingletonRace::Instance();
}

}  // namespace KQ
