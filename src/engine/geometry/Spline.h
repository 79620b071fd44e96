#pragma once

#include <vector>

#include "engine/geometry/Math.h"

namespace engine {

/// The cubic bezier curve from `a` to `d` with handles `b` and `c`, at `t` in 0..1.
template <class T>
T CubicBezier(const T& a, const T& b, const T& c, const T& d, float t) {
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

/// A path of cubic segments, measured so that it can be travelled at an even speed.
/// Distances are metres from the start; they wrap on a closed path and are clamped on an open one.
class Spline {
public:
    enum class Ends { Open, Closed };

    /// Smoothly through every point, without loops where the points are unevenly spaced.
    static Spline CatmullRom(const std::vector<Vec3>& points, Ends ends = Ends::Open);
    static Spline Linear(const std::vector<Vec3>& points, Ends ends = Ends::Open);
    /// From point, handle, handle, point, handle, handle, point and so on.
    static Spline Bezier(std::vector<Vec3> controls);

    float Length() const { return _distances.back(); }
    Vec3 PointAt(float distance) const;
    /// The unit direction of travel.
    Vec3 TangentAt(float distance) const;

    int SegmentCount() const { return static_cast<int>(_controls.size() / 3); }
    /// How far along the path its given point number `index` lies.
    float DistanceOfPoint(int index) const;
    /// By the curve's own parameter, which runs from 0 to SegmentCount() and is whole at the given points.
    Vec3 PointAtParameter(float parameter) const;

    /// `steps` + 1 evenly spaced points from start to end.
    std::vector<Vec3> Sample(int steps) const;

private:
    Spline(std::vector<Vec3> controls, Ends ends);

    float ParameterAt(float distance) const;

    std::vector<Vec3> _controls;
    std::vector<float> _distances;  ///< at even steps of the parameter
    Ends _ends;
};

}  // namespace engine
