/*
 * Deals damage to the bike in repeated ticks from entry until exit, disabling or the loss of its
 * hit manager.
 */
#include "game/combat/DamageMaker.h"

#include "game/bike/BikeHitManager.h"
#include "game/run/SingletonRace.h"

namespace KQ {

void DamageMaker::OnBikeEnter(engine::Collider&) {
    _bhm = Race()._bikeHitManager;
    StartDamages();
}

void DamageMaker::StartDamages() {
    // Clears a running series first, so that a second start does not double the ticks.
    StopDamages();
    InvokeRepeating("DoDamage", &DamageMaker::DoDamage, 0, _frequency);
}

void DamageMaker::DoDamage() {
    if (!_bhm) return StopDamages();
    // By default 0.5 * 3 = 1.5 a tick; scaling by the interval keeps the damage per second the
    // same at other frequencies.
    _bhm->TakeDamage(_frequency * _damagePerSeconde);
}

}  // namespace KQ
