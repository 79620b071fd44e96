#pragma once

#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"
#include "engine/render/Visual.h"

namespace engine {

class Light;

/// The air of a setting: its sky, its fog and the light that comes from everywhere. The default is a clear day.
struct Atmosphere {
    Color zenith = Rgb(0x3f7fd0);
    Color horizon = Rgb(0xcfe2ee);       ///< also the colour of the fog, and of the sky below the horizon
    Color skyFill = Rgb(0x8fa3c4);       ///< how a white surface that faces up looks in the shade
    Color groundBounce = Rgb(0x7a6e62);  ///< and one that faces down
    float fogStart = 30;                 ///< metres
    float fogEnd = 420;                  ///< all is fog from here on, or from the camera's far clip if that is nearer
    float clouds = 0.4f;                 ///< 0 is a clear sky, 1 overcast
    Color cloudColor = White;
    float stars = 0;    ///< 0..1
    float sunSize = 3;  ///< degrees across the disc of the sun or moon; 0 for none
    /// Where the disc is seen. The sun's light mostly comes from behind the camera, where nobody would see it.
    Vec3 sunPlace{0.55f, 0.22f, 1};
    Color sunColor = Rgb(0xfff2d0);
};

/// Gives the scene its atmosphere, which may be changed at any time.
class Environment : public Visual {
public:
    Atmosphere _atmosphere;
    Ref<Light> _sun;

    void Illuminate(Lighting& lighting) const override;
};

struct Sunlight {
    Vec3 direction{0.45f, -0.7f, 0.55f};  ///< the way the light travels
    Color color = Rgb(0xffefd6);
    float intensity = 1;
    float shadowRange = 24;  ///< metres around the camera's focus; less is sharper

    bool operator==(const Sunlight&) const = default;
};

/// Gives `object` an Environment, and a child with its sun.
Environment& AddEnvironment(Object& object, const Atmosphere& atmosphere = {}, const Sunlight& sun = {});

}  // namespace engine
