/*
 * Records the player's bike once per physics step and plays the mission's best run back on
 * ghostBike at the same rate. StopRecordingRace writes a temporary file first and turns it into
 * the mission's record when the time is good enough. SetupPlayerBike has to come before recording,
 * and Start before saving or replaying, since _raceId names the file.
 */
#include "game/legacy/RaceReplayManager.h"

#include <filesystem>

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "platform/Services.h"
#include "platform/storage/Files.h"

namespace KQ {
using namespace engine;

namespace {

constexpr std::string_view ReplayNamespace = "Replay.";

std::string DataFile(const std::string& name) {
    return platform::GetServices().dataFolder.File(name);
}

// Here timeMark holds the length of a step, not a moment, so the sum is the running time: 100
// shots of 0.02 s make 2 s.
float Duration(const std::vector<GhostShot>& shots) {
    float seconds = 0;
    for (const GhostShot& shot : shots) seconds += shot.timeMark;
    return seconds;
}

}  // namespace

void RaceReplayManager::Start() {
    _raceId = GameSession::Instance().GetActualMissionId();
}

void RaceReplayManager::StartRecordingRace() {
    Log::Info("StartRecordingRace");
    _recording.clear();
    _isRecording = true;
}

void RaceReplayManager::StopRecordingRace(float playerRaceTime) {
    _isRecording = false;
    // The temporary name leaves the standing record untouched when this run turns out slower.
    platform::WriteFileAtomically(DataFile("recordTmpStorage"), EncodeGhost(_recording, ReplayNamespace));
    const float best = GameDatas::Instance().GetBestRaceReplay(_raceId)._bestTime;
    Log::Info("StopRecordingRace _bestTim = {}", best);
    Log::Info("StopRecordingRace playerRaceTime = {}", playerRaceTime);
    // A best time of 0 means that none is stored, so a first run is kept. Against a best of 40, a
    // run of 42 is not.
    if (playerRaceTime < best || best == 0) {
        // The rename replaces an earlier record and throws if it fails, so the new time is not
        // stored without its shots.
        std::filesystem::rename(DataFile("recordTmpStorage"), DataFile("ReplayRaceRecord_" + _raceId));
        GameDatas::Instance().RecordBestRaceReplay(_raceId, playerRaceTime, 0);
    }
    Log::Info("Recording Length: {}", Duration(_recording));
}

void RaceReplayManager::StartReplaying() {
    Log::Info("StartReplaying");
    ghostBike->SetActive(true);
    _playback = LoadGhost(DataFile("ReplayRaceRecord_" + _raceId), ReplayNamespace);
    _played = 0;
    if (_playback.empty()) return;
    Log::Info("Recording Length 2: {}", Duration(_playback));
    Log::Info("StartReplaying cloned:{}", bool(_playerBike));
}

void RaceReplayManager::FixedUpdate() {
    if (_isRecording) _recording.push_back({Time::Delta(), _playerBike->Position(), _playerBike->Rotation()});
    if (_played < _playback.size()) PlayStep();
}

void RaceReplayManager::PlayStep() {
    // One shot is used per step whatever its timeMark says, so the pace is right as long as the
    // physics step is the one recorded with.
    ghostBike->SetWorldPose({_playback[_played].posMark, _playback[_played].rotMark});
    // Once _played reaches the size, FixedUpdate stops calling this.
    if (++_played < _playback.size()) return;
    ghostBike->SetActive(false);
    Log::Info("Playback end");
}

}  // namespace KQ
