/*
 * Three kinds of floor that can move or give way under the bike. A slab falls once a delayed
 * StartFall frees its body, a path is returned to its stored place on a reset, and a hole opens by
 * switching off the colliders it refers to.
 */
#include "game/hazards/Floors.h"

#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/LeftBehind.h"
#include "game/core/Tags.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void FallingPathDalle::Start() {
    SetupFalllingPath();
    Race().Record_FallingPathDalle(*this);
}

void FallingPathDalle::SetupFalllingPath() {
    _originalPosition = Owner().Position();
    _originalRotation = Owner().Rotation();
}

void FallingPathDalle::OnTriggerEnter(Collider& other) {
    if (_triggered || !other.HasTag(tags::PlayerWheel)) return;
    Invoke("StartFall", &FallingPathDalle::StartFall, _delayFall);
    Play(_alertAs);
    // Later wheels must not queue another fall or repeat the alert.
    _triggered = true;
}

void FallingPathDalle::StartFall() {
    _rb->SetUseGravity(true);
    _rb->SetKinematic(false);
    PlayFallSound();
    // Slabs piled in a pit would otherwise keep one another tumbling until a reset puts them back.
    StopOnceUnseen(*this, *_rb);
}

void FallingPathDalle::ResetGame() {
    // A fall still waiting would otherwise drop the slab after it is put back.
    CancelInvoke(&FallingPathDalle::StartFall);
    CancelInvoke(StopOnceUnseenCall);
    _rb->SetUseGravity(false);
    _rb->SetKinematic(true);
    Owner().SetWorldPose({_originalPosition, _originalRotation});
    _triggered = false;
}

void EquilibrumPath::Start() {
    Race().Record_EquilibrumPath(*this);
    _originalPosition = _pathObject->Position();
}

void EquilibrumPath::ResetGame() {
    _rb->Halt();
    // Only the position is stored, so the path has to stand unrotated in the level to come back as
    // it was.
    _pathObject->SetWorldPose({_originalPosition, NoRotation});
}

void HoleAttraction::Start() {
    Race().Record_HoleAttraction(*this);
}

void HoleAttraction::DisableMeshCollider() {
    constexpr float FallSeconds = 5;
    // Done before the return below, so a hole without a sound still opens.
    SetOpen(true);
    if (!_fallingAs) return;
    tween::Kill(*_fallingAs);
    // Reopened after 3 seconds, the hole would otherwise lose its new sound 2 seconds in.
    CancelInvoke(&HoleAttraction::StopSound);
    _fallingAs->_volume = 1;
    tween::Field(*_fallingAs, &AudioSource::_volume, 0, FallSeconds);
    _fallingAs->Play();
    Invoke("StopSound", &HoleAttraction::StopSound, FallSeconds);
}

void HoleAttraction::SetOpen(bool open) {
    _triggered = open;
    for (const auto& floor : {_terrainCollider, _thisBoxCollider}) {
        if (floor) floor->SetEnabled(!open);
    }
}

}  // namespace KQ
