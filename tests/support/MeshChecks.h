/*
 * Measures and checks triangle meshes for tests. ForEachTriangle hands the three corners of each
 * triangle to a visitor, and the volume, closedness and normal checks are built on it. They depend
 * on the winding order of the corners, and none changes the mesh.
 */
#pragma once

#include <algorithm>
#include <array>
#include <map>

#include "engine/geometry/Mesh.h"

namespace engine {

// Each slot's index list must hold whole triangles, since the corners are read in threes.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (const auto& indices : mesh.slots) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            visit(mesh.vertices[indices[i]], mesh.vertices[indices[i + 1]], mesh.vertices[indices[i + 2]]);
        }
    }
}

// Sums signed tetrahedra from the origin to each triangle. Corners (1,0,0), (0,1,0), (0,0,1) add
// 1/6. The sum is the volume only for a closed mesh, and turns negative if the winding faces
// inwards.
inline float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
    });
    return volume;
}

/// Every edge is run along as often in one direction as in the other.
inline bool IsClosed(const Mesh& mesh) {
    // Keyed by exact positions rather than indices, so vertices doubled at a seam still match if
    // their coordinates are equal.
    std::map<std::array<float, 6>, int> balance;
    ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        for (const auto& [p, q] :
             {std::pair{a.position, b.position}, {b.position, c.position}, {c.position, a.position}}) {
            // An edge p to q counts +1 and its reverse -1. A neighbour with the same winding runs
            // q to p and brings both back to 0, while a lone triangle leaves six entries
            // unbalanced.
            ++balance[{p.x, p.y, p.z, q.x, q.y, q.z}];
            --balance[{q.x, q.y, q.z, p.x, p.y, p.z}];
        }
    });
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

inline int CountNormalsAgainstTheWinding(const Mesh& mesh) {
    int count = 0;
    ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vec3 outwards = glm::cross(b.position - a.position, c.position - a.position);
        // Written as a negation so that NaN counts too, as does a right angle. A triangle without
        // area adds 3.
        for (const Vertex& corner : {a, b, c}) count += !(glm::dot(outwards, corner.normal) > 0);
    });
    return count;
}

inline size_t TriangleCount(const Mesh& mesh) {
    size_t corners = 0;
    for (const auto& slot : mesh.slots) corners += slot.size();
    return corners / 3;
}

}  // namespace engine
