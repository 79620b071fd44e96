#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Several things to be filmed as one. A virtual camera that is given this object follows or looks at their weighted
/// centre, and when it looks at them it backs away until all are in the picture.
class TargetGroup : public Component {
public:
    struct Target {
        Ref<Object> object;  ///< one that is unset, destroyed or inactive does not count
        float weight = 1;
        float radius = 2;  ///< metres around it to keep in view

        bool Counts() const;
    };

    std::vector<Target> _targets;

    /// Nothing while no target counts.
    std::optional<Vec3> Center() const;
};

}  // namespace engine
