#include "engine/geometry/Coarsen.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

constexpr int CellBits = 17;    ///< an axis: far more cells than any stand-in asks for
constexpr int FacingBits = 12;  ///< six facings of each of up to 682 slots

/// The corners gathered in one cell, slot and facing.
struct Gathered {
    std::uint32_t index = 0;
    Vec3 normal{0};
    Color color = Transparent;
    float glow = 0;
    int count = 0;
};

/// 0 to 5: the axis along which a normal mostly points, and its sign.
int FacingOf(Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    return 2 * axis + (normal[axis] < 0 ? 1 : 0);
}

/// The cell of each corner, and the middle of the corners in each cell: every corner in a cell moves there, so
/// that faces which met still meet.
class Grid {
public:
    Grid(const Mesh& mesh, int cellsAcross) {
        const Vec3 size = mesh.bounds.Size();
        const float cell = std::max(std::max({size.x, size.y, size.z}) / static_cast<float>(cellsAcross), 1e-4f);
        _cellOf.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) {
            const glm::ivec3 at = glm::ivec3(glm::floor((vertex.position - mesh.bounds.min) / cell));
            const auto part = [](int value, int shift) {
                return static_cast<std::uint64_t>(std::clamp(value, 0, (1 << CellBits) - 1)) << shift;
            };
            const std::uint64_t key = part(at.x, 0) | part(at.y, CellBits) | part(at.z, 2 * CellBits);
            _cellOf.push_back(key);
            auto& [sum, count] = _middles[key];
            sum += vertex.position;
            ++count;
        }
    }

    std::uint64_t CellOf(std::uint32_t corner) const { return _cellOf.at(corner); }
    Vec3 MiddleOf(std::uint64_t cell) const {
        const auto& [sum, count] = _middles.at(cell);
        return sum / static_cast<float>(count);
    }

private:
    std::vector<std::uint64_t> _cellOf;
    std::unordered_map<std::uint64_t, std::pair<Vec3, int>> _middles;
};

}  // namespace

Mesh Coarsened(const Mesh& mesh, int cellsAcross) {
    const Grid grid(mesh, cellsAcross);
    Mesh coarse;
    coarse.slots.resize(mesh.slots.size());
    std::unordered_map<std::uint64_t, Gathered> gathered;

    const auto gather = [&](std::uint32_t source, size_t slot) -> std::uint32_t {
        const Vertex& vertex = mesh.vertices.at(source);
        const std::uint64_t cell = grid.CellOf(source);
        const auto [entry, isNew] =
            gathered.try_emplace(cell << FacingBits | (slot * 6 + static_cast<size_t>(FacingOf(vertex.normal))));
        Gathered& corner = entry->second;
        if (isNew) {
            corner.index = static_cast<std::uint32_t>(coarse.vertices.size());
            coarse.vertices.push_back({grid.MiddleOf(cell)});
            coarse.bounds.Include(coarse.vertices.back().position);
        }
        // Weighed by the triangles that use it.
        corner.normal += vertex.normal;
        corner.color = corner.color + vertex.color;
        corner.glow = std::max(corner.glow, vertex.glow);
        ++corner.count;
        return corner.index;
    };

    for (size_t slot = 0; slot < mesh.slots.size() && slot * 6 < (1u << FacingBits); ++slot) {
        const std::vector<std::uint32_t>& source = mesh.slots[slot];
        for (size_t i = 0; i + 2 < source.size(); i += 3) {
            const std::uint64_t a = grid.CellOf(source[i]), b = grid.CellOf(source[i + 1]),
                                c = grid.CellOf(source[i + 2]);
            if (a == b || b == c || c == a) continue;
            // Left whole, even where two come out the same: a closed mesh stays closed.
            for (size_t k = 0; k < 3; ++k) coarse.slots[slot].push_back(gather(source[i + k], slot));
        }
    }

    for (const auto& [key, corner] : gathered) {
        Vertex& vertex = coarse.vertices[corner.index];
        vertex.normal = Normalized(corner.normal, AxisY);
        vertex.color = corner.color * (1.f / static_cast<float>(corner.count));
        vertex.glow = corner.glow;
    }
    return coarse;
}

}  // namespace engine
