#pragma once

#include "game/run/BikeZone.h"

namespace KQ {

class BikeHitManager;

/// Hurts the bike for as long as it stays inside.
class DamageMaker : public BikeZone<> {
public:
    float _damagePerSeconde = 3;
    float _frequency = 0.5f;  ///< seconds between two ticks; the first comes on entry

    void StartDamages();
    void StopDamages() { CancelInvoke(); }

private:
    void OnBikeEnter(engine::Collider&) override;
    void OnBikeExit() override { StopDamages(); }
    void OnDisable() override { StopDamages(); }
    void DoDamage();

    engine::Ref<BikeHitManager> _bhm;
};

}  // namespace KQ
