#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"

namespace engine {

/// Triangles that lie together in the index list of a slot, such as one piece of a merged mesh.
struct TriangleRun {
    Bounds bounds;        ///< in the world
    std::uint32_t first;  ///< corners into the slot
    std::uint32_t corners;
};

/// A mesh somewhere in the world.
struct Model {
    const MeshPtr& mesh;
    std::span<const MaterialPtr> materials;
    const Mat4& matrix;
    const Bounds& bounds;  ///< in the world
    bool castsShadow;
    bool receivesShadow;
    /// For each slot, its runs in index order. Only the stretch from the first run that is wanted to the last is drawn;
    /// a slot without runs, or a coarse stand-in, is drawn whole.
    std::span<const std::vector<TriangleRun>> runs = {};
};

/// Everything that one picture shows, culled and in drawing order. It points into the scene, so it lasts for one call.
class RenderQueue {
public:
    /// One slot of a mesh.
    struct Surface {
        const MeshPtr* mesh;
        size_t slot;
        const Material* material;
        const Mat4* matrix;
        Bounds bounds;
        bool inShadowMap;
        float distance;
        std::uint32_t first;  ///< corners into the slot
        std::uint32_t corners;

        size_t Triangles() const { return corners / 3; }
    };

    struct SpriteVertex {
        Vec3 position;
        Vec2 corner;  ///< -1..1 across the sprite
        Vec4 color;   ///< premultiplied; light has no alpha
    };

    /// Sprites of one look that are sorted as one.
    struct SpriteRun {
        ParticleLook look;
        size_t firstVertex;
        size_t vertexCount;
        float distance;
    };

    RenderQueue(std::span<Visual* const> visuals, const View& view, const Quality& quality, Lighting lighting = {});

    bool Sees(const Bounds& bounds) const { return _frustum.Touches(bounds); }
    /// Whether something there is seen, or may throw a shadow on what is.
    bool Wants(const Bounds& bounds, bool castsShadow) const;
    /// Around all that it may want.
    Bounds Extent() const;

    void Add(const Model& model);

    /// Starts a run of sprites around `place`; see ParticleOptions for `glow`.
    void BeginSprites(ParticleLook look, float glow, Vec3 place);
    /// `right` and `up` reach from the centre to the edges.
    void AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color);
    /// Three make a triangle.
    void AddSpriteVertex(Vec3 position, Vec2 corner, Color color);

    const View view;
    const Quality quality;
    Lighting lighting;
    std::optional<Mat4> shadowMatrix;

    std::vector<Surface> casters;
    std::vector<Surface> opaque;     ///< front to back
    std::vector<Surface> blended;    ///< back to front
    std::vector<SpriteRun> sprites;  ///< back to front
    std::vector<SpriteVertex> spriteVertices;

private:
    /// Whether its radius covers fewer pixels than this, on a picture 720 lines high.
    bool LooksSmallerThan(const Bounds& bounds, float pixels) const;
    const MeshPtr& ShownMesh(const Model& model);
    const MeshPtr& ShadowMesh(const Model& model);
    bool InShadowMap(const Bounds& bounds) const { return _shadowFrustum && _shadowFrustum->Touches(bounds); }
    Vec4 SpriteColor(Vec3 position, Color color) const;

    Frustum _frustum;
    std::optional<Frustum> _shadowFrustum;
    Vec2 _fogRamp{0};
    float _shadowTexel = 0;  ///< metres
    /// Of meshes that may still be given coarse stand-ins in this picture.
    size_t _coarseningBudget = 20000;
    Vec3 _spriteLight{1};
    float _spriteGlow = 0;
};

}  // namespace engine
