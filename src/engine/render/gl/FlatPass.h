#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/Shader.h"

namespace engine::gl {

/// Draws the painters' triangles.
class FlatPass {
public:
    explicit FlatPass(GpuCache& cache) : _cache(cache) {}

    void Draw(const DrawList& list, const Mat4& toClip, Depth depth);
    /// Draws a speck with one variant of the shader into the current target; false once `step` is past the last.
    bool WarmUp(size_t step, Depth depth);

private:
    GpuCache& _cache;
    Shader _shader{"flat"};
    VertexBuffer _buffer{3, 2, 4};
    std::vector<DrawList::Vertex> _vertices;
};

}  // namespace engine::gl
