#include "engine/render/CoarseMeshes.h"

#include <unordered_map>

#include "engine/geometry/Coarsen.h"

namespace engine::CoarseMeshes {
namespace {

constexpr int CellsAcross = 8;
constexpr size_t FewestTriangles = 48;  ///< a smaller mesh is drawn as it is
constexpr float LeastSaving = 0.3f;     ///< share of the triangles; a mesh that would keep more stands for itself

struct Entry {
    std::weak_ptr<const Mesh> original;
    MeshPtr standIn;  ///< none where the mesh stands for itself
};

size_t TrianglesOf(const Mesh& mesh) {
    size_t corners = 0;
    for (const auto& slot : mesh.slots) corners += slot.size();
    return corners / 3;
}

class Cache {
public:
    const MeshPtr& For(const MeshPtr& mesh, size_t& budget) {
        const auto found = _entries.find(mesh.get());
        // Either new, or left by a mesh that had the same address.
        if (found != _entries.end() && !found->second.original.expired()) return Either(found->second, mesh);

        const size_t triangles = TrianglesOf(*mesh);
        if (triangles < FewestTriangles) return Keep(mesh, nullptr);
        if (triangles > budget) return mesh;
        budget -= triangles;
        auto standIn = std::make_shared<const Mesh>(Coarsened(*mesh, CellsAcross));
        const bool isWorthIt = TrianglesOf(*standIn) <= (1 - LeastSaving) * static_cast<float>(triangles);
        return Keep(mesh, isWorthIt ? std::move(standIn) : nullptr);
    }

private:
    static const MeshPtr& Either(const Entry& entry, const MeshPtr& mesh) {
        return entry.standIn ? entry.standIn : mesh;
    }

    const MeshPtr& Keep(const MeshPtr& mesh, MeshPtr standIn) {
        if (_entries.size() >= 2 * _keptAfterPruning) Prune();
        Entry& entry = _entries[mesh.get()];
        entry = {mesh, std::move(standIn)};
        return Either(entry, mesh);
    }

    void Prune() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.original.expired(); });
        _keptAfterPruning = std::max<size_t>(_entries.size(), 64);
    }

    std::unordered_map<const Mesh*, Entry> _entries;
    size_t _keptAfterPruning = 64;
};

}  // namespace

const MeshPtr& For(const MeshPtr& mesh, size_t& budget) {
    static Cache cache;
    return cache.For(mesh, budget);
}

}  // namespace engine::CoarseMeshes
