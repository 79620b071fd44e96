/*
 * Wraps angles, steps and smooths values, and builds and reads rotations. LookRotation and
 * FromToRotation pass their directions through Normalized, whose fallback stands in for one
 * without length.
 */
#include "engine/geometry/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float Tiny = 1e-6f;

/// An angle in 0..360. Rounding noise just below zero reads as 0, not as 359.9999.
float ReadableAngle(float radians) {
    const float degrees = Repeat(glm::degrees(radians), 360);
    return degrees > 359.9995f ? 0 : degrees;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Expects a unit vector. The axis is switched near the vertical, where the cross product with
    // +y would shrink to nothing.
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? AxisY : AxisZ, direction));
}

}  // namespace

Pose Lerp(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float SmoothingShare(float lag, float seconds) {
    return lag <= 0 ? 1 : 1 - std::exp(-seconds / lag);
}

Vec3 Normalized(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : fallback;
}

float Repeat(float value, float length) {
    // Rounding down makes negatives wrap upwards: -90 over 360 gives 270. The clamp catches
    // rounding noise that would fall just outside the range.
    return glm::clamp(value - std::floor(value / length) * length, 0.f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the sum is -160, which wraps to 200 and gives 20.
    return Repeat(to - from + 180, 360) - 180;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis, AxisZ));
}

Quat Euler(Vec3 degrees) {
    // The axes are whole already, so they go to glm as they are.
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, AxisY) * glm::angleAxis(radians.x, AxisX) * glm::angleAxis(radians.z, AxisZ);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Never negative, so x stays within 90 degrees of level: Euler(100, 0, 0) reads back as 80,
    // 180, 180, the same rotation.
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = ReadableAngle(std::atan2(-m[2].y, cosX));
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (cosX < 1e-4f) return {x, ReadableAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, ReadableAngle(std::atan2(m[2].x, m[2].z)), ReadableAngle(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward, AxisZ);
    const Vec3 x = Normalized(glm::cross(up, z), AnyPerpendicular(z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from, AxisZ);
    const Vec3 b = Normalized(to, a);
    const float cosine = glm::dot(a, b);
    // Opposite directions have a cross product of zero and so give no axis; a half turn about any
    // perpendicular serves.
    if (cosine < Tiny - 1) return AngleAxis(180, AnyPerpendicular(a));
    // Adding 1 to the cosine yields, once normalised, the half angle that a quaternion holds: for
    // a right angle both parts are 1, which is 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

}  // namespace engine
