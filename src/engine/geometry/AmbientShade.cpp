#include "engine/geometry/AmbientShade.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int CellsAcross = 48;  ///< along the mesh's longest side
constexpr int StepsPerRay = 6;
constexpr int RayCount = 26;  ///< over the whole sphere; a vertex uses the third or so that leave its surface steeply

/// Which cells of a coarse grid the mesh's surface passes through.
class Voxels {
public:
    explicit Voxels(const Mesh& mesh) : _origin(mesh.bounds.min) {
        const Vec3 size = mesh.bounds.Size();
        _cell = std::max({size.x, size.y, size.z, 1e-3f}) / CellsAcross;
        _counts = glm::ivec3(size / _cell) + 1;
        _filled.resize(_counts.x * _counts.y * _counts.z);
        for (const auto& indices : mesh.slots) {
            const auto at = [&](size_t i) { return mesh.vertices[indices[i]].position; };
            for (size_t i = 0; i + 2 < indices.size(); i += 3) Fill(at(i), at(i + 1), at(i + 2));
        }
    }

    float CellSize() const { return _cell; }

    bool IsFilled(Vec3 point) const {
        const int index = IndexOf(point);
        return index >= 0 && _filled[index];
    }

private:
    int IndexOf(Vec3 point) const {
        const Vec3 place = (point - _origin) / _cell;
        const glm::ivec3 cell(place);
        if (place.x < 0 || place.y < 0 || place.z < 0) return -1;
        if (cell.x >= _counts.x || cell.y >= _counts.y || cell.z >= _counts.z) return -1;
        return (cell.z * _counts.y + cell.y) * _counts.x + cell.x;
    }

    int StepsBetween(Vec3 a, Vec3 b) const { return static_cast<int>(glm::distance(a, b) / _cell) + 1; }

    void Fill(Vec3 a, Vec3 b, Vec3 c) {
        const int rows = std::max(StepsBetween(a, b), StepsBetween(a, c));
        for (int row = 0; row <= rows; ++row) {
            const float down = static_cast<float>(row) / rows;
            const Vec3 left = glm::mix(a, b, down), right = glm::mix(a, c, down);
            for (int column = 0, columns = StepsBetween(left, right); column <= columns; ++column) {
                const int index = IndexOf(glm::mix(left, right, static_cast<float>(column) / columns));
                if (index >= 0) _filled[index] = true;
            }
        }
    }

    Vec3 _origin;
    float _cell;
    glm::ivec3 _counts;
    std::vector<char> _filled;
};

/// Towards the faces, edges and corners of a cube, so that symmetric models are shaded symmetrically.
std::array<Vec3, RayCount> Rays() {
    std::array<Vec3, RayCount> rays;
    for (int cell = 0, count = 0; cell < 27; ++cell) {
        const Vec3 towards(cell % 3 - 1, cell / 3 % 3 - 1, cell / 9 - 1);
        if (towards != Vec3(0)) rays[count++] = glm::normalize(towards);
    }
    return rays;
}

/// 1 for a ray blocked at once, falling to 0 for one that is free for all of its reach.
float Blockage(const Voxels& voxels, Vec3 start, Vec3 ray, const AmbientShade& shade) {
    for (int step = 0; step < StepsPerRay; ++step) {
        const float share = static_cast<float>(step) / StepsPerRay;
        const Vec3 point = start + ray * (shade.reach * share * (1 + share) / 2 + voxels.CellSize() / 2);
        if ((shade.ground && point.y < *shade.ground) || voxels.IsFilled(point)) return 1 - share * share;
    }
    return 0;
}

}  // namespace

void BakeAmbientShade(Mesh& mesh, const AmbientShade& shade) {
    if (mesh.bounds.IsEmpty()) return;
    static const std::array<Vec3, RayCount> rays = Rays();
    const Voxels voxels(mesh);
    AmbientShade resolved = shade;
    if (shade.reach <= 0) resolved.reach = voxels.CellSize() * CellsAcross / 5;

    for (Vertex& vertex : mesh.vertices) {
        // Far enough out to be clear of the cells of the vertex's own surface, however that is tilted.
        const Vec3 start = vertex.position + vertex.normal * (1.7f * voxels.CellSize());
        float blocked = 0;
        float total = 0;
        for (const Vec3 ray : rays) {
            const float weight = glm::dot(ray, vertex.normal);
            if (weight < 0.2f) continue;
            blocked += weight * Blockage(voxels, start, ray, resolved);
            total += weight;
        }
        vertex.color = vertex.color.Shaded(1 - shade.strength * Clamp01(1 - vertex.glow) * blocked / total);
    }
}

}  // namespace engine
