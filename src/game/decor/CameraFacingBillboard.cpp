/*
 * Gives an object the main camera's orientation in LateUpdate, and in the derived form a target's
 * position too.
 */
#include "game/decor/CameraFacingBillboard.h"

#include "engine/render/Camera.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void CameraFacingBillboard::LateUpdate() {
    const auto camera = Camera::Main();
    if (!camera) return;
    const Quat view = camera->Owner().Rotation();
    // With the default axes this equals the camera's own rotation; other axes turn the object
    // relative to the view.
    Owner().SetRotation(LookRotation(view * vf, view * vu));
}

void CameraFacingBillboardFollow::OnEnable() {
    if (const auto bike = Race()._motorcycle_Controller) _targetToFollow = bike->Owner().Child(0);
}

void CameraFacingBillboardFollow::LateUpdate() {
    CameraFacingBillboard::LateUpdate();
    if (_targetToFollow) Owner().SetPosition(_targetToFollow->Position());
}

}  // namespace KQ
