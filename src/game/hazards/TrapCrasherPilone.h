#pragma once

#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace KQ {

/// A pillar that rises and slams down for ever once started. The colliders it carries are what crushes.
class TrapCrasherPilone : public BikeZone<Resettable> {
public:
    engine::Ref<engine::Object> _pilone;
    engine::Ref<engine::Object> _upPosition, _downPosition;
    engine::Ref<engine::AudioSource> _upAs, _downAs, _touchGround;
    engine::Ref<engine::ParticleSystem> _touchGroundFx;  ///< may be unset
    // Seconds
    float _startDelay = 0;
    float _upTime = 1, _stayUpTime = 1;
    float _downTime = 1, _stayDownTime = 1;

    void StartTrap();
    void StopTrap();
    void ResetGame() override { StopTrap(); }
    bool IsActive() const { return _isActive; }

    void PlayUpAs() { Play(_upAs); }
    void PlayDownAs() { Play(_downAs); }
    void PlayTouchGroundAs();

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override { StartTrap(); }

    void Seq_up();
    void Seq_waitUp();
    void Seq_down();
    void Seq_waitDown();

    bool _isActive = false;
};

/// Starts several pillars at once, so that their delays make a pattern.
class TrapCrasherPiloneSequence : public BikeZone<> {
public:
    std::vector<engine::Ref<TrapCrasherPilone>> _traps;

    void StartSequence();

private:
    void OnBikeEnter(engine::Collider&) override { StartSequence(); }
};

}  // namespace KQ
