// Crashes, and the rider's target.
#include "engine/physics/Rigidbody.h"
#include "game/bike/CharacterIk.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/bike/RiderCharacter.h"
#include "game/bike/VoiceRider.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/combat/PlayerWeapon.h"
#include "game/core/GameSession.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

// Only the first crash counts: later calls return at once, until crashed is cleared. The ragdoll
// takes over the bike's velocity, so the rider flies on at the speed of the impact.
void Motorcycle_Controller::CrashBike(const std::string& messageCrash) {
    if (crashed) return;
    GameSession::Instance().BikeCrashed(true);
    _uiManager->ShowCrashScreen(true, messageCrash);
    _characterIk->SetEnabled(false);
    _riderCharacter->EnableRagdoll(body->Velocity());
    _raceCameraDirector->CrashPlayer(*_riderCharacter->_cameraDieAttacher);
    crashed = true;
    // From here Update checks no flips and leaves the engine sound and throttle effects alone.
    isControllable = false;
    _scoreAndReward->RecordCrash();
    _motorBikeEngineSfx->PlayCrash();
    // A crash also ends any contact with a target, which hides the fire button and starts the
    // reload.
    ActionObjectExitContact_fire();
}

// Swaps the whole parts for the broken ones, which fly off at the bike's velocity, so each part to
// show needs a Rigidbody. The swap happens even if the bike had crashed already, as only CrashBike
// has the guard.
void Motorcycle_Controller::Die() {
    for (const Ref<Object>& part : _explodedToHide) part->SetActive(false);
    for (const Ref<Object>& part : _explodedToShow)
        part->SetActive(true).Get<Rigidbody>()->SetVelocity(body->Velocity());
    CrashBike("");
}

void Motorcycle_Controller::CrashBikeAttraction() {
    AttractionDrag(Vec3(0));
    AddDrag(50);
    CrashBike("");
}

void Motorcycle_Controller::ActionObjectEnterInContact_fire(Object& target, Ref<EnemyHealth> enemyHealth) {
    _characterIk->ActionObjectEnterInContact_fire(target, enemyHealth);
    // Without this, the hiding that the last target left pending would take the button away within
    // a second of meeting a new one.
    _uiManager->CancelInvoke(&UiManager::HideFireButttonDelayed);
    _uiManager->ShowFireButtton(true);
}

void Motorcycle_Controller::ActionObjectExitContact_fire() {
    _characterIk->ActionObjectExitContact_fire();
    _uiManager->Invoke("HideFireButttonDelayed", &UiManager::HideFireButttonDelayed, 1);
    if (const auto weapon = Race()._playerWeapon) weapon->StartReloadWeaponAuto();
}

void Motorcycle_Controller::HurtSfx() {
    _motorBikeEngineSfx->PlayHurt();
}

// The voice is known to the race only once VoiceRider::Start has run.
void Motorcycle_Controller::PlayExcitementVoice() {
    Race()._voiceRider->Playexcitement();
}

}  // namespace KQ
