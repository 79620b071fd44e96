#pragma once

#include "engine/camera/Damper.h"
#include "engine/scene/Component.h"

namespace engine {

class TargetGroup;

/// What a camera should show at one moment.
struct Shot {
    Pose pose;
    float fieldOfView = 50;
    float farClip = 600;
    float focusDistance = 12;
};

Shot Lerp(const Shot& from, const Shot& to, float t);

/// A way to film. Of those that are enabled, the one of the highest priority, and among equals the one enabled last,
/// drives the main Camera; a change from one to another is blended. With nothing to follow or look at, it films from
/// where its object is.
class VirtualCamera : public Component {
public:
    /// How it keeps up with what it follows.
    struct Body {
        Vec3 followOffset{0, 2, -8};  ///< along the world's axes
        Vec3 damping{0};              ///< seconds that it trails, for each axis
    };

    /// How it frames what it looks at.
    struct Aim {
        Vec2 screen{0.5f, 0.5f};  ///< where the subject is kept, from the bottom left corner
        Vec3 offset{0};           ///< added to the subject's position, along the world's axes
        float damping = 0;        ///< seconds
        float maxPullBack = 20;   ///< metres that it may back away to fit a TargetGroup
    };

    struct Noise {
        float amplitudeGain = 0;
        float frequencyGain = 1;
        Vec3 degrees{0.2f, 0.14f, 0.1f};  ///< the shake about each axis at a gain of 1
        float frequency = 1.2f;           ///< swings a second at a gain of 1
    };

    Ref<Object> _follow;
    Ref<Object> _lookAt;
    Body _body;
    Aim _aim;
    Noise _noise;
    float _fieldOfView = 50;  ///< degrees, vertical
    float _farClip = 600;
    int _priority = 0;
    /// Seconds. A change takes the shorter of the new camera's `_blendIn` and the old one's `_blendOut`; 0 is a cut.
    float _blendIn = 1.5f;
    float _blendOut = 1.5f;

    /// The one that has the picture or is taking it over; unset before the first.
    static Ref<VirtualCamera> Live();

    /// Skips the damping once, after the subject has been moved far.
    void Snap() { _lastFrame = Never; }

    /// Moves on to this frame, if it has not yet. A camera that was not asked in the frame before starts afresh.
    const Shot& Film(float aspect);

private:
    static constexpr long Never = -2;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 Damp(Damper& damper, Vec3 target, Vec3 lag) const;
    float PullBackToFit(const TargetGroup& group, const Pose& pose, Vec2 halfView) const;
    Quat Shake();

    Shot _shot;
    Damper _position;
    Damper _sightLine;
    Damper _pullBack;
    float _noiseTime = 0;
    long _lastFrame = Never;
};

}  // namespace engine
