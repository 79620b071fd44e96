/*
 * Tests boxes against the space of a projection, as a conservative filter for what to draw. The
 * constructor derives both the six planes and the box around the eight corners, and Touches tries
 * the cheap box first.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace engine {

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    if (bounds.IsEmpty()) return bounds;
    const Vec3 center = matrix * Vec4(bounds.Center(), 1);
    Vec3 half(0);
    // Absolute values let the extents add up whichever way an axis points: a cube of half size 1
    // turned 45 degrees about y gets 0.71 + 0.71 = 1.41 along x.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * (bounds.Size()[axis] / 2);
    return {center - half, center + half};
}

float Distance(const Bounds& bounds, Vec3 point) {
    return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside means -w <= x <= w, hence these sums and differences of rows. The planes are not
        // normalized, so the sign of a result counts, not its size.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    const glm::dmat4 clipToWorld = glm::inverse(glm::dmat4(worldToClip));
    for (int i = 0; i < 8; ++i) {
        const glm::dvec4 corner = clipToWorld * glm::dvec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
        _extent.Include(Vec3(corner / corner.w));
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.max.x < _extent.min.x || bounds.min.x > _extent.max.x) return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w >= 0;
    });
}

}  // namespace engine
