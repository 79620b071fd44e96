#pragma once

#include "content/templates/combat/EnemyParts.h"

namespace KQ {
class EnemyFollowerEngine;
}

namespace content {

enum class Chase {
    Leads,  ///< keeps ahead of the bike, beside or above its line
    Races,  ///< drives beside that line at a speed of its own
    Rams,   ///< comes up behind the bike, on its line
};

struct PursuerOptions {
    Machine machine;
    Chase chase = Chase::Leads;
    float hitPoints = 0;  ///< 0 cannot be shot
    bool isObjective = false;
    std::optional<Armament> armament;
    float lead = 8;      ///< metres ahead of a bike at full speed
    float speed = 25;    ///< m/s of one that races or rams
    float altitude = 0;  ///< above 0 it flies, so many metres over the bike
    const char* engineSound = "Sounds/CarEngine";
    bool isPolice = false;
    bool isDeadly = false;  ///< its ram destroys the bike
};

/// How far ahead of the bike the vehicle has to be when it is started; negative behind.
float StartingLead(const PursuerOptions& options);
/// Makes `vehicle` a parked pursuer. All of it that can be seen, shot or hit is its child "Presence".
KQ::EnemyFollowerEngine& MakePursuer(engine::Object& vehicle, const PursuerOptions& options);

}  // namespace content
