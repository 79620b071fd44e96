#pragma once

#include <map>
#include <vector>

#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Visual.h"

namespace engine {

struct SceneryPiece {
    MeshPtr mesh;
    /// One for each slot, as for a MeshRenderer. Pieces are merged by material, so share a few and vary the tint.
    std::vector<MaterialPtr> materials;
    Vec3 position{0};  ///< in the world, wherever the Scenery's object is
    Quat rotation = NoRotation;
    Vec3 scale{1};  ///< a negative one mirrors
    Color tint;
    bool castsShadow = true;  ///< turn it off for ground and backdrops: it is the cheapest saving there is
    /// Metres from the camera beyond which it is left out. Only pieces of one range are merged, so use a few.
    float visibleRange = std::numeric_limits<float>::max();
};

/// All that never moves in a level. Adding a piece only files it under its place; neighbours are merged into one mesh
/// when they first come into view. A piece is seen whole or not at all, so cut long ones into lengths of about 30 m.
class Scenery : public Visual {
public:
    void Add(SceneryPiece piece);
    /// Around all pieces.
    const Bounds& WorldBounds() const { return _bounds; }

    void Submit(RenderQueue& queue) override;

private:
    struct Chunk {
        std::vector<SceneryPiece> pieces;
        Bounds bounds;
        MeshPtr merged;                              ///< null until it is seen, and again once it is left far behind
        std::vector<MaterialPtr> materials;          ///< of the slots of `merged`
        std::vector<std::vector<TriangleRun>> runs;  ///< of each slot of `merged`, a piece each

        void Merge();
    };

    /// Chunks of one width, at one depth, along the track.
    struct Row {
        int width;  ///< metres
        int depth;  ///< counted in widths
        bool castsShadow;
        float visibleRange;

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted <=> compares with for a pointer
        auto operator<=>(const Row&) const = default;
    };

    void ReleaseChunksOutside(float minX, float maxX);

    std::map<Row, std::map<int, Chunk>> _rows;  ///< each by x, counted in widths
    std::vector<Chunk*> _merged;
    Bounds _bounds;
};

}  // namespace engine
