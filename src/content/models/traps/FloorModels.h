#pragma once

#include <array>

#include "engine/geometry/Mesh.h"

/// What carries the bike and moves.
namespace content {

enum class Make { Steel, Timber, Stone };
inline constexpr std::array MakeNames{"steel", "timber", "stone"};

inline constexpr float DeckWidth = 3.6f;
inline constexpr float DeckDepth = 0.4f;
/// Its top is centred on the origin.
engine::MeshPtr DeckMesh(Make make, float length);
/// One that looks about to give way.
engine::MeshPtr SlabMesh(Make make, float length);
/// Along the far side of a deck.
engine::MeshPtr RailingMesh(Make make, float length);
/// Across a deck.
engine::MeshPtr SafetyBarMesh();
/// A post behind the lane, from `bottom` to `top`.
engine::MeshPtr TowerMesh(Make make, float bottom, float top);
/// A rail behind the lane, from the origin along +x.
engine::MeshPtr RunwayMesh(Make make, float length);
/// Holds a plank up from `depth` below it.
engine::MeshPtr TrestleMesh(Make make, float depth);

enum class Span { Drawbridge, Crane, Column, Chimney, Tree };
inline constexpr std::array SpanNames{"drawbridge", "crane", "column", "chimney", "tree"};
/// Lying down, from its foot at the origin along -x, with its top level with the origin.
engine::MeshPtr SpanMesh(Span span, float length);
/// What one stands on beside the lane; its top is centred on the origin.
engine::MeshPtr PlinthMesh();

enum class Hole { Sand, Ice, Shaft };
inline constexpr std::array HoleNames{"sand", "ice", "shaft"};
/// The false floor, from the origin along +x.
engine::MeshPtr HoleMesh(Hole hole, float length);
/// The swirl in the middle of quicksand.
engine::MeshPtr WhirlMesh();

enum class Door { Blast, Gate, Stone };
inline constexpr std::array DoorNames{"blast", "gate", "stone"};
inline constexpr float DoorHeight = 4.4f;
engine::MeshPtr ShutterMesh(Door door);
engine::MeshPtr DoorFrameMesh(Door door);

}  // namespace content
