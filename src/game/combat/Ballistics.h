#pragma once

#include <optional>

#include "engine/geometry/Math.h"

/// Aiming at moving things. Each answer is empty when no shot can get there.
namespace KQ {

namespace InterceptSolver {

std::optional<float> InterceptTime(float shotSpeed, engine::Vec3 targetRelativePosition,
                                   engine::Vec3 targetRelativeVelocity);
/// Where to aim a straight shot.
std::optional<engine::Vec3> Intercept(engine::Vec3 shooterPosition, engine::Vec3 shooterVelocity, float shotSpeed,
                                      engine::Vec3 targetPosition, engine::Vec3 targetVelocity);

}  // namespace InterceptSolver

/// Angles are radians above the horizon.
namespace BallisticSolver {

enum class ArcType { Low, High };

std::optional<float> BallisticAimAngle(engine::Vec3 targetLoc, engine::Vec3 exitLoc, float shotSpeed, ArcType arc);
std::optional<float> BallisticFlightTime(engine::Vec3 targetLoc, engine::Vec3 exitLoc, float shotSpeed, float aimRad,
                                         ArcType arc);
/// Improves an aim at a moving target by one step, and returns the new angle.
std::optional<float> BallisticIteration(engine::Vec3 exitLoc, float shotSpeed, float aimRad, ArcType arc,
                                        engine::Vec3 targetPosition, engine::Vec3 targetVelocity,
                                        engine::Vec3 platformVelocity, engine::Vec3 aimLoc_In,
                                        engine::Vec3& aimLoc_Out);

}  // namespace BallisticSolver
}  // namespace KQ
