#pragma once

#include "engine/anim/Tween.h"
#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace KQ {

/// A platform or a trap that the bike sets going: to its end once, or to and fro for ever.
class MovingTrap : public BikeZone<Resettable> {
public:
    engine::Ref<engine::Object> _plateform;
    engine::Ref<engine::Object> _startPosition, _endPosition;
    float _travelTime = 1;  ///< seconds
    engine::Ease _ease = engine::Ease::Flash;
    bool _loopMove = false;
    engine::LoopType _loopType = engine::LoopType::Yoyo;

    // Each may be unset.
    engine::Ref<engine::AudioSource> _loop;
    engine::Ref<engine::Object> _shownWhileMoving;
    engine::Ref<engine::ParticleSystem> _endFx;

    void StartMoving();
    void ElevatorEnds();
    void StopSystem() { ResetGame(); }
    void ResetGame() override;
    bool IsTriggered() const { return _triggered; }

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;

    bool _triggered = false;
};

/// Stops a trap that the bike has left behind.
class MovingTrap_StopSystem : public BikeZone<> {
public:
    engine::Ref<MovingTrap> _movingTrap;

private:
    void OnBikeEnter(engine::Collider&) override { _movingTrap->ResetGame(); }
};

}  // namespace KQ
