#pragma once

#include <memory>

#include "engine/geometry/Color.h"

namespace engine {

enum class Shading {
    Lit,
    Unlit,     ///< shows its own colour, whatever the light
    Hologram,  ///< see-through, with bright outlines and running scan lines; always blended
    Liquid,    ///< a level surface with moving ripples; `emission` shines in their troughs (lava, acid)
};

enum class Blend {
    Opaque,
    Transparent,  ///< by the alpha of colour and vertex
    Additive,     ///< adds its light to what lies behind: flames, beams, lamp cones
};

/// How a surface looks. It is read at every frame, so a change shows at once on everything that shares it.
/// Materials with a path are registered in Resources<Material>.
struct Material {
    Color color;             ///< multiplied by the vertex colour
    Color emission = Black;  ///< light of its own, added to the lit colour
    bool emissionOn = true;
    float gloss = 0;  ///< 0 is matt; towards 1 the sun's highlight gets tighter and the sky is mirrored
    float metal = 0;  ///< 1 mirrors sky and ground in the material's own colour
    float rim = 0;    ///< 0..1: a light edge that lifts a shape off its background
    float grain = 0;  ///< 0..1: mottles large plain surfaces such as soil, rock and concrete; fixed in the world
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    float fog = 1;  ///< the share of the scene's fog that it takes; less keeps far silhouettes and lamps visible
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(const Material& material = {}) {
    return std::make_shared<Material>(material);
}

}  // namespace engine
