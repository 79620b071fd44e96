#pragma once

#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

/// A smooth path laid in the scene, along which its object travels when played. It starts paused, and belongs on a
/// kinematic body if the object is to carry or sweep anything.
class PathTween : public Component {
public:
    std::vector<Vec3> _points;  ///< in the world; at least two
    float _duration = 1;        ///< seconds
    Ease _ease = Ease::Linear;
    bool _inPhysicsStep = true;

    void Play() { Travel().Play(); }
    void Pause() { Travel().Pause(); }
    /// Puts the object where it is `seconds` after the start.
    void JumpTo(float seconds) { Travel().JumpTo(seconds); }

private:
    /// Made on first use, since the object may be hidden before it ever wakes.
    Tween Travel();

    Tween _tween;
};

}  // namespace engine
