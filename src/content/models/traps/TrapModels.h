#pragma once

#include <array>

#include "engine/geometry/Mesh.h"

/// What moves to kill. Each origin is on the riding line; whatever stands still keeps to the far side or overhead.
namespace content {

enum class Trap { Pillar, Press, Saw, Spikes, Ram, Laser };

/// The part that moves, where it blocks the lane.
engine::MeshPtr TrapMesh(Trap trap);
/// What it hangs from, and the warning on the lane.
engine::MeshPtr TrapFrameMesh(Trap trap);
/// Centred on its origin.
engine::MeshPtr SawBladeMesh();
inline constexpr engine::Vec3 SawAxle{0, 1.45f, 0};
/// To be drawn as light.
engine::MeshPtr LaserBeamsMesh();

/// Centred on its origin, 2.6 m across.
engine::MeshPtr BoulderMesh();
engine::MeshPtr RockfallScarMesh();

}  // namespace content
