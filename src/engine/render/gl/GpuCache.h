#pragma once

#include <unordered_map>

#include "engine/geometry/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// The GPU's copies of meshes and textures, each made on first use and kept for as long as its original lives.
class GpuCache {
public:
    /// `corners` of a slot from its `first`.
    void Draw(const MeshPtr& mesh, size_t slot, std::uint32_t first, std::uint32_t corners);
    void Bind(Unit unit, const TexturePtr& texture, GLint wrap = GL_CLAMP_TO_EDGE);

    void DropUnused();
    size_t MeshCount() const { return _meshes.size(); }
    size_t TextureCount() const { return _textures.size(); }

private:
    /// The rows that changed after revision `uploaded`.
    static void UploadRows(const Texture& texture, unsigned uploaded);

    struct GpuMesh {
        std::weak_ptr<const Mesh> original;
        VertexBuffer vertices{3, 3, 4, 1};
        Buffer indices;
        std::vector<size_t> slotOffsets;  ///< bytes

        void Upload(const MeshPtr& mesh);
    };

    struct GpuTexture {
        std::weak_ptr<const Texture> original;
        TextureName name;
        unsigned revision = 0;
    };

    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    std::unordered_map<const Texture*, GpuTexture> _textures;
};

}  // namespace engine::gl
