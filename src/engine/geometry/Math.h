#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed and measured in metres: x along the track, y up, +z away from the camera.
/// Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

inline constexpr Vec3 AxisX{1, 0, 0};
inline constexpr Vec3 AxisY{0, 1, 0};
inline constexpr Vec3 AxisZ{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A position and an orientation.
struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    bool operator==(const Pose&) const = default;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

/// From `from` at 0 to `to` at 1, and no further; glm::mix is the unclamped form.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Quat Lerp(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}
Pose Lerp(const Pose& from, const Pose& to, float t);

/// Where `value` lies between `from` and `to`, clamped to 0..1.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// The share of a gap that exponential smoothing closes in `seconds`; 63 % is closed after `lag` seconds.
float SmoothingShare(float lag, float seconds);

/// The unit vector along `vector`, or `fallback` when it has no length.
Vec3 Normalized(Vec3 vector, Vec3 fallback = Vec3(0));

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// The rotation about z, then x, then y. A positive turn about z takes +x towards +y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = AxisY);
/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace engine
