#pragma once

#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class PathTween;
}

namespace KQ {

/// Something deadly that chases the bike along a path.
class DangerousWave : public BikeZone<Resettable> {
public:
    enum class DangerWaveText {
        none,
        dangerWave_fireball,
        dangerWave_waterWave,
        dangerWave_shockwave,
        dangerWave_icyWave,
        dangerWave_lavaWave
    };

    engine::Ref<engine::PathTween> _wavePath;
    DangerWaveText _dangerWaveText = DangerWaveText::none;

    /// Sets off `timePosition` seconds along its path, unless it is running already.
    void StartWave(float timePosition);
    void StopWave();
    void ResetGame() override { StopWave(); }

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;

    bool _active = false;
};

class DangerousWaveTrigger : public BikeZone<> {
public:
    enum class DangerousWaveTo { Start, Stop };

    DangerousWaveTo _dangerousWaveTo = DangerousWaveTo::Start;
    engine::Ref<DangerousWave> _dangerousWave;

private:
    void OnBikeEnter(engine::Collider&) override;
};

}  // namespace KQ
