/*
 * Swaps the main virtual camera for a travelling one, and back again after a timer or on a reset,
 * whichever comes first.
 */
#include "game/decor/CinematicBreakAction.h"

#include "engine/anim/Tween.h"
#include "engine/camera/VirtualCamera.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void CinematicBreakAction::Start() {
    Race().Record_CinematicBreakAction(*this);
}

void CinematicBreakAction::StartCinematic() {
    _virtualCamera_main->Owner().SetActive(false);
    Object& camera = _virtualCamera_cinematic->Owner().SetActive(true);
    tween::Move(camera, _endPosition->Position(), _travelTime).SetEase(_ease);
    // Runs apart from the travel: at 2 s each they end together, while a shorter time cuts the
    // move off.
    Invoke("StopCinematic", &CinematicBreakAction::StopCinematic, _cinematicTime);
}

void CinematicBreakAction::StopCinematic() {
    CancelInvoke(&CinematicBreakAction::StopCinematic);  // or it would cut the next attempt's cinematic short
    _virtualCamera_main->Owner().SetActive(true);
    _virtualCamera_cinematic->Owner().SetActive(false);
}

}  // namespace KQ
