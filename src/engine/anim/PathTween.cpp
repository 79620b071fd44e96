/*
 * Moves the owner along a spline with a tween that is made paused and reused while alive.
 */
#include "engine/anim/PathTween.h"

#include "engine/geometry/Spline.h"

namespace engine {

Tween PathTween::Travel() {
    if (_tween.IsAlive()) return _tween;
    const auto place = [this, path = Spline::CatmullRom(_points)](float share) {
        Owner().SetPosition(path.PointAt(share * path.Length()));
    };
    _tween = tween::Float(*this, 0, 1, _duration, place).SetEase(_ease).KeepAfterEnd().Pause();
    return _inPhysicsStep ? _tween.InPhysicsStep() : _tween;
}

}  // namespace engine
