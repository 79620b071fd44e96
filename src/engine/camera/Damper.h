#pragma once

#include "engine/geometry/Math.h"

namespace engine {

/// A point that trails a moving target. Between calls the target is taken to have moved in a straight line, so the
/// trail is the same at any frame rate and does not shiver when frames are uneven.
class Damper {
public:
    void SnapTo(Vec3 target) { _value = _target = target; }
    /// `lag` is in seconds, for each axis: at a steady speed the point is where the target was that long ago.
    Vec3 Follow(Vec3 target, Vec3 lag, float seconds);

private:
    Vec3 _value{0};
    Vec3 _target{0};
};

}  // namespace engine
