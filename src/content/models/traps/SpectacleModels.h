#pragma once

#include "engine/geometry/Color.h"
#include "engine/geometry/Mesh.h"

namespace content {

/// A breaker that rolls along +x with its foot at the origin, reaching from the lane far into the land.
engine::MeshPtr BreakerMesh(engine::Color body, engine::Color crest, float glow);
/// A square metre, level, centred on its origin.
engine::MeshPtr LiquidMesh();
/// The walls round a liquid of this length and breadth, for wherever the land lies lower.
engine::MeshPtr BasinMesh(engine::Vec2 size, engine::Color color);

/// The origin is on the floor of its hold, whose near side is open; its tail ramp points along +x.
engine::MeshPtr CargoPlaneMesh();
inline constexpr float PlaneHoldBehind = 5;  ///< metres of floor
inline constexpr float PlaneHoldAhead = 10;
inline constexpr engine::Vec3 PlanePropeller{-11.2f, 3.7f, 6};  ///< and its mirror image
engine::MeshPtr PropellerMesh();

engine::MeshPtr BeaconPostMesh();
inline constexpr engine::Vec3 BeaconPlace{0, 3.3f, 0};
/// Two cones, to be drawn as light.
engine::MeshPtr BeaconBeamsMesh();

}  // namespace content
