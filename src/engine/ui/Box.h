#pragma once

#include "engine/geometry/Math.h"

namespace engine {

/// An upright rectangle, y up.
struct Box {
    Vec2 min{0};  ///< bottom left
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Vec2 Centre() const { return At(Vec2(0.5f)); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    bool Contains(const Box& other) const { return Contains(other.min) && Contains(other.max); }
    Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace engine
