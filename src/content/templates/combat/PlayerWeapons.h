#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace content {

/// Puts a catalogue weapon into `hand`. Its sounds come from `rider`, so that putting it away does not cut them short.
void ArmHand(engine::Object& hand, engine::Object& rider, const std::string& weaponId);
/// The crosshair of the player's weapon, and the sniper's.
void AddCrosshairs(engine::Object& mission);

}  // namespace content
