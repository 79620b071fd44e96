#include "game/hazards/BasculeDecors.h"

#include "engine/anim/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void BasculeDecors::Start() {
    Race().Record_BasculeDecors(*this);
}

void BasculeDecors::OnTriggerEnter(Collider& other) {
    if (_activated || !other.HasTag(tags::PlayerWheel)) return;
    StartFall();
    _activated = true;
}

void BasculeDecors::StartFall() {
    tween::RotateBody(*_rb, Euler(_fallEnd), _fallTime).SetEase(_ease);
    Invoke("PlayFx", &BasculeDecors::PlayFx, _fallTimeFxDelay);
    Show(_triggerReset, true);
}

void BasculeDecors::PlayFx() {
    ShowAndPlay(_ps);
    Play(_as);
}

void BasculeDecors::ResetGame() {
    if (!_rb) return;
    tween::Kill(*_rb);
    CancelInvoke();
    // Put there, not swung there: a swing of one step would fling whatever lies on it.
    _rb->Owner().SetEulerAngles(_fallOriginal);
    _activated = false;
    Hide(_ps);
    Show(_triggerReset, false);
}

}  // namespace KQ
