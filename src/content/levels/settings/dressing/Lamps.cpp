/*
 * Serves a whole list of lamps in two separate passes: one adds their light to the lighting, the
 * other draws halos for those near the camera.
 */
#include "content/levels/settings/dressing/Lamps.h"

#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"

namespace content {
using namespace engine;

void Lamps::Illuminate(Lighting& lighting) const {
    constexpr float Intensity = 1.5f;
    for (const PropLamp& lamp : _lamps) {
        // A lamp without range has only its halo.
        if (lamp.range > 0) lighting.lamps.push_back({lamp.at, lamp.range, Linear(lamp.color) * Intensity});
    }
}

void Lamps::Submit(RenderQueue& queue) {
    constexpr float Strength = 0.6f;
    for (const PropLamp& lamp : _lamps) {
        // Distance counts along x alone.
        if (std::abs(lamp.at.x - queue.view.pose.position.x) > _visibleRange) continue;
        SubmitHalo(queue, lamp.at, lamp.halo, lamp.color.WithAlpha(Strength));
    }
}

}  // namespace content
