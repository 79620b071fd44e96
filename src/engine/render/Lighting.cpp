/*
 * Turns the collected light into what one view needs: a short list of lamps, a matrix for the
 * shadow map and the two numbers of the fog. Distances are judged from the view's focus rather
 * than from the camera.
 */
#include "engine/render/Lighting.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/Frustum.h"

namespace engine {

void Lighting::KeepNearestLamps(const View& view, size_t count) {
    constexpr float FadeMetres = 4;
    constexpr float ReachInRanges = 14;  // further off, its pool of light is too small to be missed
    const Vec3 focus = view.pose.position + view.Forward() * view.focusDistance;
    // Metres from the focus to the edge of the lamp's reach, negative when the focus is lit; a
    // wide lamp thus outranks a small one at the same distance.
    const auto remoteness = [&](const Lamp& lamp) { return glm::distance(lamp.position, focus) - lamp.range; };

    const Frustum frustum(view.Matrix());
    std::erase_if(lamps, [&](const Lamp& lamp) {
        return remoteness(lamp) > ReachInRanges * lamp.range ||
               !frustum.Touches({lamp.position - lamp.range, lamp.position + lamp.range});
    });
    std::ranges::stable_sort(lamps, {}, remoteness);

    const float firstLeftOut = lamps.size() > count ? remoteness(lamps[count]) : view.farClip;
    lamps.resize(std::min(lamps.size(), count));
    for (Lamp& lamp : lamps) {
        const float limit = std::min(firstLeftOut, ReachInRanges * lamp.range);
        // With the limit at 10, a lamp at remoteness 8 keeps (10 - 8) / 4 = half its light, and
        // one at 10 is already dark when it drops out.
        lamp.light *= Clamp01((limit - remoteness(lamp)) / FadeMetres);
    }
}

// Needs a shadowRange above 0, because the texel size and the scale both divide by it.
Mat4 Lighting::ShadowMatrix(const View& view, int mapSize) const {
    constexpr float LeadInRanges = 0.3f;  // more is seen beyond the focus than before it
    constexpr float DepthInRanges = 2.5f;
    const Mat4 turn = glm::mat4_cast(glm::conjugate(LookRotation(sunDirection)));
    const Vec3 middle = view.pose.position + view.Forward() * (view.focusDistance + LeadInRanges * shadowRange);
    const float texel = 2 * shadowRange / static_cast<float>(mapSize);
    const Vec3 center = glm::round(Vec3(turn * Vec4(middle, 1)) / texel) * texel;
    const Vec3 half = Vec3(1, 1, DepthInRanges) * shadowRange;
    return glm::translate(glm::scale(Mat4(1), 1.f / half), -center) * turn;
}

Vec2 Lighting::FogRamp(const View& view) const {
    const float end = std::min(atmosphere.fogEnd, view.farClip);
    const float start = std::min(atmosphere.fogStart, 0.9f * end);
    // Start 30 and end 420 give 0 at 30 m and 1 at 420 m. Holding the start to 0.9 of the end
    // keeps the divisor above zero.
    return Vec2(1, -start) / (end - start);
}

}  // namespace engine
