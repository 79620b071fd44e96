#pragma once

#include <string>

namespace playtest {

/// Loads a small map as the scene of a mission: `pieces` is the JSON of what lies between its start, which ends at
/// x = 60 with the bike at x = 40, and its finish. Throws if the map is refused.
void LoadTestTrack(const std::string& pieces, const std::string& mission = "1_0");

}  // namespace playtest
