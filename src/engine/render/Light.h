#pragma once

#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"
#include "engine/render/Visual.h"

namespace engine {

enum class LightType {
    Point,  ///< lights what is within its range; of many in view, the nearest few count
    Sun,    ///< shines along its object's +z and casts the shadows; a scene has one
};

struct LightOptions {
    LightType type = LightType::Point;
    Color color;
    float intensity = 1;
    float range = 8;  ///< metres; for the sun, how far from the camera's focus shadows are drawn
};

class Light : public Visual {
public:
    LightType _type;
    Color _color;
    float _intensity;
    float _range;

    explicit Light(const LightOptions& options = {})
        : _type(options.type), _color(options.color), _intensity(options.intensity), _range(options.range) {}

    void Illuminate(Lighting& lighting) const override;
};

Light& AddLight(Object& object, const LightOptions& options);

/// The soft shine around a lamp, a pickup or a flame. It lights nothing, and costs next to nothing.
class Halo : public Visual {
public:
    Color _color;   ///< alpha is its strength
    float _radius;  ///< metres

    Halo(Color color, float radius) : _color(color), _radius(radius) {}

    void Submit(RenderQueue& queue) override;
};

/// A halo without an object of its own.
void SubmitHalo(RenderQueue& queue, Vec3 center, float radius, Color color);

}  // namespace engine
