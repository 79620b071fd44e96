/*
 * Converts between the world, clip space and the viewport for one camera pose and lens, with
 * HalfExtent as the scale that both viewport conversions share.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Vec2 View::HalfExtent() const {
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Mat4 View::Matrix() const {
    // Applied from right to left: move the camera to the origin, undo its rotation (the conjugate
    // inverts a unit quaternion), then project.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip) *
           glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
}

Vec3 View::WorldToViewport(Vec3 point) const {
    constexpr float LeastDepth = 1e-4f;
    const Vec3 local = pose.Inverse() * point;
    // Keeps a point in the camera's own plane from dividing by zero; the z returned is still the
    // true one.
    const float depth = std::abs(local.z) < LeastDepth ? LeastDepth : local.z;
    return {Vec2(local) / (HalfExtent() * depth) * 0.5f + 0.5f, local.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    return pose * Vec3((Vec2(point) * 2.f - 1.f) * HalfExtent() * point.z, point.z);
}

}  // namespace engine
