#pragma once

#include "engine/anim/Ease.h"
#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class Rigidbody;
}

namespace KQ {

/// A platform that carries the bike to its other end once, a moment after the bike has come aboard.
class Elevator : public BikeZone<Resettable> {
public:
    engine::Ref<engine::Object> _plateform;
    engine::Ref<engine::Rigidbody> _plateformRb;
    engine::Ref<engine::Object> _startPosition, _endPosition;
    float _delayBeforeStart = 0;  ///< seconds
    float _travelTime = 1;
    engine::Ease _ease = engine::Ease::Flash;

    // Each may be unset.
    engine::Ref<engine::Object> _triggerReset;  ///< shown once it has set off
    engine::Ref<engine::Object> _safetyBars;    ///< shown from boarding to arrival
    engine::Ref<engine::AudioSource> _start, _end, _loop;

    void StartElevator();
    void ElevatorEnds();
    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;

    bool _triggered = false;
};

/// Calls a lift back for a bike that has missed it.
class ElevatorTriggerReset : public BikeZone<> {
public:
    engine::Ref<Elevator> _elevator;

private:
    void OnBikeEnter(engine::Collider&) override { _elevator->ResetGame(); }
};

}  // namespace KQ
