/*
 * Keeps the hit points of a target and carries out its elimination when they run out. DoDamage
 * updates the bar and calls Die, which marks the target dead, stops and wrecks its pursuer or
 * hides its object, then announces the kill and refreshes the race's targets. A reset refills the
 * points but not the record of a completed objective. The static target is a zone that shows the
 * crosshair and passes its own reset on to the health.
 */
#include "game/combat/EnemyHealth.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "game/camera/TriggersCam.h"
#include "game/combat/Crosshair.h"
#include "game/combat/EnemyFollowerEngine.h"
#include "game/decor/ShowAndHide.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"
#include "game/run/UiManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;
namespace {

constexpr float RoundingError = 1e-4f;  ///< three hits of 0.4 leave a float of 1.2 just above 0

}  // namespace

void EnemyHealth::Start() {
    ResetGame();
    Race().Record_EnemyHealth(*this);
}

void EnemyHealth::ResetGame() {
    _hp = _hpMax;
    _hpBarre->_fillAmount = 1;
    SetAlive(true);
}

void EnemyHealth::SetAlive(bool alive) {
    _isDead = !alive;
    if (_actionTrigger) _actionTrigger->SetEnabled(alive);
    if (_hpBarreHolder) _hpBarreHolder->SetActive(alive);
}

void EnemyHealth::DoDamage(float d) {
    _hp -= d;
    // A hit of 2 on 5 points leaves 3 / 5 = 0.6. The maximum must not be zero, and a last hit
    // larger than what is left gives a negative share.
    _hpBarre->_fillAmount = _hp / _hpMax;
    // Later hits on a dead target still show an impact but cannot kill it again.
    if (_hp <= RoundingError && !_isDead) Die();
    PlayImpact();
}

void EnemyHealth::Die() {
    // Comes first, so that the detector's trigger is already off when the race refreshes its
    // targets below.
    SetAlive(false);
    if (_enemyFollowerEngine) _enemyFollowerEngine->StopFollow();
    ActivateSystem();
    Announce();
    Race()._soundManager->KillConfirmed();
    Race().ForceUpdateAllTargetsDetection();
    if (_enemyDeathSoundAs) _enemyDeathSoundAs->Play();
    if (_triggerCamWhenDie) _triggerCamWhenDie->SetupCam();
}

void EnemyHealth::ActivateSystem() {
    Crosshair& crosshair = *Race()._crosshair;
    if (_enemyFollowerEngine) {
        // Hides the crosshair itself, which is why only the other branch does so. If both
        // references are set, the pursuer takes precedence.
        _enemyFollowerEngine->CrashMe();
        crosshair.ShowCrossairKill();
    } else if (_objectHideOnTrigger) {
        _objectHideOnTrigger->HideObject();
        crosshair.ShowCrosshair(false);
        crosshair.ShowCrossairKill();
    }
}

void EnemyHealth::Announce() {
    if (_mainObjectiveElimination) {
        // A target killed again after a respawn repeats its message but does not count twice.
        if (!std::exchange(_objectiveDone, true)) Race()._scoreAndReward->RecordMainObjective();
        if (_enemyType == EnemyType::MainObjective) Race()._uiManager->TopMessaging(Tr("targetEliminated"));
    } else if (_enemyType == EnemyType::Trap) {
        Race()._uiManager->TopMessaging(Tr("trapDisarmed"));
    }
}

void EnemyHealth::PlayImpact() const {
    Object& place = GetImpactLocation();
    // It rides along, or a hit on a vehicle at speed would be left behind before it is seen.
    Pools::Take(_impactPool, place.Position(), place.Rotation()).SetParent(place);
}

Object& EnemyHealth::GetImpactLocation() const {
    // The result is dereferenced, so the list must not be empty.
    return *Random().Pick(_impactPoints);
}

void EnemySimpleStatic::Start() {
    Race().Record_EnemySimpleStatic(*this);
}

void EnemySimpleStatic::StartFollow() {
    _crosshair = Race()._crosshair;
    _crosshair->ShowCrosshair(true, _crosshairHolder);
}

void EnemySimpleStatic::OnBikeExit() {
    _crosshair->ShowCrosshair(false);
}

void EnemySimpleStatic::ResetGame() {
    _enemyHealth->ResetGame();
    // A reset can come before the bike has ever entered, when this is still unset.
    if (_crosshair) _crosshair->ShowCrosshair(false);
}

}  // namespace KQ
