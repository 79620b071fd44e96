#pragma once

#include <array>

#include "content/models/enemies/Machine.h"

/// What the enemy has built beside the track.
namespace content {

enum class TargetKind { Board, Tank, Radar, Generator };
inline constexpr std::array TargetNames{"board", "tank", "radar", "generator"};
Machine StaticTarget(TargetKind kind);

inline constexpr float StandWidth = 2.8f;
/// A platform with its top at the origin, on a tower that reaches down to any land.
engine::MeshPtr StandMesh();
engine::MeshPtr SandbagsMesh();

/// A post on the far side of the lane, with an arm over it, from which a harmful field comes.
engine::MeshPtr EmitterMesh(float height, engine::Color light);
/// These are for BeamLight. The beam runs one metre along +z.
engine::MeshPtr BeamMesh(float radius, float endRadius, engine::Color color);
/// Red corners round a box of light that stands on the origin.
engine::MeshPtr KillBoxMesh(engine::Vec2 size);

}  // namespace content
