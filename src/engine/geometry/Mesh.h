#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"

namespace engine {

/// An axis-aligned box that starts empty and grows.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal = AxisY;
    Color color;     ///< multiplies the material's colour, and carries the baked shade
    float glow = 0;  ///< 0 is lit by the scene, 1 shines in its own colour
};

/// Triangles, grouped by material slot. The outside of a triangle (a, b, c) faces along cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> slots;  ///< for each material slot, three vertex indices a triangle
    Bounds bounds;
};

/// Meshes never change once made, so renderers and colliders can share them and cache what they derive.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
