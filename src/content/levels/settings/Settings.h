#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

/// The places in which missions play: their light and air, their land and scenery, and the look of the lane.
namespace content {

class Level;

const std::vector<const char*>& SettingNames();
/// The kinds of surroundings that a setting has, for the lane to pass through one after another.
std::vector<const char*> AreaNames(const std::string& setting);

/// Gives a level, whose track is laid and whose features stand, everything else that is seen of it.
void DressLevel(Level& level, engine::Object& root);

}  // namespace content
