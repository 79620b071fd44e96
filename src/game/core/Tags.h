#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace KQ::tags {

inline constexpr std::string_view Bike = "bike";  ///< exactly one collider of the player's vehicle
inline constexpr std::string_view PlayerWheel = "playerWheel";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view KillZone = "KillZone";
inline constexpr std::string_view KillObject = "KillObject";
inline constexpr std::string_view KillAttraction = "KillAttraction";
inline constexpr std::string_view ExcitementZone = "ExcitementZone";
inline constexpr std::string_view Enemy = "enemy";
inline constexpr std::string_view DetectorActionPlayer = "DetectorActionPlayer";

}  // namespace KQ::tags

namespace KQ::layers {

inline constexpr engine::Layer Default = 0;
inline constexpr engine::Layer Ground = 1;
inline constexpr engine::Layer Motorcycle = 2;
inline constexpr engine::Layer Ragdoll = 3;
inline constexpr engine::Layer Enemy = 4;     ///< pursuers and their debris: they meet nothing but the ground
inline constexpr engine::Layer Detector = 5;  ///< large volumes that look only for the bike

}  // namespace KQ::layers
