#include "game/basecamp/CameraOrbit.h"

#include "engine/scene/Time.h"
#include "engine/ui/Input.h"

namespace KQ {
using namespace engine;

namespace {

constexpr float DegreesPerSpeed = 0.002f;
constexpr float ZoomPerRate = 0.0025f;
constexpr float WheelZoom = 0.9f;  // what one notch leaves of the distance

/// How much closer two fingers have come during this frame.
float Pinch(const Input::Touch& a, const Input::Touch& b) {
    return glm::distance(a.position - a.delta, b.position - b.delta) - glm::distance(a.position, b.position);
}

}  // namespace

void CameraOrbit::Init() {
    Object& camera = Owner();
    if (!target) target = Object::Create("Cam Target", camera.Position() + camera.Forward() * distance);
    // The distance that the camera step keeps, and signed angles: the orbit takes up exactly where the camera is,
    // whichever way it faces, with no swing in its first frames.
    distance = currentDistance = desiredDistance = glm::distance(camera.Position() + targetOffset, target->Position());
    xDeg = DeltaAngle(0, camera.EulerAngles().y);
    yDeg = DeltaAngle(0, camera.EulerAngles().x);
}

void CameraOrbit::FreezeOrbitCamera(bool freeze) {
    if (freeze && !_freeze) {
        _lastCamPosition = Owner().Position();
        _lastCamRotation = Owner().Rotation();
    }
    _freeze = freeze;
}

float CameraOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return glm::clamp(angle, min, max);
}

void CameraOrbit::LateUpdate() {
    if (_freeze) return;
    FollowFingers();
    yDeg = ClampAngle(yDeg, yMinLimit, yMaxLimit);
    desiredDistance = glm::clamp(desiredDistance, minDistance, maxDistance);

    const float share = Time::Delta() * zoomDampening;
    const Quat rotation = Lerp(Owner().Rotation(), Euler(yDeg, xDeg, 0), share);
    currentDistance = Lerp(currentDistance, desiredDistance, share);
    Owner().SetWorldPose({target->Position() - rotation * AxisZ * currentDistance - targetOffset, rotation});
}

void CameraOrbit::FollowFingers() {
    const std::vector<Input::Touch> touches = Input::Touches();
    if (touches.empty()) {
        if (_autoRotate) xDeg += xSpeed * DegreesPerSpeed;
    } else if (touches.size() == 1) {
        xDeg += touches[0].delta.x * xSpeed * DegreesPerSpeed;
        yDeg -= touches[0].delta.y * ySpeed * DegreesPerSpeed;
    } else if (touches.size() == 2) {
        desiredDistance += Pinch(touches[0], touches[1]) * Time::Delta() * zoomRate * ZoomPerRate * desiredDistance;
    }
    desiredDistance *= std::pow(WheelZoom, Input::Wheel());
}

}  // namespace KQ
