/*
 * Turns lines of points into solid bands that are both drawn and collided with. SplineRoad samples
 * a smooth spline through its points, while BezierTerrain evaluates the curves between its control
 * points. Both make the line relative to their object's position and pass it through BandMesh to
 * Resurface, which swaps the old child for a new one. A road rebuilds on Awake and AddCurve;
 * terrain checks its points in each LateUpdate.
 */
#include "engine/geometry/TrackSurfaces.h"

#include <cmath>
#include <functional>

#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Spline.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

/// A solid band under a line that runs to +x: its top, both sides, its bottom and its ends. `bottom` gives the height
/// of the underside below each point of the line.
MeshPtr BandMesh(const std::vector<Vec2>& top, const std::function<float(size_t)>& bottom, Vec2 depths, Color topColor,
                 Color sides) {
    Piece piece;
    // The four corners of the band at one point of the line: near is at depths.x and far at
    // depths.y.
    struct Ring {
        std::uint32_t topNear, topFar, bottomNear, bottomFar;
    };
    std::vector<Ring> rings;
    for (size_t i = 0; i < top.size(); ++i) {
        const Vec2 low{top[i].x, bottom(i)};
        rings.push_back({piece.AddPoint({top[i], depths.x}), piece.AddPoint({top[i], depths.y}),
                         piece.AddPoint({low, depths.x}), piece.AddPoint({low, depths.y})});
    }
    const Surface surface{topColor}, side{sides};
    for (size_t i = 1; i < rings.size(); ++i) {
        const Ring& a = rings[i - 1];
        const Ring& b = rings[i];
        // The corner orders make the faces look outwards only while the line runs to +x and
        // depths.x is the smaller depth.
        piece.AddFace({a.topNear, a.topFar, b.topFar, b.topNear}, surface);
        piece.AddFace({a.topNear, b.topNear, b.bottomNear, a.bottomNear}, side);
        piece.AddFace({b.topFar, a.topFar, a.bottomFar, b.bottomFar}, side);
        piece.AddFace({b.bottomNear, b.bottomFar, a.bottomFar, a.bottomNear}, side);
    }
    // The first and last rings are read unconditionally, so the line must not be empty.
    const Ring& first = rings.front();
    const Ring& last = rings.back();
    piece.AddFace({first.topNear, first.bottomNear, first.bottomFar, first.topFar}, side);
    piece.AddFace({last.topFar, last.bottomFar, last.bottomNear, last.topNear}, side);
    MeshBuilder builder;
    // Neighbouring faces share points, so bends below 30 degrees along the line shade smoothly
    // while the square edges stay crisp.
    builder.Add(std::move(piece)).Smooth(30);
    return builder.Build();
}

/// Replaces `surface` by a new child of `owner` that draws `mesh` and stands on it.
void Resurface(Object& owner, Ref<Object>& surface, const MeshPtr& mesh) {
    if (surface) surface->SetActive(false).Destroy();
    Object& made = owner.CreateChild("Surface");
    made.SetTag(owner.Tag()).SetLayer(owner.GetLayer());
    // The line was only shifted by the owner's position, not turned, so the child must not be
    // turned either.
    made.SetRotation(NoRotation);
    AddMesh(made, mesh);
    made.Add<MeshCollider>(mesh);
    surface = made;
}

}  // namespace

void SplineRoad::Awake() {
    Rebuild();
}

// The whole road is rebuilt because the former last point now has a neighbour beyond it, which
// changes the handle there and so the curve before it.
void SplineRoad::AddCurve(Vec3 end, Vec3 up) {
    _points.push_back(end);
    _up = up;
    Rebuild();
}

void SplineRoad::Rebuild() {
    if (_points.size() < 2) return;
    const Spline spline = Spline::CatmullRom(_points);
    const Vec3 origin = Owner().Position();
    std::vector<Vec2> line;
    // Steps are at most about a metre long: 12.3 metres give 13 steps and 14 points. At least one
    // step keeps both a start and an end.
    for (const Vec3& point : spline.Sample(std::max(1, static_cast<int>(std::ceil(spline.Length())))))
        line.push_back(Vec2(point - origin));
    // Across the way the road runs and its up: the depth, for a road in the plane of the track.
    const float middle = _points.front().z - origin.z;
    const Vec2 depths{middle - _width / 2, middle + _width / 2};
    const float thickness = _thickness;
    Resurface(Owner(), _surface,
              BandMesh(
                  line, [&line, thickness](size_t i) { return line[i].y - thickness; }, depths, _top, _sides));
}

// Setting the first handle again to its own value makes the second follow the new type at once.
void BezierControlPoint::SetHandleType(HandleType type) {
    _handleType = type;
    SetHandle1LocalPosition(_handle1);
}

void BezierControlPoint::SetHandle1LocalPosition(Vec3 position) {
    _handle1 = position;
    if (_handleType == HandleType::Mirrored) _handle2 = -position;
    // Only the direction follows, and the length stays: with a second handle 2 long, (-3, 0, 0)
    // makes it (2, 0, 0).
    if (_handleType == HandleType::Aligned) _handle2 = -glm::normalize(position) * glm::length(_handle2);
}

void BezierTerrain::LateUpdate() {
    std::vector<Vec3> line;
    if (_points) {
        for (const Ref<Object>& child : _points->Children()) {
            if (!child->IsActiveSelf()) continue;
            const Ref<BezierControlPoint> point = child->Get<BezierControlPoint>();
            if (!point) continue;
            line.insert(line.end(), {child->Position(), point->_handle1, point->_handle2});
        }
    }
    // Only the points are compared, so a change of width, footing or colour alone does not rebuild
    // the land.
    if (line == _built) return;
    _built = line;
    Rebuild(line);
}

void BezierTerrain::Rebuild(const std::vector<Vec3>& points) {
    // Cleared before the early return, so that HeightAt finds nothing once the surface is gone.
    _line.clear();
    if (points.size() < 6) {
        if (_surface) _surface->SetActive(false).Destroy();
        _surface = nullptr;
        return;
    }
    constexpr int Steps = 12;  // a curve
    // Each control point takes three entries: position, first handle, second handle. Three points
    // make 9 entries and two curves, and the line gets 13 + 12 = 25 points, since a later curve
    // skips the start it shares with the one before.
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        const Vec3 from = points[i], to = points[i + 3];
        for (int step = i == 0 ? 0 : 1; step <= Steps; ++step)
            _line.push_back(Vec2(
                CubicBezier(from, from + points[i + 2], to + points[i + 4], to, static_cast<float>(step) / Steps)));
    }
    float lowest = _line.front().y;
    for (const Vec2& point : _line) lowest = std::min(lowest, point.y);
    const Vec2 origin = Vec2(Owner().Position());
    std::vector<Vec2> local;
    for (const Vec2& point : _line) local.push_back(point - origin);
    // The underside is flat and relative to the object: with the lowest point at 3, the object at
    // 1 and a footing of 10 it lies at -8, which is -7 in the world.
    const float floor = lowest - origin.y - _footing;
    Resurface(Owner(), _surface,
              BandMesh(
                  local, [floor](size_t) { return floor; }, {-_width / 2, _width / 2}, _top, _sides));
}

// The first stretch that spans `x` wins where the line doubles back. Upright stretches are
// skipped, as they would divide by 0, and `height` is left alone when the result is false. Between
// (2, 1) and (4, 5), an x of 3 gives 3.
bool BezierTerrain::HeightAt(float x, float& height) const {
    for (size_t i = 1; i < _line.size(); ++i) {
        const Vec2 a = _line[i - 1], b = _line[i];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x) || a.x == b.x) continue;
        height = glm::mix(a.y, b.y, (x - a.x) / (b.x - a.x));
        return true;
    }
    return false;
}

}  // namespace engine
