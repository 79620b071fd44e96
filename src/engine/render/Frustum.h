#pragma once

#include <array>

#include "engine/geometry/Mesh.h"

namespace engine {

/// The box around `bounds` once it is transformed.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
float Distance(const Bounds& bounds, Vec3 point);

/// The space that a projection takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true of a box that only comes close.
    bool Touches(const Bounds& bounds) const;
    const Bounds& Extent() const { return _extent; }

private:
    std::array<Vec4, 6> _planes;  ///< facing inwards
    Bounds _extent;
};

}  // namespace engine
