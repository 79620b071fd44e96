/*
 * Merges pieces of scenery into chunks, so that many small meshes take few draw calls. Add files
 * each piece under a row and a cell along x; Submit walks the cells near what the queue may want,
 * merges a chunk when it is first needed, and hands it over as one model. Merged meshes far from
 * the view are released again, while the pieces stay, so a chunk can be rebuilt at any time.
 */
#include "engine/render/Scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

constexpr int NarrowestChunk = 16;  // metres
// Ends the doubling below before an enormous piece could overflow the int.
constexpr int WidestChunk = 1 << 20;
const Mat4 Identity(1);

Mat4 MatrixOf(const SceneryPiece& piece) {
    // Read from the right: scaled first, then turned, then put in place.
    return glm::scale(glm::translate(Identity, piece.position) * glm::mat4_cast(piece.rotation), piece.scale);
}

Bounds WorldBoundsOf(const SceneryPiece& piece) {
    return Transformed(piece.mesh->bounds, MatrixOf(piece));
}

/// Wide enough for the piece, and wider away from the lane, where the camera takes in more of the track at once.
int ChunkWidthFor(const Bounds& bounds) {
    // Halving the length lets a piece be two chunks wide, which Submit's overhang allows for. One
    // 50 metres long at z = 150 needs max(25, 50) = 50, so the width doubles from 16 to 64.
    const float needed = std::max(bounds.Size().x / 2, std::abs(bounds.Center().z) / 3);
    int width = NarrowestChunk;
    while (static_cast<float>(width) < needed && width < WidestChunk) width *= 2;
    return width;
}

int Cell(float metres, int width) {
    // Rounds to the nearest cell, so cell n is centred on n * width: at width 16, 20 metres fall
    // into cell 1 and 30 into cell 2.
    return static_cast<int>(std::lround(metres / static_cast<float>(width)));
}

void AppendVertices(const SceneryPiece& piece, std::vector<Vertex>& vertices) {
    const Mat4 matrix = MatrixOf(piece);
    // The inverse transpose keeps normals upright on their surface under uneven scale, where the
    // plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (const Vertex& vertex : piece.mesh->vertices) {
        vertices.push_back({matrix * Vec4(vertex.position, 1), Normalized(normalMatrix * vertex.normal, AxisY),
                            vertex.color * piece.tint, vertex.glow});
    }
}

void AppendTriangles(const std::vector<std::uint32_t>& from, std::uint32_t firstVertex, bool mirrored,
                     std::vector<std::uint32_t>& to) {
    // Mirroring reverses the winding, so the last two corners change places: 0, 1, 2 becomes 0, 2,
    // 1.
    const size_t second = mirrored ? 2 : 1;
    for (size_t i = 0; i + 2 < from.size(); i += 3) {
        for (const size_t corner : {i, i + second, i + 3 - second}) to.push_back(firstVertex + from[corner]);
    }
}

}  // namespace

void Scenery::Add(SceneryPiece piece) {
    if (!piece.mesh || piece.mesh->bounds.IsEmpty()) return;
    const Bounds bounds = WorldBoundsOf(piece);
    const int width = ChunkWidthFor(bounds);
    // A merged chunk is submitted with one shadow flag and one range, so pieces that differ in
    // either must not share a row.
    Chunk& chunk = _rows[{width, Cell(bounds.Center().z, width), piece.castsShadow, piece.visibleRange}]
                        [Cell(bounds.Center().x, width)];
    for (const Vec3 corner : {bounds.min, bounds.max}) {
        chunk.bounds.Include(corner);
        _bounds.Include(corner);
    }
    chunk.pieces.push_back(std::move(piece));
    // The merged mesh lacks the new piece, so it is dropped along with its entry; the next Submit
    // that wants the chunk builds it anew.
    if (chunk.merged) std::erase(_merged, &chunk);
    chunk.merged = nullptr;
}

void Scenery::Chunk::Merge() {
    std::vector<std::pair<Bounds, const SceneryPiece*>> placed;
    placed.reserve(pieces.size());
    for (const SceneryPiece& piece : pieces) placed.emplace_back(WorldBoundsOf(piece), &piece);
    // Along the track, so that what a view sees of the chunk lies together in each slot.
    std::ranges::stable_sort(placed, std::less(), [](const auto& entry) { return entry.first.min.x; });

    auto mesh = std::make_shared<Mesh>();
    mesh->bounds = bounds;
    // Left over from an earlier merge if the chunk was released since.
    materials.clear();
    runs.clear();
    size_t vertexCount = 0;
    for (const SceneryPiece& piece : pieces) vertexCount += piece.mesh->vertices.size();
    mesh->vertices.reserve(vertexCount);

    for (const auto& [pieceBounds, piece] : placed) {
        const auto firstVertex = static_cast<std::uint32_t>(mesh->vertices.size());
        // An odd number of negative scales mirrors; two, as in (-1, -1, 1), only make a half turn.
        const bool mirrored = piece->scale.x * piece->scale.y * piece->scale.z < 0;
        AppendVertices(*piece, mesh->vertices);
        for (size_t slot = 0; slot < piece->mesh->slots.size(); ++slot) {
            const MaterialPtr material = slot < piece->materials.size() ? piece->materials[slot] : nullptr;
            // `materials`, the mesh's slots and `runs` grow together, so one index serves all
            // three. A null material gets a slot of its own, which the queue draws with its plain
            // one.
            const size_t mergedSlot = std::ranges::find(materials, material) - materials.begin();
            if (mergedSlot == materials.size()) {
                materials.push_back(material);
                mesh->slots.emplace_back();
                runs.emplace_back();
            }
            std::vector<std::uint32_t>& indices = mesh->slots[mergedSlot];
            const auto first = static_cast<std::uint32_t>(indices.size());
            AppendTriangles(piece->mesh->slots[slot], firstVertex, mirrored, indices);
            const auto corners = static_cast<std::uint32_t>(indices.size()) - first;
            if (corners > 0) runs[mergedSlot].push_back({pieceBounds, first, corners});
        }
    }
    // Set last, so that a chunk counts as merged only once its mesh is complete.
    merged = std::move(mesh);
}

void Scenery::Submit(RenderQueue& queue) {
    const Bounds extent = queue.Extent();
    const Vec3 eye = queue.view.pose.position;
    ReleaseChunksOutside(extent.min.x, extent.max.x);
    for (auto& [row, chunks] : _rows) {
        const bool castsShadow = row.castsShadow && queue.quality.sceneryCastsShadows;
        constexpr int Overhang = 2;  // chunks; a piece may be two wide, and lie at the edge of its own
        const auto end = chunks.upper_bound(Cell(extent.max.x, row.width) + Overhang);
        for (auto at = chunks.lower_bound(Cell(extent.min.x, row.width) - Overhang); at != end; ++at) {
            Chunk& chunk = at->second;
            // Measured to the nearest point of the chunk's box, which is the eye itself when it is
            // inside.
            if (glm::distance(eye, glm::clamp(eye, chunk.bounds.min, chunk.bounds.max)) > row.visibleRange) continue;
            if (!queue.Wants(chunk.bounds, castsShadow)) continue;
            if (!chunk.merged) {
                chunk.Merge();
                // These pointers lead into `_rows`, so chunks must not move while they are listed.
                _merged.push_back(&chunk);
            }
            // The vertices are already in world space, hence the identity. The queue keeps
            // addresses into the chunk, which must therefore stay unchanged until the picture is
            // drawn.
            queue.Add({chunk.merged, chunk.materials, Identity, chunk.bounds, castsShadow, true, chunk.runs});
        }
    }
}

void Scenery::ReleaseChunksOutside(float minX, float maxX) {
    constexpr float Margin = 100;  // metres; a respawn should find its surroundings still merged
    std::erase_if(_merged, [&](Chunk* chunk) {
        // With an extent from 0 to 300, a chunk that ends at -120 loses its mesh and one that ends
        // at -80 keeps it.
        if (chunk->bounds.max.x < minX - Margin || chunk->bounds.min.x > maxX + Margin) chunk->merged = nullptr;
        return !chunk->merged;
    });
}

}  // namespace engine
