/*
 * Holds the running race time and one saved copy of it, which checkpoints write and respawns can
 * return to.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace KQ {

class UiManager;

/// The race chronometer. Times are seconds.
class TimerRace : public engine::Component {
public:
    engine::Ref<UiManager> _uiManager;

    void StartTimer(bool start) { _timerActive = start; }
    // Clears the copy too, so that ResetToCheckpointTime cannot bring back a time from the
    // previous run.
    void ResetTimer() { t = tCheckPoint = 0; }
    void RecordCheckpointTime() { tCheckPoint = t; }
    void ResetToCheckpointTime() { t = tCheckPoint; }
    float GetFinalTime() const { return t; }

    /// Such as "1:05:500".
    static std::string GetTimeConverted(float timee);

private:
    void Update() override;

    float t = 0;
    float tCheckPoint = 0;
    bool _timerActive = false;
};

}  // namespace KQ
