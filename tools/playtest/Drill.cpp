/*
 * Builds a flat test track and drives it with simple held controls. Load comes first, then Start,
 * then one of the rides, which all go through RideUntil.
 */
#include "playtest/Drill.h"

#include "engine/scene/Log.h"
#include "rider/TestTrack.h"

namespace playtest::drill {

using namespace engine;

void Load(const Strip& strip) {
    constexpr float LongestPiece = 500;
    std::string pieces = fmt::format(R"({{"checkpoint": 10, "with": [{}]}})", strip.features);
    // Splits the length into pieces of at most 500: 1200 becomes 500, 500 and 200.
    for (int piece = 0; piece * LongestPiece < strip.length; ++piece)
        pieces += fmt::format(R"(, {{"flat": {}}})", std::min(strip.length - piece * LongestPiece, LongestPiece));
    LoadTestTrack(pieces, strip.mission);
}

void Start(Player& player) {
    player.Tap("Start");
    if (!player.WaitFor("Accelerate")) Fail("the countdown never ended");
}

void RideUntil(Player& player, const std::function<bool()>& done, float seconds) {
    const bool arrived = player.WaitUntil(
        [&] {
            // Repeated before each check, since Hold presses again if the button has lost its
            // finger.
            player.Hold("Accelerate");
            return done();
        },
        seconds);
    player.ReleaseAll();
    if (!arrived) Fail("{} seconds of full throttle were not enough", seconds);
}

void Crash(Player& player) {
    RideUntil(player, [&] {
        // Joins the throttle on each check; RideUntil releases both.
        player.Hold("LeanBack");
        return Player::CanPress("Crash/Restart");
    });
}

void Finish(Player& player) {
    RideUntil(player, [] { return Player::CanPress("Replay"); });
}

}  // namespace playtest::drill
