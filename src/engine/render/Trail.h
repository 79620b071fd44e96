#pragma once

#include <vector>

#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"
#include "engine/render/Visual.h"

namespace engine {

struct TrailOptions {
    float time = 0.4f;   ///< seconds that a point of it lasts
    float width = 0.2f;  ///< metres, at the object
    float endWidth = 0;
    Color color;
    Color endColor = White.WithAlpha(0);
    float glow = 0.6f;  ///< as for particles
};

/// A ribbon along the path that its object has just taken. Hiding the object clears it.
class Trail : public Visual {
public:
    TrailOptions _options;

    explicit Trail(const TrailOptions& options = {}) : _options(options) {}

    /// For after a jump to another place.
    void Clear() { _points.clear(); }

    void Submit(RenderQueue& queue) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    std::vector<Point> _points;  ///< oldest first
};

Trail& AddTrail(Object& object, const TrailOptions& options);

}  // namespace engine
