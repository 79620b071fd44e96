#pragma once

#include <vector>

#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// A road along a chain of bezier curves, drawn and solid. Each curve added rebuilds it, so it can be ridden at once.
/// The surface is a child that takes this object's tag and layer.
class SplineRoad : public Component {
public:
    float _width = 5;         ///< metres, across the depth
    float _thickness = 0.8f;  ///< metres, below the riding surface
    Color _top = Rgb(0x9aa0a8);
    Color _sides = Rgb(0x4a535f);
    /// In the world. The first is where the road begins; each further one ends a curve.
    std::vector<Vec3> _points;

    /// Adds a curve from the last point to `end`, given in the world. The road lies flat across `up`.
    void AddCurve(Vec3 end, Vec3 up = AxisY);
    size_t CurveCount() const { return _points.empty() ? 0 : _points.size() - 1; }

private:
    void Awake() override;
    void Rebuild();

    Vec3 _up = AxisY;
    Ref<Object> _surface;
};

/// A control point of a 2.5D terrain, on an object below the terrain's point holder. Its handles are local offsets.
class BezierControlPoint : public Component {
public:
    enum class HandleType { Free, Aligned, Mirrored };

    HandleType _handleType = HandleType::Mirrored;
    Vec3 _handle1{-2, 0, 0};  ///< towards the previous point
    Vec3 _handle2{2, 0, 0};   ///< towards the next

    void SetHandleType(HandleType type);
    /// Under a mirrored or aligned type the second handle follows.
    void SetHandle1LocalPosition(Vec3 position);
};

/// Solid land whose top runs through the control points below `_points`, in their order, from bezier curve to bezier
/// curve. It lies at its own depth, from its object's z, and rebuilds itself whenever the points change.
class BezierTerrain : public Component {
public:
    Ref<Object> _points;
    float _width = 8;     ///< metres, across the depth
    float _footing = 10;  ///< metres below the lowest point
    Color _top = Rgb(0x8a9a5b);
    Color _sides = Rgb(0x6b5a43);

    /// Whether it stands now on as many points as there are; false while there are fewer than two.
    bool IsBuilt() const { return _surface.operator bool(); }
    /// The height of its top at a world x, if it has one there.
    bool HeightAt(float x, float& height) const;

private:
    void LateUpdate() override;
    void Rebuild(const std::vector<Vec3>& line);

    std::vector<Vec3> _built;  ///< the points of the last build, in the world
    std::vector<Vec2> _line;   ///< the top, in the world
    Ref<Object> _surface;
};

}  // namespace engine
