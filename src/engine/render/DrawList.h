#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// Unlit, blended triangles in painting order: how the interface reaches the renderer.
struct DrawList {
    struct Vertex {
        Vec3 position{0};  ///< on screen: pixels from the bottom left corner; in the world: metres
        Vec2 uv{0};        ///< (0, 0) is the texture's top left corner
        Color color;
    };

    struct Batch {
        TexturePtr texture;            ///< none paints the plain vertex colour
        std::optional<Vec4> clip;      ///< on screen only: left, bottom, right and top, in pixels
        std::vector<Vertex> vertices;  ///< three a triangle, in either winding
    };

    std::vector<Batch> batches;
};

}  // namespace engine
