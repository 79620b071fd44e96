/*
 * Averages the positions of a group's counting targets by weight.
 */
#include "engine/camera/TargetGroup.h"

#include "engine/scene/Object.h"

namespace engine {

bool TargetGroup::Target::Counts() const {
    return weight > 0 && object && object->IsActiveInHierarchy();
}

std::optional<Vec3> TargetGroup::Center() const {
    Vec3 sum(0);
    float total = 0;
    for (const Target& target : _targets) {
        if (!target.Counts()) continue;
        sum += target.object->Position() * target.weight;
        total += target.weight;
    }
    // Only weights above zero are summed, so the division is defined: 1 at x 0 and 3 at x 4 give
    // 3.
    return total > 0 ? std::optional(sum / total) : std::nullopt;
}

}  // namespace engine
