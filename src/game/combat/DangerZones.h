#pragma once

#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

/// Stretches under fire from someone out of the player's reach.
namespace KQ {

class Motorcycle_Controller;
class TurretZorv;

/// Entering it starts a rocket alert, and hands the bike to its launcher until the alert ends. What opens the
/// launcher's fire is up to the scene.
class DangerZoneRPG : public BikeZone<Resettable> {
public:
    engine::Ref<TurretZorv> _turretZorv;
    float _alertTime = 20;  ///< seconds

    void StartAlert();
    void StopAlert();
    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override { StartAlert(); }
    int TurretId() const;
};

/// Entering it draws a shot that nothing dodges: the only defence is to stay out.
class DangerZoneSniper : public BikeZone<> {
public:
    float _killTime = 3;  ///< seconds from the alert to the shot
    bool _directKill = false;
    engine::Ref<engine::Object> _zone;  ///< what shows where it is

    void StartKill();
    void ResetGame() { _triggered = false; }

private:
    void OnBikeEnter(engine::Collider&) override;

    bool _triggered = false;
};

/// The sniper's view of the rider, which closes in until the shot. A mission has one.
class SniperCrosshair : public engine::Component {
public:
    void StartFollowPlayer(float followTime, bool directKill);
    /// Hides it and calls the shot off.
    void ResetGame();

private:
    void Start() override;
    void LateUpdate() override;
    void ShotImminent();
    void Shot();

    engine::Ref<Motorcycle_Controller> _bike;
    bool _directKill = false;
};

}  // namespace KQ
