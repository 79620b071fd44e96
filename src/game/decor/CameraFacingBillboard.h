#pragma once

#include "engine/scene/Object.h"

namespace KQ {

/// Turns its object the way the main camera looks.
class CameraFacingBillboard : public engine::Component {
public:
    // The object's forward and up, in the camera's axes.
    engine::Vec3 vf = engine::AxisZ;
    engine::Vec3 vu = engine::AxisY;

protected:
    void LateUpdate() override;
};

/// The same, staying on the player's bike.
class CameraFacingBillboardFollow : public CameraFacingBillboard {
public:
    engine::Ref<engine::Object> _targetToFollow;

private:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace KQ
