#pragma once

#include <vector>

#include "engine/render/Environment.h"
#include "engine/render/View.h"

namespace engine {

/// Light is summed in linear terms. A square stands in for the sRGB curve, so that a square root leads back.
inline Vec3 Linear(Color color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

struct Lamp {
    Vec3 position;
    float range;
    Vec3 light;  ///< linear
};

/// All the light of one picture.
struct Lighting {
    Atmosphere atmosphere;
    Vec3 sunDirection = -AxisY;
    Vec3 sunLight{0};       ///< linear
    float shadowRange = 0;  ///< 0 without a sun
    std::vector<Lamp> lamps;

    /// Keeps the `count` lamps that matter most to the view. One that is about to lose its place has faded out by then.
    void KeepNearestLamps(const View& view, size_t count);
    /// From the view's world to the shadow map, which moves in whole texels so that shadows do not shimmer.
    Mat4 ShadowMatrix(const View& view, int mapSize) const;
    /// Fog at a depth is x * depth + y, clamped to 0..1.
    Vec2 FogRamp(const View& view) const;
};

}  // namespace engine
