#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ghost/GhostFile.h"

namespace KQ {

/// The second ghost: records every physics step of the bike. Its file has the name of the present ghost's file but
/// other classes in it, so the two cannot serve the same mission.
class RaceReplayManager : public engine::Component {
public:
    engine::Ref<engine::Object> ghostBike;

    void SetupPlayerBike(engine::Object& playerBike) { _playerBike = playerBike; }
    void StartRecordingRace();
    /// Keeps the recording if the run is the mission's first or fastest.
    void StopRecordingRace(float playerRaceTime);
    void StartReplaying();

private:
    void Start() override;
    void FixedUpdate() override;
    void PlayStep();

    engine::Ref<engine::Object> _playerBike;
    std::string _raceId;
    std::vector<GhostShot> _recording;
    std::vector<GhostShot> _playback;
    size_t _played = 0;
    bool _isRecording = false;
};

}  // namespace KQ
