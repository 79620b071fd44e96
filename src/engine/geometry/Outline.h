#pragma once

#include <array>
#include <vector>

#include "engine/geometry/Math.h"

namespace engine {

/// The corners of a flat shape, in either direction. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

/// The unit vector `degrees` from +x towards +y.
Vec2 Direction(float degrees);

Outline Circle(float radius, int sides = 12);
/// `steps` + 1 points on a circle round `center`, with angles as for Direction.
Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps = 6);
/// Centred on the origin.
Outline Rectangle(Vec2 size);
/// Points alternately at the two radii: stars, cogs, saw blades.
Outline Star(float innerRadius, float outerRadius, int points);
/// One after the other, to put arcs between plain corners.
Outline Joined(std::initializer_list<Outline> stretches);

/// Every corner replaced by a curve of `steps` edges that starts `reach` before it.
Outline Rounded(const Outline& outline, float reach, int steps = 2);
/// Every edge moved inwards by `distance`, or outwards if that is negative.
Outline Inset(const Outline& outline, float distance);

/// Positive when the outline runs from +x towards +y.
float SignedArea(const Outline& outline);
/// Triangles that fill the outline, as indices into it, running the way it runs.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace engine
