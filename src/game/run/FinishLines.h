#pragma once

#include <vector>

#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace KQ {

class RaceCameraDirector;
class UiManager;

/// The end of the mission.
class FinalLine : public BikeZone<Resettable> {
public:
    engine::Ref<RaceCameraDirector> _raceCameraDirector;
    engine::Ref<UiManager> _uiManager;
    std::vector<engine::Ref<engine::ParticleSystem>> _fireworks;
    engine::Ref<engine::AudioSource> _fireworksAs;

    void FinalLineCrossed();
    void Fireworks();
    void ResetGame() override { _arrived = false; }

private:
    void OnBikeEnter(engine::Collider&) override;

    bool _arrived = false;
};

/// A column of the finish gate, which shrinks away as the bike passes.
class FinalLineColoneFx : public BikeZone<Resettable> {
public:
    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;

    bool _triggered = false;
};

/// Decides a race against an enemy. The mission goes on either way.
class ChaseRaceFinalLine : public Resettable {
public:
    void PlayerVictory();
    void EnemyVictory() { _isTriggered = true; }
    void ResetGame() override { _isTriggered = false; }

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool _isTriggered = false;
};

}  // namespace KQ
