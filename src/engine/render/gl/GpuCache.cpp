/*
 * Uploads meshes and textures when they are first used and reuses the copies after that. Copies
 * are found by the address of the original, and a weak pointer beside each tells whether that
 * original still lives, since an address can be reused. A texture is also uploaded again when its
 * revision differs, by rows where the picture records them. DropUnused frees the copies whose
 * originals are gone.
 */
#include "engine/render/gl/GpuCache.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/scene/Log.h"

namespace engine::gl {

void GpuCache::GpuMesh::Upload(const MeshPtr& mesh) {
    // Must agree with the attribute sizes given to `vertices`.
    static_assert(sizeof(Vertex) == (3 + 3 + 4 + 1) * sizeof(float));
    original = mesh;
    vertices.Upload(mesh->vertices.data(), mesh->vertices.size() * sizeof(Vertex), GL_STATIC_DRAW);

    std::vector<std::uint32_t> all;
    slotOffsets.clear();
    for (const auto& slot : mesh->slots) {
        // Slots share one index buffer: if the first has 6 indices, the second starts at byte 24.
        slotOffsets.push_back(all.size() * sizeof(std::uint32_t));
        all.insert(all.end(), slot.begin(), slot.end());
    }
    // The index buffer binding is stored in the vertex array that the upload above has just bound,
    // so Draw gets both back with one Bind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(all).size_bytes(), all.data(), GL_STATIC_DRAW);
}

void GpuCache::Draw(const MeshPtr& mesh, size_t slot, std::uint32_t first, std::uint32_t corners) {
    GpuMesh& copy = _meshes[mesh.get()];
    // Either new, or left by a mesh that had the same address.
    if (copy.original.expired()) copy.Upload(mesh);
    copy.vertices.Bind();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GLES takes the offset into the index buffer as a pointer
    const void* start = reinterpret_cast<const void*>(copy.slotOffsets[slot] + first * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(corners), GL_UNSIGNED_INT, start);
}

void GpuCache::Bind(Unit unit, const TexturePtr& texture, GLint wrap) {
    GpuTexture& copy = _textures[texture.get()];
    BindTexture(unit, copy.name);
    const bool isKnown = !copy.original.expired();
    // The texture is bound by now, so an unchanged one needs nothing more.
    if (isKnown && copy.revision == texture->revision) return;
    // Noted before the size check, so a malformed picture is reported once for each revision and
    // not at every bind. The old value tells UploadRows what the GPU already has.
    const unsigned uploaded = std::exchange(copy.revision, texture->revision);
    copy.original = texture;
    if (texture->pixels.size() != size_t{4} * texture->width * texture->height) {
        return Log::Error("a texture of {} by {} pixels holds {} bytes", texture->width, texture->height,
                          texture->pixels.size());
    }
    // Rows can only replace part of an existing image, so a new copy takes the full upload.
    if (isKnown && texture->rowRevisions.size() == size_t(texture->height)) return UploadRows(*texture, uploaded);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.data());
    // `wrap` takes effect with a full upload; other binds leave it as it was.
    SetSampling(wrap);
}

void GpuCache::UploadRows(const Texture& texture, unsigned uploaded) {
    // Sends one block from the first newer row to the last, with unchanged rows between them. For
    // row revisions {1, 3, 1, 4, 2} and `uploaded` 2, `top` is 1 and `rows` is 3.
    const auto isNewer = [uploaded](unsigned revision) { return revision > uploaded; };
    const auto first = std::ranges::find_if(texture.rowRevisions, isNewer);
    if (first == texture.rowRevisions.end()) return;
    const auto top = static_cast<int>(first - texture.rowRevisions.begin());
    const auto last = std::ranges::find_if(texture.rowRevisions.rbegin(), texture.rowRevisions.rend(), isNewer);
    const auto rows = static_cast<int>(texture.rowRevisions.rend() - last) - top;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels.data() + size_t{4} * texture.width * top);
}

void GpuCache::DropUnused() {
    // Erasing an entry deletes its GL objects, so the context must be current.
    const auto isUnused = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isUnused);
    std::erase_if(_textures, isUnused);
}

}  // namespace engine::gl
