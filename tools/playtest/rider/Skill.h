#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry/Math.h"

namespace KQ {
class Motorcycle_Controller;
}

namespace playtest {

/// What the test rider sees of the bike.
struct Situation {
    const KQ::Motorcycle_Controller& bike;
    engine::Vec3 position;  ///< on the ground under the bike's middle, when it stands
    engine::Vec3 velocity;
    float speed;  ///< m/s along the bike, negative when it rolls backwards
    float pitch;  ///< degrees, nose up, in -180..180
    float spin;   ///< degrees a second
    bool isAirborne;
};

/// What the rider means to do in this frame.
struct Intent {
    static constexpr float Cruise = 25.5f;  ///< m/s: the first bike's best, for which the tracks are made

    float speed = Cruise;  ///< below 0 backs up
    bool coast = false;    ///< neither throttle nor brake
    bool boost = false;
    bool wheelie = false;
    bool flip = false;  ///< backwards, if the jump is long enough
    bool fire = false;
    bool action = false;
    bool isWaiting = false;  ///< standing still on purpose, and not stuck

    /// Slows in time to be at no more than `limit` m/s after `metres`; from there on, it holds that limit.
    void SlowTo(float limit, float metres);
    /// Comes to rest `metres` ahead, or backs up to there.
    void StopIn(float metres);
};

/// One thing that the rider knows how to deal with. It may read the world, and never writes to it.
class Skill {
public:
    virtual ~Skill() = default;
    virtual void Consider(const Situation& now, Intent& intent) = 0;
};

/// Every skill, new, for the mission that is loaded.
std::vector<std::unique_ptr<Skill>> LearnSkills();

}  // namespace playtest
