/*
 * Supplies the shared way to build a named mesh and the composite parts that the trap models are
 * put together from. Parts that repeat pick a whole number of sections and stretch them to fit, so
 * they end exactly where the caller asked. Each part returns its piece, so a caller can go on to
 * mirror, repeat or jitter it as one.
 */
#include "content/models/traps/Joinery.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Resources.h"

namespace content::joinery {
using namespace engine;

namespace {

// Rounds to the nearest count, with at least one section however short the length.
int CountOf(float length, float each) {
    return std::max(1, static_cast<int>(std::round(length / each)));
}

}  // namespace

MeshPtr Model(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    // The callback is captured by value, so the inner lambda does not depend on the caller's
    // reference.
    return Resources<const Mesh>::Share("Traps/" + name, [build] {
        MeshBuilder mesh;
        build(mesh);
        return mesh.Build();
    });
}

// clang-format off
Piece& Stripes(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 size) {
    // Setting the lowest bit makes the count odd, so both ends are yellow. Length 3.6 gives 8,
    // raised to 9 bands of 0.4.
    const int count = CountOf(glm::distance(from, to), 0.45f) | 1;
    const Vec3 step = (to - from) / float(count);
    return mesh.Group([&](MeshBuilder& bar) {
        for (int i = 0; i < count; ++i) {
            bar.Beam({.from = from + step * float(i), .to = from + step * float(i + 1), .size = size, .material = i % 2 ? Surface(Soot) : Surface(Caution, 0, 0.3f)});
        }
    });
}

Piece& Truss(MeshBuilder& mesh, Vec3 from, Vec3 to, float side, Color color) {
    const float length = glm::distance(from, to), half = side / 2;
    const int bays = CountOf(length, 2.4f * side);
    const float bay = length / bays;
    return mesh.Group([&](MeshBuilder& girder) {
        girder.Beam({.from = {half, 0, half}, .to = {half, length, half}, .size = Vec2(side * 0.14f), .material = color});
        // The strut crosses the face in half a bay; its mirror brings it back, so repeated bays
        // join into one zigzag. Side 0.8 over length 8 gives 4 bays of 2.
        girder.Tube({.from = {-half, 0, half}, .to = {half, bay / 2, half}, .radius = side * 0.05f, .material = color.Shaded(0.8f), .ends = shapes::Ends::Open, .sides = 3})
            .MirrorY(bay / 2).Repeat(bays, AxisY * bay);
        // One post and one face, copied around the axis, make the girder. This has to follow both
        // pieces, and the girder is turned from +y to its real direction last.
        girder.All().RepeatAround(4, AxisY);
    }).Place({from, FromToRotation(AxisY, to - from)});
}

Piece& Masonry(MeshBuilder& mesh, Vec3 center, Vec3 size) {
    const int courses = CountOf(size.y, 1.1f);
    const float height = size.y / courses;
    return mesh.Group([&](MeshBuilder& wall) {
        for (int i = 0; i < courses; ++i) {
            // Odd courses are 0.05 narrower, which makes the joints visible.
            const float inset = 0.05f * (i % 2);
            wall.Box({.at = center + AxisY * ((i + 0.5f) * height - size.y / 2), .size = {size.x - inset, height, size.z - inset}, .bevel = 0.06f,
                      .material = Sandstone.Shaded(0.84f + 0.06f * (i * 5 % 4))});
        }
    });
}

Piece& Column(MeshBuilder& mesh, float height, float radius) {
    const int drums = CountOf(height, 2);
    const float drum = height / drums;
    return mesh.Group([&](MeshBuilder& column) {
        for (int i = 0; i < drums; ++i) {
            // The 0.06 left between drums shows the dark core, which at 0.85 of the radius stays
            // inside the flutes at 0.9.
            column.Extrude({.at = AxisY * (i + 0.5f) * drum, .outline = Star(radius * 0.9f, radius, 10), .depth = drum - 0.06f, .turn = {90, 0, 0},
                            .material = Sandstone.Shaded(0.88f + 0.06f * (i * 2 % 3))}).Flat();
        }
        column.Tube({.to = AxisY * height, .radius = radius * 0.85f, .material = Umber.Shaded(0.6f)});
        column.Tube({.from = AxisY * 0.7f, .to = AxisY * 1.05f, .radius = radius * 1.02f, .material = Turquoise, .sides = 10}).MirrorY(height / 2);
        column.Box({.at = AxisY * 0.3f, .size = {2.05f * radius, 0.6f, 2.4f * radius}, .bevel = 0.08f, .material = Sandstone}).MirrorY(height / 2);
    });
}

Piece& Rock(MeshBuilder& mesh, Vec3 at, Vec3 size, Color color, int seed) {
    // The seed sets the turn as well as the jitter and mottling, so neighbours with different
    // seeds do not look alike.
    return mesh.Ellipsoid({.at = at, .size = size, .turn = {20.f * seed, 50.f * seed, 0}, .material = color, .sides = 7}).Jitter(0.11f * size.y, seed).Mottle(0.1f, seed);
}
// clang-format on

}  // namespace content::joinery
