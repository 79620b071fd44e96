/*
 * Keeps the wave inactive until it is started, then plays it along its path; touching it deals
 * lethal damage and turns the camera on it. _active makes a second start do nothing until
 * StopWave, which a reset or a Stop trigger calls, has cleared it.
 */
#include "game/hazards/DangerousWave.h"

#include "engine/anim/PathTween.h"
#include "game/bike/BikeHitManager.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

namespace {

/// In the order of DangerWaveText.
constexpr std::array TextKeys{"none",
                              "dangerWave_fireball",
                              "dangerWave_waterWave",
                              "dangerWave_shockwave",
                              "dangerWave_icyWave",
                              "dangerWave_lavaWave"};

}  // namespace

void DangerousWave::Start() {
    Race().Record_DangerousWave(*this);
    Owner().SetActive(false);
}

void DangerousWave::StartWave(float timePosition) {
    if (_active) return;
    _active = true;
    // The path is set before the object is shown, so that the wave appears at its starting point.
    _wavePath->JumpTo(timePosition);
    _wavePath->Play();
    Owner().SetActive(true);
    if (_dangerWaveText == DangerWaveText::none) return;
    // The enum's value is the index; at() throws for one beyond the keys.
    Race()._uiManager->TopMessaging(Tr(TextKeys.at(static_cast<size_t>(_dangerWaveText))));
}

void DangerousWave::StopWave() {
    _active = false;
    Owner().SetActive(false);  // first, or it would sweep the track on its way back
    _wavePath->JumpTo(0);
    _wavePath->Pause();
}

void DangerousWave::OnBikeEnter(Collider&) {
    Race()._bikeHitManager->TakeDamage(BikeHitManager::Lethal);
    Race()._raceCameraDirector->ZoomOnThis(Owner());
}

void DangerousWaveTrigger::OnBikeEnter(Collider&) {
    if (_dangerousWaveTo == DangerousWaveTo::Stop) return _dangerousWave->StopWave();
    _dangerousWave->StartWave(0);
}

}  // namespace KQ
