#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/scene/Object.h"

/// The colliders that levels are made of.
namespace content {

/// Makes `object` a trigger box.
engine::Object& AddVolume(engine::Object& object, engine::Vec3 size, engine::Vec3 center = engine::Vec3(0));
/// The same on the layer that meets the bike alone, for a volume that acts on the bike and nothing else. Anywhere else
/// it would be weighed in every step against whatever moves through it, or whatever it passes if it moves.
engine::Object& AddBikeVolume(engine::Object& object, engine::Vec3 size, engine::Vec3 center = engine::Vec3(0));
/// Makes `object` a trigger that nothing can pass over, under or beside, from its place to `length` metres on.
engine::Object& AddGate(engine::Object& object, float length = 1);
/// The same from `lead` metres before its place to `length` after, so that a bike which respawns in between enters too.
/// It looks for the bike alone.
engine::Object& AddApproach(engine::Object& object, float lead, float length = 0);
/// Makes `object` a solid box of ground.
engine::Object& AddGround(engine::Object& object, engine::Vec3 size, engine::Vec3 center = engine::Vec3(0));
engine::Object& AddGround(engine::Object& object, engine::MeshPtr mesh);

}  // namespace content
