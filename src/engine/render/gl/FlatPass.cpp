#include "engine/render/gl/FlatPass.h"

#include <array>

namespace engine::gl {
namespace {

void SetClip(const std::optional<Vec4>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec4 edges = glm::round(*clip);
    glEnable(GL_SCISSOR_TEST);
    glScissor(edges.x, edges.y, std::max(edges.z - edges.x, 0), std::max(edges.w - edges.y, 0));
}

/// Plain white, `side` pixels square.
TexturePtr Blank(int side) {
    return std::make_shared<const Texture>(
        Texture{side, side, std::vector<std::uint8_t>(size_t{4} * side * side, 255)});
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

bool FlatPass::WarmUp(size_t step, Depth depth) {
    // Plain colour, and pictures of both kinds of side: a driver compiles a variant anew for textures whose sides
    // are not powers of two.
    static const std::array<TexturePtr, 3> textures{nullptr, Blank(1), Blank(3)};
    if (step >= textures.size()) return false;
    // In clip space, a few pixels across; clear, so that it leaves nothing behind.
    const auto corner = [](float x, float y) { return DrawList::Vertex{.position = {x, y, 0}, .color = Transparent}; };
    Draw({{{.texture = textures[step], .vertices = {corner(0, 0), corner(0.01f, 0), corner(0, 0.01f)}}}}, Mat4(1),
         depth);
    return true;
}

}  // namespace engine::gl
