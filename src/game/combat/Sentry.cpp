#include "game/combat/Sentry.h"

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
    _turret->CeaseFire();
}

void Sentry::OnDisable() {
    if (_turret && _turret->IsActiveAndEnabled()) _turret->TurretCrashed();
}

void Sentry::ResetGame() {
    _turret->ResetGame();
}

}  // namespace KQ
