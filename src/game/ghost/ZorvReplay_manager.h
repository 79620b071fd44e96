#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ghost/GhostFile.h"

namespace KQ {

/// Records the run, keeps the best one, and has a ghost ride that beside the player.
class ZorvReplay_manager : public engine::Component {
public:
    engine::Ref<engine::Object> _ghost;
    float _timeStep = 0.3f;  ///< seconds between two samples

    void SetupPlayerBike(engine::Object& playerBike) { _bike = playerBike; }

    void StartRecording();
    /// Also stops the ghost.
    void StopRecording();
    /// Stores the run if it is the mission's first or fastest.
    void SaveRecording(float playerRaceTime);

    /// Ends what is left of an earlier attempt. Without a ghost file, that is all.
    void StartReplay();
    void StopReplay();
    /// Of the ghost that was last started.
    size_t GhostSamples() const { return ghostReplayList.size(); }

private:
    void Start() override;
    void RecordFrame();
    void MoveGhost();
    void DoLerp(const GhostShot& to);
    std::string GhostPath() const;
    std::string GhostFileName() const;

    engine::Ref<engine::Object> _bike;
    std::string _raceId;
    std::vector<GhostShot> framesList;
    std::vector<GhostShot> ghostReplayList;
    size_t replayIndex = 0;  ///< of the sample that the ghost is moving to
};

}  // namespace KQ
