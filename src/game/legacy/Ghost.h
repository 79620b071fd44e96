#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/ghost/GhostFile.h"

/// The first ghost: samples its own object once a second, and has a "GhostPrefab" glide along the samples.
class Ghost : public engine::Component {
public:
    /// From the next physics step on.
    void StartRecordingGhost() { startRecording = true; }
    void StopRecordingGhost() { lastReplayList = framesList; }
    void playGhostRecording();

    void SaveGhostToFile() const;
    void loadFromFile();

private:
    void FixedUpdate() override;
    void StartRecording();
    void RecordFrame();
    void CreateGhost();
    void MoveGhost();

    std::vector<KQ::GhostShot> framesList;
    std::vector<KQ::GhostShot> lastReplayList;
    engine::Ref<engine::Object> theGhost;
    size_t replayIndex = 0;
    float recordTime = 0;  ///< milliseconds
    bool startRecording = false;
};
