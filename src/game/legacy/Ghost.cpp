/*
 * Records the pose of its object at a fixed interval and replays it by gliding a spawned ghost
 * from sample to sample. Samples gather in framesList, while playback and saving use
 * lastReplayList, so a new recording reaches them after StopRecordingGhost has copied it over.
 */
#include "game/legacy/Ghost.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "platform/Services.h"
#include "platform/storage/Files.h"

using namespace engine;

namespace {

constexpr float Interval = 1;  // seconds
constexpr std::string_view NoNamespace;

std::string GhostPath() {
    return platform::GetServices().dataFolder.File("Ghost");
}

}  // namespace

void Ghost::FixedUpdate() {
    // Reading the flag also clears it, so one request starts one recording.
    if (std::exchange(startRecording, false)) {
        Log::Info("Recording Started");
        StartRecording();
    }
    recordTime += Time::Delta() * 1000;
}

void Ghost::StartRecording() {
    framesList.clear();
    replayIndex = 0;
    recordTime = static_cast<float>(Time::Now() * 1000);
    // Without this a second recording would add another repeating call and double the samples.
    CancelInvoke(&Ghost::RecordFrame);
    InvokeRepeating("RecordFrame", &Ghost::RecordFrame, 0, Interval);
}

void Ghost::RecordFrame() {
    framesList.push_back({recordTime, Owner().Position(), Owner().Rotation()});
}

void Ghost::playGhostRecording() {
    CreateGhost();
    replayIndex = 0;
    CancelInvoke(&Ghost::MoveGhost);
    InvokeRepeating("MoveGhost", &Ghost::MoveGhost, 0, Interval);
}

void Ghost::CreateGhost() {
    // A ghost already in the scene is kept, so replaying again does not pile up copies.
    if (FindWithTag("Ghost")) return;
    theGhost = Instantiate("GhostPrefab").SetTag("Ghost");
    theGhost->Get<MeshRenderer>()->SetMaterial(0, Resources<Material>::Load("Ghost_Shader"));
}

void Ghost::MoveGhost() {
    // The index advances before it is used, so the first glide heads for sample 1. Three samples
    // give two glides, and later calls return here.
    if (++replayIndex >= lastReplayList.size() || !theGhost) return;
    // A linear glide that lasts one Interval ends as the next begins, which keeps the ghost from
    // pausing at the samples.
    tween::Move(*theGhost, lastReplayList[replayIndex].posMark, Interval).SetEase(Ease::Linear);
    tween::Rotate(*theGhost, lastReplayList[replayIndex].rotMark, Interval).SetEase(Ease::Linear);
}

void Ghost::SaveGhostToFile() const {
    platform::WriteFileAtomically(GhostPath(), KQ::EncodeGhost(lastReplayList, NoNamespace));
    Log::Info("File Location: {}", GhostPath());
}

void Ghost::loadFromFile() {
    if (!platform::ReadFile(GhostPath())) return Log::Info("No Ghost Found");
    lastReplayList = KQ::LoadGhost(GhostPath(), NoNamespace);
}
