#pragma once

#include "playtest/Player.h"
#include "playtest/rider/Skill.h"

namespace playtest {

/// Nothing while there is no bike to ride.
std::optional<Situation> LookAtBike();

/// Turns intents into fingers on the mission's buttons: throttle and brake for the speed, the lean buttons for balance.
class Rider {
public:
    explicit Rider(Player& player) : _player(player) {}

    /// For one frame.
    void Act(const Situation& now, const Intent& intent);

private:
    void HoldSpeed(const Situation& now, const Intent& intent);
    /// +1 to lean back, -1 forward, or 0.
    int LeanOnGround(const Situation& now, const Intent& intent) const;
    int LeanInAir(const Situation& now, const Intent& intent);

    Player& _player;
    bool _isBoosting = false;
    std::optional<float> _flipTurned;  ///< degrees of pitch, counted through the flip under way
    bool _hasFlipped = false;          ///< in this jump
};

}  // namespace playtest
