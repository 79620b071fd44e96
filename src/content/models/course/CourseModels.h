#pragma once

#include "engine/geometry/Mesh.h"
#include "game/run/PickupItem.h"

/// What marks out a course. Each stands on its origin and is made once.
namespace content {

inline constexpr engine::Color ObjectiveCyan = engine::Rgb(0x2fe3ff);
inline constexpr engine::Color PickupGold = engine::Rgb(0xffc52e);

/// Centred on its origin.
engine::MeshPtr PickupMesh(KQ::PickupItem::ItemType type);
/// What stands in for a pickup's mesh far from the camera; null where the mesh is plain enough as it is.
engine::MeshPtr FarPickupMesh(KQ::PickupItem::ItemType type);

engine::MeshPtr CheckpointPostMesh();
inline constexpr engine::Vec3 CheckpointLampPlace{0, 3.05f, -0.12f};
engine::MeshPtr SignalLampMesh(engine::Color color);

/// A band across the lane: plain, or chequered.
engine::MeshPtr LineMesh(float width, bool chequered);
engine::MeshPtr StartGateMesh();
/// It stands on the far side and reaches over the lane, so that nothing of it comes between camera and bike.
engine::MeshPtr GantryMesh(float laneWidth, bool chequered);
engine::MeshPtr LightColumnMesh();
engine::MeshPtr TyreWallMesh();

enum class Sign { Jump, Drop, Danger, Boost, Slow };
inline constexpr std::array SignNames{"jump", "drop", "danger", "boost", "slow"};
engine::MeshPtr SignMesh(Sign sign);

engine::MeshPtr SpringboardMesh();

}  // namespace content
