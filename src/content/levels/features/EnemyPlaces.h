#pragma once

#include "content/levels/Level.h"

/// Where enemies and traffic go when the map does not say.
namespace content {

/// The depth at which a car is clear of the bike and still on the narrowest lane.
inline constexpr float SideStrip = 1.45f;

/// The feature's `up` and `depth`, each taken from `usual` if it has none.
engine::Vec3 OffsetOf(const MapNode& node, engine::Vec3 usual);
/// Moves `object` to `offset` from the riding line, puts a platform under it, and keeps the scenery from hiding it.
void PutOnStand(Level& level, engine::Object& object, engine::Vec3 offset);

}  // namespace content
