/*
 * Hands a mesh, its materials and its world bounds to the render queue. The bounds are cached:
 * moving, enabling or a new mesh empties them, and the next Submit works them out again.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/RenderQueue.h"
#include "engine/scene/Object.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : _materials(std::move(materials)), _mesh(std::move(mesh)) {}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    _bounds = {};
}

MaterialPtr MeshRenderer::GetMaterial(size_t slot) const {
    return slot < _materials.size() ? _materials[slot] : nullptr;
}

void MeshRenderer::SetMaterial(size_t slot, MaterialPtr material) {
    // Slots skipped by the resize stay null, which counts as having no material.
    if (slot >= _materials.size()) _materials.resize(slot + 1);
    _materials[slot] = std::move(material);
}

MaterialPtr MeshRenderer::OwnMaterial(size_t slot) {
    if (slot >= _copies.size()) _copies.resize(slot + 1);
    const MaterialPtr current = GetMaterial(slot);
    // A slot that was given another material since the last call no longer matches its copy, so it
    // is copied afresh; otherwise the same copy comes back and earlier changes survive. An empty
    // slot gets a default Material.
    if (!current || current != _copies[slot]) {
        _copies[slot] = MakeMaterial(current ? *current : Material{});
        SetMaterial(slot, _copies[slot]);
    }
    return _copies[slot];
}

Bounds MeshRenderer::WorldBounds() const {
    return _mesh ? Transformed(_mesh->bounds, Owner().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Submit(RenderQueue& queue) {
    // One that is photographed while hidden has not been told of its moves.
    if (_bounds.IsEmpty() || !IsActiveAndEnabled()) _bounds = WorldBounds();
    if (_bounds.IsEmpty()) return;
    const bool isFar = _farMesh && Distance(_bounds, queue.view.pose.position) > _farDistance;
    // The bounds are those of the detailed mesh even when the far one is drawn, so a far mesh
    // should not reach beyond them.
    queue.Add({isFar ? _farMesh : _mesh, _materials, Owner().WorldMatrix(), _bounds, _castsShadow, _receivesShadow});
}

MeshRenderer& AddMesh(Object& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    return object.Add<MeshRenderer>(std::move(mesh), std::move(materials));
}

}  // namespace engine
