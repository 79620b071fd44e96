/*
 * Flies the plane out on the first bike contact and puts it back for a restart from the first
 * spawn. PlayOutPlane leaves a fade, a move and a delayed HidePlane running, which PlayInPlane
 * must undo.
 */
#include "game/hazards/DropPlane.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/Checkpoints.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void DropPlane::Start() {
    // Taken before PlayInPlane, which moves the plane to it.
    _originalPlanePosition = _plane->Position();
    PlayInPlane();
    Race().Record_DropPlane(*this);
}

void DropPlane::OnBikeEnter(Collider&) {
    if (!std::exchange(_triggered, true)) PlayOutPlane();
}

void DropPlane::PlayInPlane() {
    // Still pending after a respawn 1 second into a 3-second flight, it would hide the returned
    // plane 2 seconds later.
    CancelInvoke(&DropPlane::HidePlane);
    tween::Kill(*_planeIn);
    tween::Kill(*_plane);
    _groundFromPlane->SetActive(true);
    _plane->SetPosition(_originalPlanePosition).SetActive(true);
    _planeIn->_volume = 1;
    _planeIn->Play();
    _planeOut->Stop();
    _clouds->Play();
}

void DropPlane::PlayOutPlane() {
    tween::Field(*_planeIn, &AudioSource::_volume, 0, 1);
    _planeOut->Play();
    tween::Move(*_plane, _goOutPosition->Position(), _goOutPositionTravelTime).SetEase(Ease::Linear);
    Invoke("HidePlane", &DropPlane::HidePlane, _goOutPositionTravelTime);
    _groundFromPlane->SetActive(false);
}

void DropPlane::HidePlane() {
    _clouds->Stop();
    _planeIn->Stop();
    _planeOut->Stop();
    _plane->SetActive(false);
}

void DropPlane::ResetGame() {
    _triggered = false;
    if (CheckpointManager::Instance().IsCheckpointIsFirstSpaw()) PlayInPlane();
}

}  // namespace KQ
