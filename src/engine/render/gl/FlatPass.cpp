#include "engine/render/gl/FlatPass.h"

namespace engine::gl {
namespace {

void SetClip(const std::optional<Vec4>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec4 edges = glm::round(*clip);
    glEnable(GL_SCISSOR_TEST);
    glScissor(edges.x, edges.y, std::max(edges.z - edges.x, 0), std::max(edges.w - edges.y, 0));
}

}  // namespace

void FlatPass::Draw(const DrawList& list, const Mat4& toClip, Depth depth) {
    static_assert(sizeof(DrawList::Vertex) == (3 + 2 + 4) * sizeof(float));
    _vertices.clear();
    for (const auto& batch : list.batches)
        _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    if (_vertices.empty()) return;
    _buffer.Upload(_vertices.data(), std::span(_vertices).size_bytes(), GL_STREAM_DRAW);

    SetDepth(depth);
    SetBlending(true);
    SetCulling(false);
    GLint first = 0;
    for (const DrawList::Batch& batch : list.batches) {
        _shader.Use(batch.texture ? 1 : 0).Set("uToClip", toClip);
        if (batch.texture) _cache.Bind(Unit::Picture, batch.texture);
        SetClip(batch.clip);
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
    SetClip(std::nullopt);
}

}  // namespace engine::gl
