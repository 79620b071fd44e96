#pragma once

#include <vector>

#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace engine {

/// Draws a mesh where its object is. What never moves or hides is much cheaper as part of a Scenery.
class MeshRenderer : public Visual {
public:
    /// One for each slot of the mesh. A slot without one is drawn matt, in its vertex colours.
    std::vector<MaterialPtr> _materials;
    bool _castsShadow = true;
    bool _receivesShadow = true;
    /// Drawn in place of the mesh from `_farDistance` metres on, where fine detail is smaller than a pixel. It takes
    /// the same materials, slot for slot.
    MeshPtr _farMesh;
    float _farDistance = 0;

    explicit MeshRenderer(MeshPtr mesh = nullptr, std::vector<MaterialPtr> materials = {});

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    /// Null for a slot without one.
    MaterialPtr GetMaterial(size_t slot = 0) const;
    void SetMaterial(size_t slot, MaterialPtr material);
    /// The slot's material, first replaced by a copy unless it is one already: changing it changes this renderer alone.
    MaterialPtr OwnMaterial(size_t slot = 0);

    Bounds WorldBounds() const;

    void Submit(RenderQueue& queue) override;

private:
    void OnEnable() override { _bounds = {}; }
    void OnMoved() override { _bounds = {}; }

    MeshPtr _mesh;
    std::vector<MaterialPtr> _copies;  ///< made by OwnMaterial
    Bounds _bounds;                    ///< in the world; empty when it has to be worked out again
};

/// Gives `object` a MeshRenderer.
MeshRenderer& AddMesh(Object& object, MeshPtr mesh, std::vector<MaterialPtr> materials = {});

}  // namespace engine
