/*
 * Turns rings and grids of points into pieces, and pieces into a finished Mesh. Skin joins
 * neighbouring rings with quads, closes the ends and uses the sign of the volume to make the
 * result face outwards. New pieces go through Add(Piece) into `_pieces`, and the reference that
 * comes back can still be edited. Assemble writes the mesh only when Build or BuildShaded is
 * called, so edits made before then count.
 */
#include "engine/geometry/MeshBuilder.h"

#include <stdexcept>

namespace engine {
namespace {

using Loop = std::vector<std::uint32_t>;

/// Adds the rings' points. Neighbours in one place become one point, which closes tips and poles.
std::vector<Loop> AddRings(Piece& piece, const std::vector<std::vector<Vec3>>& rings) {
    // The limit is on the squared distance, so points up to about 0.000003 apart count as one.
    const auto same = [](Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-11f; };
    std::vector<Loop> loops;
    for (size_t r = 0; r < rings.size(); ++r) {
        const std::vector<Vec3>& ring = rings[r];
        if (ring.size() != rings[0].size()) throw std::invalid_argument("the rings of a skin must be equally long");
        Loop loop;
        const auto pointAt = [&](size_t i) {
            // The ring before is asked first, so a point on a lathe's axis keeps one index from
            // ring to ring. `loops.back()` is still that earlier ring, because the current loop is
            // added only once it is full.
            if (r > 0 && same(ring[i], rings[r - 1][i])) return loops.back()[i];
            if (i > 0 && same(ring[i], ring[i - 1])) return loop.back();
            if (i > 0 && same(ring[i], ring[0])) return loop.front();
            return piece.AddPoint(ring[i]);
        };
        for (size_t i = 0; i < ring.size(); ++i) loop.push_back(pointAt(i));
        loops.push_back(std::move(loop));
    }
    return loops;
}

void AddBand(Piece& piece, const Loop& from, const Loop& to, Surface surface) {
    for (size_t i = 0; i < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        // The wrap of `next` closes the ring. Where points were joined, a quad can name one index
        // twice.
        piece.AddFace({from[i], from[next], to[next], to[i]}, surface);
    }
}

}  // namespace

Piece& MeshBuilder::Skin(const shapes::Skin& skin) {
    if (skin.rings.size() < 2) throw std::invalid_argument("a shape needs at least two rings, sections or points");
    Piece piece;
    const std::vector<Loop> loops = AddRings(piece, skin.rings);
    // Four rings give three bands when open, and four when closed, the last of which leads back to
    // ring 0.
    const size_t bands = loops.size() - (skin.closed ? 0 : 1);
    const auto surfaceOf = [&](size_t band) { return skin.bands.empty() ? skin.material : skin.bands.at(band); };
    for (size_t band = 0; band < bands; ++band) {
        AddBand(piece, loops[band], loops[(band + 1) % loops.size()], surfaceOf(band));
    }

    // Only a closed solid has an inside, so an open one is judged by a capped copy.
    Piece copy = skin.capped ? Piece() : piece;
    Piece& solid = skin.capped ? piece : copy;
    if (!skin.closed) {
        // The first cap runs backwards, so that both caps agree with the sides about which way is
        // out. Otherwise the sign of the volume would mean nothing.
        solid.AddPolygon({loops.front().rbegin(), loops.front().rend()}, surfaceOf(0));
        solid.AddPolygon(loops.back(), surfaceOf(bands - 1));
    }
    if (solid.Volume() < 0) piece.InsideOut();
    return Add(std::move(piece)).Smooth(40);
}

Piece& MeshBuilder::Grid(const shapes::Grid& grid) {
    Piece piece;
    const std::uint32_t stride = grid.columns + 1;
    for (int row = 0; row <= grid.rows; ++row) {
        for (int column = 0; column <= grid.columns; ++column) {
            const float u = static_cast<float>(column) / grid.columns, v = static_cast<float>(row) / grid.rows;
            // Indices run row by row: with 2 columns the stride is 3, and at row 1, column 1,
            // `last` is 4 and the face is 0, 3, 4, 1.
            const std::uint32_t last = piece.AddPoint(grid.point(u, v));
            if (row > 0 && column > 0) piece.AddFace({last - stride - 1, last - 1, last, last - stride}, grid.material);
        }
    }
    return Add(std::move(piece)).Smooth();
}

Piece& MeshBuilder::Polygon(const std::vector<Vec3>& corners, Surface material) {
    Piece piece;
    piece.AddPolygon(AddRings(piece, {corners}).front(), material);
    return Add(std::move(piece));
}

Piece& MeshBuilder::Group(const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder group;
    build(group);
    return Add(group);
}

Piece& MeshBuilder::Add(const MeshBuilder& other) {
    return Add(other.Merged());
}

Piece& MeshBuilder::Add(const Mesh& mesh) {
    Piece piece;
    for (const Vertex& vertex : mesh.vertices) piece.AddPoint(vertex.position, vertex.color);
    for (size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        const Loop& indices = mesh.slots[slot];
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Colours travel on the points, hence the white surface. Glow belongs to a face here,
            // so the first vertex's value stands for the triangle.
            const Surface surface(White, static_cast<int>(slot), mesh.vertices[indices[i]].glow);
            piece.AddFace({indices[i], indices[i + 1], indices[i + 2], indices[i + 2]}, surface);
        }
    }
    // A built mesh shares vertices only where it is smooth.
    return Add(std::move(piece)).Smooth(180);
}

Piece& MeshBuilder::Add(Piece piece) {
    return _pieces.emplace_back(std::move(piece));
}

Piece& MeshBuilder::All() {
    Piece all = Merged();
    _pieces.clear();
    return Add(std::move(all));
}

MeshPtr MeshBuilder::Build() const {
    return Assemble();
}

MeshPtr MeshBuilder::BuildShaded(const AmbientShade& shade) const {
    const std::shared_ptr<Mesh> mesh = Assemble();
    BakeAmbientShade(*mesh, shade);
    return mesh;
}

Piece MeshBuilder::Merged() const {
    Piece merged;
    for (const Piece& piece : _pieces) merged.Merge(piece);
    return merged;
}

std::shared_ptr<Mesh> MeshBuilder::Assemble() const {
    auto mesh = std::make_shared<Mesh>();
    for (const Piece& piece : _pieces) piece.AppendTo(*mesh);
    return mesh;
}

}  // namespace engine
