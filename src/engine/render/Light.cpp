/*
 * Lights write themselves into the Lighting of a picture, the sun into its single slot and lamps
 * into a list. Halos take the other road, as soft sprites in the render queue.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/Object.h"

namespace engine {

void Light::Illuminate(Lighting& lighting) const {
    const Vec3 light = Linear(_color) * std::max(_intensity, 0.f);
    if (_type == LightType::Sun) {
        // These are plain assignments, so of several suns the last one asked wins.
        lighting.sunDirection = Owner().Forward();
        lighting.sunLight = light;
        lighting.shadowRange = _range;
    } else if (_intensity > 0 && _range > 0) {
        lighting.lamps.push_back({Owner().Position(), _range, light});
    }
}

Light& AddLight(Object& object, const LightOptions& options) {
    return object.Add<Light>(options);
}

void Halo::Submit(RenderQueue& queue) {
    SubmitHalo(queue, Owner().Position(), _radius, _color);
}

void SubmitHalo(RenderQueue& queue, Vec3 center, float radius, Color color) {
    if (!queue.Sees({center - radius, center + radius})) return;
    // Drawn a little nearer, so that the lamp's own housing and wall do not cut it in half.
    const View& view = queue.view;
    // The sprite keeps its full radius though it moves: a halo of radius 0.5 is drawn 0.3 m nearer
    // the camera.
    const Vec3 place = MoveTowards(center, view.pose.position, 0.6f * radius);
    queue.BeginSprites(ParticleLook::Soft, 1, place);
    queue.AddSprite(place, view.Right() * radius, view.Up() * radius, color);
}

}  // namespace engine
