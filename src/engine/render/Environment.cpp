/*
 * Copies the atmosphere into the picture's Lighting, while the sun travels separately, as an
 * ordinary Light on a child object whose rotation turns its forward axis along the sunlight.
 */
#include "engine/render/Environment.h"

#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Object.h"

namespace engine {

void Environment::Illuminate(Lighting& lighting) const {
    lighting.atmosphere = _atmosphere;
}

Environment& AddEnvironment(Object& object, const Atmosphere& atmosphere, const Sunlight& sun) {
    Object& sunObject = object.CreateChild("Sun").SetRotation(LookRotation(sun.direction));
    auto& environment = object.Add<Environment>();
    environment._atmosphere = atmosphere;
    environment._sun = AddLight(sunObject, {LightType::Sun, sun.color, sun.intensity, sun.shadowRange});
    return environment;
}

}  // namespace engine
