/*
 * Keeps the enabled cameras in a shared list, in the order they were enabled, from which Main
 * takes the last. The conversions to and from pixels go through the viewport ones.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct EnabledCameras : System {
    std::vector<Ref<Camera>> all;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = GetSystem<EnabledCameras>().all;
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::GetView() const {
    return {Owner().WorldPose(), _fieldOfView, Screen::Aspect(), _nearClip, _farClip, _focusDistance};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // The 1 leaves z in metres.
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

void Camera::OnEnable() {
    GetSystem<EnabledCameras>().all.emplace_back(this);
}

void Camera::OnDisable() {
    // If this was the last, the camera enabled before it takes over.
    std::erase(GetSystem<EnabledCameras>().all, this);
}

}  // namespace engine
