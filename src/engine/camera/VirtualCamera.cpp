/*
 * Films at most once a frame: Film places the camera by the object it follows, turns it towards
 * its subject, backs off to fit a group and adds the shake. The dampers and the frame number carry
 * over between frames. CameraMixer, with which the component registers on enabling, calls Film and
 * blends the shots. The object gets the framed pose, while pull-back and shake go into the shot
 * alone.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraMixer.h"
#include "engine/camera/TargetGroup.h"
#include "engine/geometry/Noise.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float PullBackLag = 0.4f;  ///< seconds

// A group in which no target counts yields nothing, so the camera behaves as if it had no subject.
std::optional<Vec3> PlaceOf(const Ref<Object>& subject) {
    if (!subject) return std::nullopt;
    const Ref<TargetGroup> group = subject->Get<TargetGroup>();
    return group ? group->Center() : subject->Position();
}

/// The rotation without roll under which `sightLine` is seen along `inView`, a direction in the camera's own space.
Quat Compose(Vec3 sightLine, Vec3 inView) {
    const Vec3 world = Normalized(sightLine, AxisZ);
    const Vec3 local = glm::normalize(inView);
    const float rise = glm::clamp(world.y / std::hypot(local.y, local.z), -1.f, 1.f);
    // Pitch sets the height of the direction, then yaw turns it to the right bearing, which leaves
    // the height as it is.
    const Quat pitch = glm::angleAxis(std::atan2(local.y, local.z) - std::asin(rise), AxisX);
    const Vec3 pitched = pitch * local;
    return glm::angleAxis(std::atan2(world.x, world.z) - std::atan2(pitched.x, pitched.z), AxisY) * pitch;
}

}  // namespace

Shot Lerp(const Shot& from, const Shot& to, float t) {
    return {Lerp(from.pose, to.pose, t), Lerp(from.fieldOfView, to.fieldOfView, t), Lerp(from.farClip, to.farClip, t),
            Lerp(from.focusDistance, to.focusDistance, t)};
}

Ref<VirtualCamera> VirtualCamera::Live() {
    return GetSystem<CameraMixer>().Live();
}

void VirtualCamera::OnEnable() {
    GetSystem<CameraMixer>().Add(*this);
}

void VirtualCamera::OnDisable() {
    GetSystem<CameraMixer>().Remove(*this);
}

const Shot& VirtualCamera::Film(float aspect) {
    if (_lastFrame == Time::FrameCount()) return _shot;

    Pose pose = Owner().WorldPose();
    float pullBack = 0;
    if (const auto followed = PlaceOf(_follow)) {
        pose.position = Damp(_position, *followed + _body.followOffset, _body.damping);
    } else {
        // Keeps the damper at the camera, so that a damped follow that begins later sets out from
        // here.
        _position.SnapTo(pose.position);
    }
    if (const auto subject = PlaceOf(_lookAt)) {
        // Damped as seen from the camera, so that a subject that it keeps up with stays in its place on the screen.
        const Vec3 sightLine = Damp(_sightLine, *subject + _aim.offset - pose.position, Vec3(_aim.damping));
        const Vec2 halfView = Vec2(aspect, 1) * std::tan(glm::radians(_fieldOfView / 2));
        pose.rotation = Compose(sightLine, Vec3((_aim.screen * 2.f - 1.f) * halfView, 1));

        const Ref<TargetGroup> group = _lookAt->Get<TargetGroup>();
        pullBack = Damp(_pullBack, Vec3(group ? PullBackToFit(*group, pose, halfView) : 0), Vec3(PullBackLag)).x;
        _shot.focusDistance = glm::length(sightLine) + pullBack;
    } else {
        _sightLine.SnapTo(pose.rotation * AxisZ * _shot.focusDistance);
    }
    Owner().SetWorldPose(pose);

    _shot.pose = pose * Pose{{0, 0, -pullBack}, Shake()};
    _shot.fieldOfView = _fieldOfView;
    _shot.farClip = _farClip;
    // Set after the Damp calls, which compare it with the frame before to decide whether to start
    // afresh.
    _lastFrame = Time::FrameCount();
    return _shot;
}

Vec3 VirtualCamera::Damp(Damper& damper, Vec3 target, Vec3 lag) const {
    if (_lastFrame != Time::FrameCount() - 1) damper.SnapTo(target);
    return damper.Follow(target, lag, Time::Delta());
}

float VirtualCamera::PullBackToFit(const TargetGroup& group, const Pose& pose, Vec2 halfView) const {
    float needed = 0;
    for (const TargetGroup::Target& target : group._targets) {
        if (!target.Counts()) continue;
        const Vec3 seen = pose.Inverse() * target.object->Position();
        // The depths at which the target's outer edge meets the side and the top of the view. With
        // a half view of 1, a target 6 aside, 5 ahead and of radius 2 needs 8, so the camera backs
        // off 3.
        const Vec2 depths = (glm::abs(Vec2(seen)) + target.radius) / halfView;
        needed = std::max({needed, depths.x - seen.z, depths.y - seen.z});
    }
    return std::min(needed, _aim.maxPullBack);
}

Quat VirtualCamera::Shake() {
    if (_noise.amplitudeGain == 0) return NoRotation;
    // Summed up frame by frame, so that a new frequency changes the pace without a jump in the
    // phase.
    _noiseTime += Time::Delta() * _noise.frequency * _noise.frequencyGain;
    const Vec3 swing(engine::Noise(_noiseTime, 0), engine::Noise(_noiseTime, 1), engine::Noise(_noiseTime, 2));
    return Euler(swing * _noise.degrees * _noise.amplitudeGain);
}

}  // namespace engine
