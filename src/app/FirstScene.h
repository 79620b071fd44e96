#pragma once

#include <string>

/// The two ways into the game. Both throw if the scene cannot be loaded.
namespace app {

/// The boot scene, which leads on to the splash screen.
void StartFromBoot();
/// A mission's scene by itself, with the player's stored selection.
void StartMission(const std::string& missionId);

}  // namespace app
