#pragma once

#include <array>

#include "engine/geometry/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/hazards/DangerousWave.h"
#include "game/hazards/DeathLiquid.h"

namespace KQ {
class DropPlane;
}

/// Waves, liquids, the drop plane and alarm beacons.
namespace content {

/// In the order of DangerWaveText, after its `none`.
inline constexpr std::array WaveNames{"fireball", "water", "shockwave", "ice", "lava"};
/// `kind` is a place in WaveNames. The caller lays its path.
KQ::DangerousWave& AddWave(engine::Object& object, int kind);

/// In the order of LiquidDeathType.
inline constexpr std::array LiquidNames{"water", "acid", "lava", "concrete"};
/// A deadly surface, level with `object`, from there along +x; `depths` are its near and far z.
void AddLiquid(engine::Object& object, KQ::DeathLiquid::LiquidDeathType kind, float length, engine::Vec2 depths);

/// `object` is where the bike stands in its hold.
KQ::DropPlane& AddDropPlane(engine::Object& object);

/// An alarm's post. Returns its turning light, which is off.
engine::Object& AddBeacon(engine::Object& object);

/// A child that draws `mesh` as light.
engine::Object& AddBeams(engine::Object& parent, engine::MeshPtr mesh);
/// Dust and grit from something heavy that lands on a patch of this size; it waits for Play.
engine::ParticleSystem& AddDustBurst(engine::Object& parent, engine::Vec3 patch);

}  // namespace content
