/*
 * Builds paths of cubic segments and lets them be travelled by distance. The factories bring their
 * input into one list of controls, in which neighbouring segments share a point, so n segments
 * take 3n + 1 controls. The constructor walks the curve once to fill a table of distances. Queries
 * by distance go through ParameterAt, which searches that table, and then PointAtParameter, which
 * evaluates the segment.
 */
#include "engine/geometry/Spline.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int StepsPerSegment = 32;

/// The points with the first repeated at the end, if the path is closed and does not end there already.
std::vector<Vec3> Knots(std::vector<Vec3> points, Spline::Ends ends) {
    if (points.empty()) throw std::invalid_argument("a spline needs at least one point");
    // A lone point is doubled, so that there is at least one segment to evaluate, if one without
    // length.
    if (points.size() == 1 || (ends == Spline::Ends::Closed && points.front() != points.back())) {
        points.push_back(points.front());
    }
    return points;
}

/// The handle that leaves `point` for `next`, by the centripetal rule.
Vec3 HandleTowards(Vec3 previous, Vec3 point, Vec3 next) {
    const float before = std::sqrt(glm::distance(previous, point));
    const float after = std::sqrt(glm::distance(point, next));
    // Coinciding points would mean dividing by 0. The outer ends of an open path come here too, as
    // CatmullRom passes the end point as its own neighbour.
    if (before == 0 || after == 0) return glm::mix(point, next, 1.f / 3);
    const Vec3 velocity = (point - previous) / before - (next - previous) / (before + after) + (next - point) / after;
    return point + velocity * after / 3.f;
}

}  // namespace

Spline Spline::CatmullRom(const std::vector<Vec3>& points, Ends ends) {
    const std::vector<Vec3> knots = Knots(points, ends);
    const size_t last = knots.size() - 1;
    // A closed path's last knot repeats its first, so the neighbours across the seam lie one
    // further in: for A, B, C, A they are C and B.
    const Vec3 beforeFirst = knots[ends == Ends::Closed ? last - 1 : 0];
    const Vec3 afterLast = knots[ends == Ends::Closed ? 1 : last];

    std::vector<Vec3> controls{knots.front()};
    for (size_t i = 0; i < last; ++i) {
        controls.push_back(HandleTowards(i > 0 ? knots[i - 1] : beforeFirst, knots[i], knots[i + 1]));
        // The arriving handle is found by travelling backwards, hence the swapped order.
        controls.push_back(HandleTowards(i + 1 < last ? knots[i + 2] : afterLast, knots[i + 1], knots[i]));
        controls.push_back(knots[i + 1]);
    }
    return {std::move(controls), ends};
}

Spline Spline::Linear(const std::vector<Vec3>& points, Ends ends) {
    const std::vector<Vec3> knots = Knots(points, ends);
    std::vector<Vec3> controls{knots.front()};
    for (size_t i = 1; i < knots.size(); ++i) {
        // Handles at the thirds keep the segment straight and its speed even.
        const Vec3 third = (knots[i] - knots[i - 1]) / 3.f;
        controls.insert(controls.end(), {knots[i - 1] + third, knots[i] - third, knots[i]});
    }
    return {std::move(controls), ends};
}

Spline Spline::Bezier(std::vector<Vec3> controls) {
    if (controls.size() < 4 || controls.size() % 3 != 1) {
        throw std::invalid_argument("a bezier spline needs a first point, then two handles and a point a segment");
    }
    return {std::move(controls), Ends::Open};
}

// Entry i of the table is the distance at parameter i / 32, summed over straight chords.
Spline::Spline(std::vector<Vec3> controls, Ends ends) : _controls(std::move(controls)), _distances{0}, _ends(ends) {
    Vec3 previous = _controls.front();
    for (int step = 1; step <= SegmentCount() * StepsPerSegment; ++step) {
        const Vec3 point = PointAtParameter(static_cast<float>(step) / StepsPerSegment);
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::PointAt(float distance) const {
    return PointAtParameter(ParameterAt(distance));
}

Vec3 Spline::TangentAt(float distance) const {
    constexpr float Span = 0.01f;  // of a segment; a difference also works where a handle has no length
    const float parameter = ParameterAt(distance);
    return Normalized(PointAtParameter(parameter + Span) - PointAtParameter(parameter - Span), AxisX);
}

float Spline::DistanceOfPoint(int index) const {
    return _distances.at(index * StepsPerSegment);
}

Vec3 Spline::PointAtParameter(float parameter) const {
    // The end of the path belongs to the last segment: with 3 segments, parameter 3 gives segment
    // 2 at 1.
    const int segment = std::clamp(static_cast<int>(parameter), 0, SegmentCount() - 1);
    const Vec3* c = &_controls[3 * segment];
    return CubicBezier(c[0], c[1], c[2], c[3], Clamp01(parameter - segment));
}

std::vector<Vec3> Spline::Sample(int steps) const {
    std::vector<Vec3> points;
    points.reserve(std::max(steps, 0) + 1);
    for (int step = 0; step < steps; ++step) points.push_back(PointAt(Length() * step / steps));
    // The end is copied exactly. It is also the only point if `steps` is 0 or less.
    points.push_back(_controls.back());
    return points;
}

float Spline::ParameterAt(float distance) const {
    if (_ends == Ends::Closed && Length() > 0) distance = Repeat(distance, Length());
    if (distance >= Length()) return SegmentCount();
    // Leaving the first and last entries out of the search keeps both after[-1] and *after in the
    // table. With distances 0, 1, 3 a distance of 2 falls halfway between entries 1 and 2, so the
    // step is 1.5.
    const auto after = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const float step = (after - _distances.begin() - 1) + InverseLerp(after[-1], *after, distance);
    return step / StepsPerSegment;
}

}  // namespace engine
