#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace KQ {
class BasecampBikesManager;
class ItemScreen;
}  // namespace KQ

/// What stands on the hangar's three stations, and what happens around it.
namespace content {

inline constexpr float WeaponHeight = 0.55f;  ///< metres that a weapon hovers over the bench

/// The drawing that stands for an upgrade part of a bike or a weapon.
const char* PartIcon(const std::string& part);

/// Gives a screen its stand, its effects and its top-secret file.
void FurnishStation(KQ::ItemScreen& manager, engine::Object& station, float itemHeight);
/// The garage's own: the circles of ownership, the cage of a bike for sale, sparks and the paint spray.
void FurnishTurntable(KQ::BasecampBikesManager& garage, engine::Object& turntable);

/// "Bikes/baseCamp_" and "Weapons/baseCamp_" + id, and the two hologram materials.
void RegisterStandModels();
/// The pictures of the lists, each taken when it is first shown.
void RegisterItemIllustrations();

}  // namespace content
