/*
 * Samples the bike every _timeStep seconds into framesList, stores that list when the run beats
 * the best time, and drives the ghost from a decoded list in ghostReplayList. StartReplay calls
 * StopRecording, so it has to come before StartRecording in an attempt; framesList outlasts
 * StopRecording, so a run can be saved after it.
 */
#include "game/ghost/ZorvReplay_manager.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Log.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "platform/Services.h"

namespace KQ {
using namespace engine;

void ZorvReplay_manager::Start() {
    _raceId = GameSession::Instance().GetActualMissionId();
}

std::string ZorvReplay_manager::GhostPath() const {
    return platform::GetServices().dataFolder.File(GhostFileName());
}

std::string ZorvReplay_manager::GhostFileName() const {
    return "ReplayRaceRecord_" + _raceId;
}

void ZorvReplay_manager::StartRecording() {
    framesList.clear();
    InvokeRepeating("RecordFrame", &ZorvReplay_manager::RecordFrame, 0, _timeStep);
}

void ZorvReplay_manager::RecordFrame() {
    framesList.push_back({_timeStep, _bike->Position(), _bike->Rotation()});
}

void ZorvReplay_manager::StopRecording() {
    CancelInvoke(&ZorvReplay_manager::RecordFrame);
    StopReplay();
}

void ZorvReplay_manager::SaveRecording(float playerRaceTime) {
    const float best = GameDatas::Instance().GetBestRaceReplay(_raceId)._bestTime;
    // A best time of 0 counts as none stored. A tie keeps the old ghost: against 42.0, a run of
    // 42.0 is dropped and one of 41.9 is saved.
    if (best > 0 && playerRaceTime >= best) return;
    GameDatas::Instance().RecordBestRaceReplay(_raceId, playerRaceTime, 0);
    platform::GetServices().saveStore.WriteFile(GhostFileName(), EncodeGhost(framesList));
    Log::Info("File Location: {}", GhostPath());
}

void ZorvReplay_manager::StartReplay() {
    StopRecording();
    tween::Kill(*_ghost);
    // Bytes not yet written take precedence over the file on disk.
    const std::string* unwritten = platform::GetServices().saveStore.Unwritten(GhostFileName());
    const bool onDisk = platform::GetServices().dataFolder.Unusable().empty();  // else it has said why, once
    ghostReplayList = unwritten ? DecodeGhost(*unwritten) : onDisk ? LoadGhost(GhostPath()) : std::vector<GhostShot>();
    _ghost->SetActive(!ghostReplayList.empty());
    if (ghostReplayList.empty()) return;
    _ghost->SetWorldPose({ghostReplayList[0].posMark, ghostReplayList[0].rotMark});
    InvokeRepeating("MoveGhost", &ZorvReplay_manager::MoveGhost, 0, _timeStep);
}

void ZorvReplay_manager::StopReplay() {
    CancelInvoke(&ZorvReplay_manager::MoveGhost);
    replayIndex = 0;
}

void ZorvReplay_manager::MoveGhost() {
    // Sample 0 is already the ghost's pose, so 3 samples give moves to 1 and 2, and the third call
    // stops the replay.
    ++replayIndex < ghostReplayList.size() ? DoLerp(ghostReplayList[replayIndex]) : StopReplay();
}

void ZorvReplay_manager::DoLerp(const GhostShot& to) {
    // Each move lasts one step, so it ends as the next is due.
    tween::Move(*_ghost, to.posMark, _timeStep).SetEase(Ease::Linear).InPhysicsStep();
    tween::Rotate(*_ghost, to.rotMark, _timeStep).SetEase(Ease::Linear).InPhysicsStep();
}

}  // namespace KQ
