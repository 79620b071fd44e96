/*
 * Builds and reshapes outlines, and cuts them into triangles. In a closed outline the first point
 * follows the last without being repeated, so corner work goes through WithNeighbours, which wraps
 * round. Inset and Triangulate take the direction of travel from the sign of SignedArea, and so
 * handle outlines that run either way.
 */
#include "engine/geometry/Outline.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Unit(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

template <class T>
std::array<T, 3> WithNeighbours(const std::vector<T>& loop, size_t index) {
    // Adding the size first keeps the unsigned index from going below zero: for 0 in a loop of 5
    // it gives 4. The loop must not be empty.
    return {loop[(index + loop.size() - 1) % loop.size()], loop[index], loop[(index + 1) % loop.size()]};
}

/// Whether `corner` points outwards and can be cut off without cutting off any of the `remaining` points.
bool IsEar(const Outline& outline, const std::vector<int>& remaining, std::array<int, 3> corner, float winding) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // Unit edges make this the sine of the turn, whatever the outline's size. Straight and inward
    // corners are refused.
    if (Cross(Unit(b - a), Unit(c - b)) * winding <= 1e-5f) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vec2 p = outline[index];
        const auto inside = [&](Vec2 from, Vec2 to) { return Cross(Unit(to - from), p - from) * winding >= -1e-6f; };
        // A point on an edge counts as inside and blocks the cut, but one in the same place as a
        // corner does not, so a repeated point does not block its twin.
        return p != a && p != b && p != c && inside(a, b) && inside(b, c) && inside(c, a);
    });
}

}  // namespace

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Outline Circle(float radius, int sides) {
    Outline circle = Arc({0, 0}, radius, 0, 360, sides);
    circle.pop_back();
    return circle;
}

Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline arc;
    for (int step = 0; step <= steps; ++step) {
        arc.push_back(center + radius * Direction(fromDegrees + (toDegrees - fromDegrees) * step / steps));
    }
    return arc;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size / 2.f;
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

Outline Star(float innerRadius, float outerRadius, int points) {
    Outline star = Circle(1, 2 * points);
    for (size_t i = 0; i < star.size(); ++i) star[i] *= i % 2 ? innerRadius : outerRadius;
    return star;
}

Outline Joined(std::initializer_list<Outline> stretches) {
    Outline joined;
    for (const Outline& stretch : stretches) joined.insert(joined.end(), stretch.begin(), stretch.end());
    return joined;
}

Outline Rounded(const Outline& outline, float reach, int steps) {
    constexpr float LongestShare = 0.45f;  // of an edge, so that neighbouring curves never meet
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, corner, after] = WithNeighbours(outline, i);
        const Vec2 start =
            corner + Unit(before - corner) * std::min(reach, LongestShare * glm::distance(before, corner));
        const Vec2 end = corner + Unit(after - corner) * std::min(reach, LongestShare * glm::distance(after, corner));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            rounded.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
        }
    }
    return rounded;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float ShortestMitre = 0.25f;  // keeps the points of sharp corners from shooting off
    // The normal used below points to the left of travel, which is inside when the area is
    // positive; otherwise the sign turns it round.
    const float inwards = std::copysign(1.f, SignedArea(outline)) * distance;
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, corner, after] = WithNeighbours(outline, i);
        const Vec2 in = Unit(corner - before), out = Unit(after - corner);
        // At a right angle the dot product is 0, and (1, 0) + (0, 1) moves the corner by the full
        // distance along both axes, which shifts both edges by exactly that much.
        const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), ShortestMitre);
        inset.push_back(corner + Vec2(-along.y, along.x) * inwards);
    }
    return inset;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // Triangles fan out from point 0, and where the outline is concave their areas cancel by sign.
    // Fewer than three points give 0.
    for (size_t i = 2; i < outline.size(); ++i) twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    const float winding = std::copysign(1.f, SignedArea(outline));
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    // An outline of n points, at least 3, gives n - 2 triangles. A refused corner may become an
    // ear once others are gone, so the search goes round; with 5 points left, the sixth refusal in
    // a row is cut anyway.
    for (size_t at = 0, refusals = 0; remaining.size() >= 3; at = (at + 1) % remaining.size()) {
        const std::array<int, 3> corner = WithNeighbours(remaining, at);
        // An outline that crosses itself may have no ear left: any corner is better than no end.
        if (!IsEar(outline, remaining, corner, winding) && ++refusals <= remaining.size()) continue;
        triangles.push_back(corner);
        remaining.erase(remaining.begin() + at);
        refusals = 0;
    }
    return triangles;
}

}  // namespace engine
