#pragma once

#include "game/core/Singleton.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class AudioSource;
}

namespace KQ {

class BaseAlarm;
class DangerousWave;
class TimerRace;

/// Keeps the last checkpoint passed, with what the player had there. Each mission scene brings its own.
class CheckpointManager : public Singleton<CheckpointManager> {
public:
    static constexpr int None = -1;  ///< no snapshot: a full tank, the backpack's ammunition

    engine::Ref<TimerRace> _timerRace;

    /// Makes `t` the respawn point, and takes the snapshot.
    void SetupLastCheckpointPosition(engine::Object& t);
    engine::Ref<engine::Object> GetLastCheckpointPosition() const { return _lastCheckpoint; }
    void SetFirstSpawnCheckpoint(engine::Vec3 v) { _firtsSpawnCheckpoint = v; }
    /// Whether no post has been passed since the start or the last full restart.
    bool IsCheckpointIsFirstSpaw() const;

    float GetLastBikeFuelAmount();
    int GetLastCharacterBulletAmount();
    void ResetGame();

private:
    engine::Ref<engine::Object> _lastCheckpoint;
    engine::Vec3 _firtsSpawnCheckpoint{0};
    float _lastBikeFuelAmount = None;
    int _lastCharacterBulletAmount = None;
};

/// A post beside the track: red until the bike has passed it, then green.
class CheckpointBorne : public BikeZone<Resettable> {
public:
    engine::Ref<engine::Object> _greenLight, _redLight;
    engine::Ref<engine::AudioSource> _as;
    engine::Ref<engine::Object> _checkpointPosition;  ///< the respawn point

    // What passing it sets off; each may be unset.
    engine::Ref<DangerousWave> _dangerousWave;
    float _dangerousWavePosition = 0;  ///< seconds along the wave's path
    engine::Ref<BaseAlarm> _baseAlarm;

    void ResetGame() override { SetPassed(false); }

private:
    void OnBikeEnter(engine::Collider&) override;
    void SetPassed(bool passed);

    bool _passed = false;
};

}  // namespace KQ
