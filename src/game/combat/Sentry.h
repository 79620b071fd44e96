#pragma once

#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace KQ {

class TurretZorv;

/// The stretch that a standing turret watches: it fires while the bike is inside. Hiding this kills it.
class Sentry : public BikeZone<Resettable> {
public:
    engine::Ref<TurretZorv> _turret;

    void ResetGame() override;

private:
    void Start() override;
    void OnDisable() override;
    void OnBikeEnter(engine::Collider&) override;
    void OnBikeExit() override;
};

/// Opens a turret's fire when the bike comes in, and leaves the stopping to others.
class OpenFireTrigger : public BikeZone<> {
public:
    engine::Ref<TurretZorv> _turret;

private:
    void OnBikeEnter(engine::Collider&) override;
};

}  // namespace KQ
