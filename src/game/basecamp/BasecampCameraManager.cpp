/*
 * Flies the camera by tweens and settles who steers it. The orbit is frozen before a flight, so
 * that the two do not both move the camera. It stays frozen at a spot, and takes over again once a
 * flight back to its last pose has ended.
 */
#include "game/basecamp/BasecampCameraManager.h"

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "game/basecamp/CameraOrbit.h"

namespace KQ {
using namespace engine;

namespace {
constexpr const char* OrbitView = "upgradeGeneral";
}

void BasecampCameraManager::GoToSpot(const Object& spot, std::string view) {
    // On its way back to the orbit, the camera would otherwise be snatched from the spot a moment later.
    CancelInvoke(&BasecampCameraManager::DefreezeCameraOrbit);
    _cameraOrbit->FreezeOrbitCamera(true);
    FlyTo(spot.WorldPose());
    _currentView = std::move(view);
}

void BasecampCameraManager::GoBikeUpgrade() {
    // Already there or on the way, so a repeated call neither freezes the orbit again nor restarts
    // the flight.
    if (_currentView == OrbitView) return;
    _cameraOrbit->FreezeOrbitCamera(true);
    FlyTo({_cameraOrbit->GetLastCamPosition(), _cameraOrbit->GetLastCamRotation()});
    // The delay equals the flight time, so the orbit resumes as the camera reaches the pose where
    // it left off.
    Invoke("DefreezeCameraOrbit", &BasecampCameraManager::DefreezeCameraOrbit, _timeTravel);
    _currentView = OrbitView;
}

void BasecampCameraManager::DefreezeCameraOrbit() {
    _cameraOrbit->FreezeOrbitCamera(false);
}

void BasecampCameraManager::FlyTo(const Pose& pose) {
    tween::Kill(*_cam);
    tween::Move(*_cam, pose.position, _timeTravel).SetEase(Ease::InOutQuad);
    tween::Rotate(*_cam, pose.rotation, _timeTravel).SetEase(Ease::InOutQuad);
}

void BasecampCameraManager::ChangeField(float field) {
    tween::Kill(*_camScript);
    // Starts from the present value, so a zoom interrupted halfway carries on without a jump.
    tween::Float(*_camScript, _camScript->_fieldOfView, field, 1, [this](float v) {
        UpdateField(v);
    }).SetEase(Ease::InOutQuad);
}

void BasecampCameraManager::UpdateField(float v) {
    _camScript->_fieldOfView = v;
}

}  // namespace KQ
