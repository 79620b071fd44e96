#pragma once

#include "engine/scene/Object.h"

namespace KQ {

/// The showroom camera: it circles its target slowly, follows a dragging finger and zooms with a pinch or the wheel.
class CameraOrbit : public engine::Component {
public:
    engine::Ref<engine::Object> target;  ///< made `distance` ahead of the camera if there is none
    engine::Vec3 targetOffset{0};        ///< subtracted from the camera's position
    float distance = 5;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 10;  ///< in 0.002 degrees for each canvas unit dragged, and for each idle frame
    float ySpeed = 10;
    int yMinLimit = -80;  ///< degrees above the target
    int yMaxLimit = 80;
    float zoomRate = 10;
    float zoomDampening = 5;  ///< per second, of turning as well

    /// Takes up the orbit from wherever the camera is.
    void Init();
    /// While it is frozen, others may move the camera; thawed, it goes on from the angles it had.
    void FreezeOrbitCamera(bool freeze);
    /// Where it was when it froze.
    engine::Vec3 GetLastCamPosition() const { return _lastCamPosition; }
    engine::Quat GetLastCamRotation() const { return _lastCamRotation; }
    void AutoRotateState(bool v) { _autoRotate = v; }

    static float ClampAngle(float angle, float min, float max);

private:
    void OnEnable() override { Init(); }
    void Start() override { Init(); }
    void LateUpdate() override;
    void FollowFingers();

    float xDeg = 0;
    float yDeg = 0;
    float currentDistance = 0;
    float desiredDistance = 0;
    bool _freeze = false;
    bool _autoRotate = true;
    engine::Vec3 _lastCamPosition{0};
    engine::Quat _lastCamRotation = engine::NoRotation;
};

}  // namespace KQ
