#include "game/combat/Sentry.h"

#include "game/bike/BikeHitManager.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/combat/TurretZorv.h"
#include "game/run/SingletonRace.h"

namespace KQ {

void Sentry::Start() {
    Race().Record_EnemySimpleStatic(*this);
}

void Sentry::OnBikeEnter(engine::Collider&) {
    _turret->ResetGame();
    _turret->OpenFireAuthorized();
}

void Sentry::OnBikeExit() {
    // Once passed, it is out of the picture: handing it the bike again leaves it inactive, so that it does not fire
    // from where the player cannot see it.
    _turret->ForceStop();
    Motorcycle_Controller& bike = *Race()._motorcycle_Controller;
    _turret->AssignTarget(bike.GetBikeTransform(), *Race()._bikeHitManager, bike);
}

void Sentry::OnDisable() {
    if (_turret && _turret->IsActiveAndEnabled()) _turret->TurretCrashed();
}

void Sentry::ResetGame() {
    _turret->ResetGame();
}

void OpenFireTrigger::OnBikeEnter(engine::Collider&) {
    _turret->OpenFireAuthorized();
}

}  // namespace KQ
