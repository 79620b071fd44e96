/*
 * Turns its object each frame by _rotation times _speed; a burst is two chained tweens, up to
 * _speedAccel and back to _normalSpeed.
 */
#include "game/decor/RotationObject.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Time.h"

namespace KQ {
using namespace engine;

void RotationObject::Update() {
    Owner().Rotate(_rotation * Time::Delta() * _speed);
}

void RotationObject::AccelEffect() {
    // An earlier burst would otherwise go on writing _speed.
    tween::Kill(*this);
    tween::Float(*this, _speed, _speedAccel, 0.3f, [this](float v) { OnUpdateSpeed(v); })
        .SetEase(Ease::InFlash)
        .OnComplete([this] { OnCompleteAccel(); });
}

void RotationObject::OnCompleteAccel() {
    tween::Float(*this, _speedAccel, _normalSpeed, 0.7f, [this](float v) { OnUpdateSpeed(v); });
}

}  // namespace KQ
