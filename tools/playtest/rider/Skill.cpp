#include "playtest/rider/Skill.h"

#include <algorithm>
#include <cmath>

namespace playtest {

// Each is defined in the file of its name.
std::unique_ptr<Skill> FollowHints();
std::unique_ptr<Skill> WorkStations();
std::unique_ptr<Skill> WaitForFloors();
std::unique_ptr<Skill> TimeTraps();
// And these in Fighting.cpp.
std::unique_ptr<Skill> ShootBack();
std::unique_ptr<Skill> WheelieUnderFire();

std::vector<std::unique_ptr<Skill>> LearnSkills() {
    std::vector<std::unique_ptr<Skill>> skills;
    skills.push_back(FollowHints());
    skills.push_back(WorkStations());
    skills.push_back(WaitForFloors());
    skills.push_back(TimeTraps());
    skills.push_back(ShootBack());
    skills.push_back(WheelieUnderFire());
    return skills;
}

void Intent::SlowTo(float limit, float metres) {
    constexpr float Deceleration = 13;  // m/s², well within what the brake can do
    speed = std::min(speed, std::sqrt(limit * limit + 2 * Deceleration * std::max(metres, 0.f)));
}

void Intent::StopIn(float metres) {
    constexpr float Creep = 1.6f;  // m/s for each metre left, so that the last ones are gentle
    SlowTo(0, metres);
    speed = std::min(speed, metres * Creep);
    isWaiting = isWaiting || std::abs(metres) < 2;
}

}  // namespace playtest
