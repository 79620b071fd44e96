/*
 * Reacts once per run to the bike, or an enemy, reaching the end. FinalLine turns an arrival into
 * camera, victory and fireworks, the columns shrink, and ChaseRaceFinalLine settles who came
 * first. Their flags stay set until ResetGame, so repeated trigger entries do nothing.
 */
#include "game/run/FinishLines.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"
#include "game/run/UiManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

void FinalLine::OnBikeEnter(Collider&) {
    // The flag is set after this test, so a crashed bike does not use up the finish.
    if (_arrived || _uiManager->IsBikeCrashed()) return;
    _arrived = true;
    FinalLineCrossed();
}

void FinalLine::FinalLineCrossed() {
    _raceCameraDirector->ActivateFinalLineCam();
    _uiManager->RaceVictory();
    Invoke("Fireworks", &FinalLine::Fireworks, 1.5f);
}

void FinalLine::Fireworks() {
    for (const Ref<ParticleSystem>& firework : _fireworks) firework->Play();
    _fireworksAs->Play();
}

void FinalLineColoneFx::Start() {
    Race().Record_FinalLineColoneFx(*this);
}

void FinalLineColoneFx::OnBikeEnter(Collider&) {
    if (!std::exchange(_triggered, true)) tween::Scale(Owner(), Vec3(0.01f), 1).SetEase(Ease::InBack);
}

void FinalLineColoneFx::ResetGame() {
    _triggered = false;
    // A shrink still running would overwrite the scale set next.
    tween::Kill(Owner());
    Owner().SetLocalScale(Vec3(1));
}

void ChaseRaceFinalLine::Start() {
    Race().Record_ChaseRaceFinalLine(*this);
}

void ChaseRaceFinalLine::OnTriggerEnter(Collider& other) {
    if (_isTriggered) return;
    if (other.HasTag(tags::Bike)) PlayerVictory();
    // An enemy that comes first sets the flag silently, so the player then gets no victory
    // message.
    if (other.HasTag(tags::Enemy)) EnemyVictory();
}

void ChaseRaceFinalLine::PlayerVictory() {
    _isTriggered = true;
    Race()._uiManager->TopMessaging(Tr("ChaseRaceVictory"));
    Race()._soundManager->ExtremJumpSuccess();
}

}  // namespace KQ
