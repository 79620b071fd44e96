#pragma once

#include <optional>

#include "engine/geometry/Mesh.h"

namespace engine {

struct AmbientShade {
    float strength = 0.5f;        ///< how much darker a wholly enclosed vertex gets
    float reach = 0;              ///< metres within which geometry shades; 0 is a fifth of the mesh's size
    std::optional<float> ground;  ///< the height of a floor that shades too
};

/// Darkens the vertices that see little of the sky. Glowing ones are spared.
void BakeAmbientShade(Mesh& mesh, const AmbientShade& shade);

}  // namespace engine
