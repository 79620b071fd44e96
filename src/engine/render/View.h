#pragma once

#include "engine/geometry/Math.h"

namespace engine {

/// From where, and through what lens, a picture is taken.
struct View {
    Pose pose;               ///< looks along +z
    float fieldOfView = 50;  ///< degrees, vertical
    float aspect = 16.f / 9;
    float nearClip = 0.3f;
    float farClip = 600;
    float focusDistance = 12;

    Vec3 Right() const { return pose.rotation * AxisX; }
    Vec3 Up() const { return pose.rotation * AxisY; }
    Vec3 Forward() const { return pose.rotation * AxisZ; }
    /// Half the width and height of what is seen one metre ahead.
    Vec2 HalfExtent() const;

    /// From the world to clip space.
    Mat4 Matrix() const;
    /// x and y run from 0 to 1 from the bottom left corner; z is metres ahead, negative behind.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
};

}  // namespace engine
