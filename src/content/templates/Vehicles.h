#pragma once

#include "engine/scene/Object.h"

namespace content {

/// Registers "Bikes/" + id for every vehicle of the catalogue. Each stands on its origin, facing +x.
void RegisterVehicles();

/// A hidden child of `parent`: the player's vehicle and rider as a hologram, with the origin of the vehicle's frame.
engine::Object& AddGhost(engine::Object& parent);

}  // namespace content
