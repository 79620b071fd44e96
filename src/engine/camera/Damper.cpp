/*
 * Smooths each axis exponentially, using the exact solution for a target in steady motion.
 */
#include "engine/camera/Damper.h"

namespace engine {

Vec3 Damper::Follow(Vec3 target, Vec3 lag, float seconds) {
    for (int axis = 0; axis < 3; ++axis) {
        if (lag[axis] <= 0) {
            _value[axis] = target[axis];
        } else if (seconds > 0) {
            const float closed = -std::expm1(-seconds / lag[axis]);
            const float travel = target[axis] - _target[axis];
            // From 0 towards 1, with a lag and a step of one second, it reaches 0.368.
            _value[axis] += (_target[axis] - _value[axis]) * closed + travel * (1 - closed * lag[axis] / seconds);
        }
    }
    _target = target;
    return _value;
}

}  // namespace engine
