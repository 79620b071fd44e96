/*
 * Passes the on-screen buttons on to the bike, the weapon and the objective in focus. SetupBike,
 * SetupFireButton and ShowButtonAction supply these targets, and input that arrives while a target
 * is unset is dropped.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Motion.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/combat/PlayerWeapon.h"
#include "game/run/MainObjectiveObject.h"
#include "game/run/UiManager.h"

namespace KQ {

using namespace engine;

void UiManager::SetupBike(Motorcycle_Controller& m) {
    // A later call replaces the bike, and the hold buttons act on the new one from then on.
    _motorcycle_Controller = m;
}

// A held button is also released when the scene ends, and by then the bike may be gone.

void UiManager::Accelereting(bool isAccel) {
    if (_motorcycle_Controller) _motorcycle_Controller->Accelereting(isAccel);
}

void UiManager::Braking(bool isBrake) {
    if (_motorcycle_Controller) _motorcycle_Controller->Braking(isBrake);
}

void UiManager::Left(bool isLeft) {
    if (_motorcycle_Controller) _motorcycle_Controller->Left(isLeft);
}

void UiManager::Right(bool isRight) {
    if (_motorcycle_Controller) _motorcycle_Controller->Right(isRight);
}

void UiManager::Boost(bool boost) {
    if (_motorcycle_Controller) _motorcycle_Controller->Boost(boost);
}

void UiManager::SetupFireButton(PlayerWeapon& playerWeapon) {
    _playerWeapon = playerWeapon;
}

void UiManager::HoldFire(bool isHeld) {
    if (_playerWeapon) isHeld ? _playerWeapon->PressFire() : _playerWeapon->ReleaseFire();
}

void UiManager::ShowFireButtton(bool show) {
    _fireButton->Owner().SetActive(show);
}

void UiManager::ShowButtonAction(bool show, Ref<MainObjectiveObject> mainObjectiveObjectFocused) {
    // Passing nullptr clears the focus, after which the action button's press and release do
    // nothing. A hold must therefore be released before the focus is cleared, as ResetForNewRun
    // does.
    _mainObjectiveObjectFocused = mainObjectiveObjectFocused;
    _buttonAction->SetActive(show);
    if (show) tween::Pop(*_buttonAction, 1.3f, 0.6f);
}

void UiManager::OnDownActionButton() {
    if (_mainObjectiveObjectFocused) _mainObjectiveObjectFocused->ActionButtonDown();
}

void UiManager::OnUpActionButton() {
    // Also called without a finger leaving the button, when ResetForNewRun ends a hold.
    if (_mainObjectiveObjectFocused) _mainObjectiveObjectFocused->ActionButtonUp();
}

}  // namespace KQ
