/*
 * Works out where to aim at a moving target, for straight shots and for shots that fall under
 * gravity. The straight case solves a quadratic for the meeting time and moves the target along by
 * that time. The curved case has closed formulas for a fixed point only, so a moving target is
 * approached in steps: each step treats the arc as a straight shot of the same duration, asks the
 * straight solver for a meeting point and aims the arc at that.
 */
#include "game/combat/Ballistics.h"

#include "engine/physics/Physics.h"

namespace KQ {
using namespace engine;
namespace {

constexpr float Gravity = -Physics::Gravity.y;
constexpr float Negligible = 0.001f;

float Squared(float value) {
    return value * value;
}

}  // namespace

// Solves |position + velocity * t| = shotSpeed * t, squared into a * t² + b * t + c = 0. With the
// target 100 m off and receding at 30 against a shot of 50, a is -1600, b 6000 and c 10000; the
// roots are -1.25 and 5, and 5 is returned.
std::optional<float> InterceptSolver::InterceptTime(float shotSpeed, Vec3 targetRelativePosition,
                                                    Vec3 targetRelativeVelocity) {
    const float speedSquared = glm::dot(targetRelativeVelocity, targetRelativeVelocity);
    // With next to no relative motion the lead is nothing, and a time of 0 makes Intercept return
    // the target's own position.
    if (speedSquared < Negligible) return 0;
    const float a = speedSquared - Squared(shotSpeed);
    const float b = 2 * glm::dot(targetRelativePosition, targetRelativeVelocity);
    const float c = glm::dot(targetRelativePosition, targetRelativePosition);
    // At nearly equal speeds the squared term vanishes and dividing by a would blow up, so the
    // linear rest is solved. A target 100 m off that closes at 50 against a shot of 50 gives 10000
    // / 10000 = 1 second.
    if (std::abs(a) < Negligible) return std::max(-c / b, 0.f);

    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return {};
    if (discriminant == 0) return std::max(-b / (2 * a), 0.f);
    // The absolute value makes middle - spread the earlier root whatever the sign of a, so the
    // tests below take the soonest meeting that is still ahead.
    const float middle = -b / (2 * a), spread = std::abs(std::sqrt(discriminant) / (2 * a));
    if (middle - spread > 0) return middle - spread;
    if (middle + spread > 0) return middle + spread;
    return {};
}

std::optional<Vec3> InterceptSolver::Intercept(Vec3 shooterPosition, Vec3 shooterVelocity, float shotSpeed,
                                               Vec3 targetPosition, Vec3 targetVelocity) {
    const Vec3 relativeVelocity = targetVelocity - shooterVelocity;
    const auto time = InterceptTime(shotSpeed, targetPosition - shooterPosition, relativeVelocity);
    if (!time) return {};
    return targetPosition + relativeVelocity * *time;
}

std::optional<float> BallisticSolver::BallisticAimAngle(Vec3 targetLoc, Vec3 exitLoc, float shotSpeed, ArcType arc) {
    const Vec3 way = targetLoc - exitLoc;
    const float reach = glm::length(Vec2(way.x, way.z));
    const float speedSquared = Squared(shotSpeed);
    const float discriminant = Squared(speedSquared) - Gravity * (Gravity * Squared(reach) + 2 * way.y * speedSquared);
    if (discriminant < 0) return {};
    const float root = arc == ArcType::High ? std::sqrt(discriminant) : -std::sqrt(discriminant);
    // The two signs of the root give the flat and the steep arc to the same point. atan2 also
    // copes with a reach of zero, where a plain quotient would divide by zero.
    return std::atan2(speedSquared + root, Gravity * reach);
}

std::optional<float> BallisticSolver::BallisticFlightTime(Vec3 targetLoc, Vec3 exitLoc, float shotSpeed, float aimRad,
                                                          ArcType arc) {
    // The shot passes the target's height at equal times before and after its apex, so both
    // crossings are found as this time minus and plus a root.
    const float toTheTop = shotSpeed * std::sin(aimRad) / Gravity;
    const float discriminant = Squared(toTheTop) - 2 * (targetLoc.y - exitLoc.y) / Gravity;
    if (discriminant < 0) return {};
    const float rising = toTheTop - std::sqrt(discriminant), falling = toTheTop + std::sqrt(discriminant);
    if (falling < 0) return {};
    if (arc == ArcType::High || rising < 0) return falling;
    // The horizontal distance to the apex. A target nearer than this is taken to be met on the way
    // up, a farther one on the way down.
    const float halfRange = Squared(shotSpeed) * std::sin(2 * aimRad) / Gravity / 2;
    return glm::distance(targetLoc, exitLoc) < std::abs(halfRange) ? rising : falling;
}

std::optional<float> BallisticSolver::BallisticIteration(Vec3 exitLoc, float shotSpeed, float aimRad, ArcType arc,
                                                         Vec3 targetPosition, Vec3 targetVelocity,
                                                         Vec3 platformVelocity, Vec3 aimLoc_In, Vec3& aimLoc_Out) {
    // Set first, so that the caller has a usable point even when no flight time or meeting is
    // found.
    aimLoc_Out = aimLoc_In;
    const auto flightTime = BallisticFlightTime(aimLoc_In, exitLoc, shotSpeed, aimRad, arc);
    if (!flightTime) return {};
    // The speed a straight shot would need to take as long as the arc: 60 m in 2 seconds gives 30.
    const float straightSpeed = glm::distance(aimLoc_In, exitLoc) / *flightTime;
    const auto meeting =
        InterceptSolver::Intercept(exitLoc, platformVelocity, straightSpeed, targetPosition, targetVelocity);
    if (!meeting) return {};
    aimLoc_Out = *meeting;
    return BallisticAimAngle(aimLoc_Out, exitLoc, shotSpeed, arc);
}

}  // namespace KQ
