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
    engine::Ref<UiManagerOnCanvas> _uiManagerOnCanvas;
    engine::Ref<ScoreAndReward> _scoreAndReward;
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<RaceCameraDirector> _raceCameraDirector;
    engine::Ref<Leaderboards> _leaderboards;
    engine::Ref<Crosshair> _crosshair;
    engine::Ref<SniperCrosshair> _sniperCrosshair;
    engine::Ref<TriggerChangeGroundPhysic> _changeGroundPhysic;  ///< the ground that every new bike starts on

    // These are new in every life of the player.
    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;
    engine::Ref<BikeHitManager> _bikeHitManager;
    engine::Ref<VoiceRider> _voiceRider;
    engine::Ref<PlayerWeapon> _playerWeapon;
    engine::Ref<DetectorActionPlayer> _detectorActionEnemy;

    bool _playerHasTarget = false;

    /// Also loads it.
    void SetPlayerWeapon(PlayerWeapon& playerWeapon);

    // A level object enters the list of its kind when it starts.
    void Record_ObjectHideOnTrigger(Resettable& object) { _objectHideOnTrigger.Add(object); }
    void Record_EnemySimpleStatic(Resettable& object) { _enemySimpleStatic.Add(object); }
    void Record_BasculeDecors(Resettable& object) { _basculeDecors.Add(object); }
    void Record_FallingPathDalle(Resettable& object) { _fallingPathDalle.Add(object); }
    void Record_ShowHideObject(Resettable& object) { _showHideObject.Add(object); }
    void Record_ResetPositionRotation(Resettable& object) { _resetPositionRotation.Add(object); }
    void Record_TriggerLightChanger(Resettable& object) { _triggerLightChanger.Add(object); }
    void Record_CinematicBreakAction(Resettable& object) { _cinematicBreakAction.Add(object); }
    void Record_DoorSystem(Resettable& object) { _doorSystem.Add(object); }
    void Record_TrapCrasherPilone(Resettable& object) { _trapCrasherPilone.Add(object); }
    void Record_LightAlert(Resettable& object) { _lightAlert.Add(object); }
    void Record_ExplosiveBarrel(Resettable& object) { _explosiveBarrel.Add(object); }
    void Record_FinalLineColoneFx(Resettable& object) { _finalLineColoneFx.Add(object); }
    void Record_HoleAttraction(Resettable& object) { _holeAttraction.Add(object); }
    void Record_EquilibrumPath(Resettable& object) { _equilibrumPath.Add(object); }
    void Record_Elevator(Resettable& object) { _elevator.Add(object); }
    void Record_MovingTrap(Resettable& object) { _movingTrap.Add(object); }
    void Record_TriggersCam(Resettable& object) { _triggersCam.Add(object); }
    void Record_MainObjectiveObjectExtremJump(ObjectiveTarget& object) { _mainObjectiveObjectExtremJump.Add(object); }
    void Record_DropPlane(Resettable& object) { _dropPlane.Add(object); }
    void Record_DangerZoneRPG(Resettable& object) { _dangerZoneRPG.Add(object); }
    void Record_BaseAlarm(Resettable& object) { _baseAlarm.Add(object); }
    void Record_DangerousWave(Resettable& object) { _dangerousWave.Add(object); }
    void Record_ChaseRaceFinalLine(Resettable& object) { _chaseRaceFinalLine.Add(object); }
    void Record_EnemyHealth(ObjectiveTarget& object) { _enemyHealth.Add(object); }
    engine::Ref<Resettable> GetDropPlane();

    /// Puts every level object back, kind by kind in a fixed order, and charges the shots fired.
    void ResetGame();
    /// Lets the enemies and extreme jumps count towards the objective again.
    void ResetMainObjectivesDone();

    void AddWastedBullet() { ++_wastedBullet; }
    /// Charges the shots fired since the last charge to the player's stock.
    void RecordWastedBullet();

    void RecordAllTargetsDetectors(engine::Object& go) { _allTargetsDetectors.Add(go); }
    void ResetAllTargetsDetectors() { _playerHasTarget = false; }
    /// Switches the enemies' detectors off for a moment, so that one the bike is already in reports it anew.
    void ForceUpdateAllTargetsDetection();
    void RecallAllTargetsDetection();

    /// `adding` is +1 when the alert of the zone with this turret starts and -1 when it stops. Each counts once.
    void AddActiveDangerZoneRPGEnemies(int instanceID, int adding);
    int GetActiveDangerZoneEnemies() const { return static_cast<int>(_countDangerZoneRPGEnemiesList.size()); }

private:
    engine::RefList<Resettable> _objectHideOnTrigger;
    engine::RefList<Resettable> _enemySimpleStatic;
    engine::RefList<Resettable> _basculeDecors;
    engine::RefList<Resettable> _fallingPathDalle;
    engine::RefList<Resettable> _showHideObject;
    engine::RefList<Resettable> _resetPositionRotation;
    engine::RefList<Resettable> _triggerLightChanger;
    engine::RefList<Resettable> _cinematicBreakAction;
    engine::RefList<Resettable> _doorSystem;
    engine::RefList<Resettable> _trapCrasherPilone;
    engine::RefList<Resettable> _lightAlert;
    engine::RefList<Resettable> _explosiveBarrel;
    engine::RefList<Resettable> _finalLineColoneFx;
    engine::RefList<Resettable> _holeAttraction;
    engine::RefList<Resettable> _equilibrumPath;
    engine::RefList<Resettable> _elevator;
    engine::RefList<Resettable> _movingTrap;
    engine::RefList<Resettable> _triggersCam;
    engine::RefList<ObjectiveTarget> _mainObjectiveObjectExtremJump;
    engine::RefList<Resettable> _dropPlane;
    engine::RefList<Resettable> _dangerZoneRPG;
    engine::RefList<Resettable> _baseAlarm;
    engine::RefList<Resettable> _dangerousWave;
    engine::RefList<Resettable> _chaseRaceFinalLine;
    engine::RefList<ObjectiveTarget> _enemyHealth;

    engine::RefList<engine::Object> _allTargetsDetectors;
    std::set<int> _countDangerZoneRPGEnemiesList;
    int _wastedBullet = 0;
};

inline SingletonRace& Race() {
    return SingletonRace::Instance();
}

}  // namespace KQ
