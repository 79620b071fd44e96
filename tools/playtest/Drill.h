#pragma once

#include <string>

#include "playtest/Player.h"

/// A mission on a level strip, where the display can be tried without a course in the way.
namespace playtest::drill {

struct Strip {
    std::string mission = "1_0";
    float length = 120;    ///< metres from the checkpoint, which comes soon after the start, to the finish
    std::string features;  ///< JSON objects of a map, placed along that length
};

/// Starts the mission on the strip in place of its map.
void Load(const Strip& strip = {});
/// Presses start, and waits for the controls.
void Start(Player& player);
/// Rides at full throttle until `done`. Throws if that takes longer than `seconds`.
void RideUntil(Player& player, const std::function<bool()>& done, float seconds = 30);
/// Leans back until the rider falls off.
void Crash(Player& player);
/// Rides on until the results are shown.
void Finish(Player& player);

}  // namespace playtest::drill
