/*
 * Describes boxes, prisms and turned shapes as lists of rings, and leaves faces and facing to
 * Skin. Box and Extrude stack rings from one end to the other, while Lathe sets copies of a
 * profile round an axis; Torus and Ellipsoid are lathes of a circle and a half circle. Shapes are
 * made about the origin and moved into place last.
 */
#include <algorithm>

#include "engine/geometry/MeshBuilder.h"

/// The shapes that are made about a centre or an axis.
namespace engine {
namespace {

using Ring = std::vector<Vec3>;

/// A level rectangle with its corners cut off by `cut`.
Ring CutRectangle(Vec2 half, float cut, float y) {
    const float x = half.x, z = half.y;
    // With a `cut` of 0 the eight points fall in pairs on four corners. They stay eight, because
    // Skin wants rings of one length, and Skin then joins the pairs.
    return {{x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut},
            {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z}};
}

Ring AtDepth(const Outline& outline, float z) {
    Ring ring;
    for (const Vec2 point : outline) ring.emplace_back(point, z);
    return ring;
}

/// The bend up to which a round shape is shaded smoothly: enough for its sides, but not for its edges.
float RoundnessOf(float degreesPerSide) {
    return glm::clamp(degreesPerSide + 5, 40.f, 80.f);
}

}  // namespace

Piece& MeshBuilder::Box(const shapes::Box& box) {
    const Vec3 half = glm::abs(box.size) / 2.f;
    const Vec2 plan(half.x, half.z);
    // A bevel beyond half the thinnest side would make the rings pass each other.
    const float bevel = std::min({box.bevel, half.x, half.y, half.z});
    const auto shape = [&](Vec3 point) {
        const float up = InverseLerp(-half.y, half.y, point.y);
        // `up` is 0 at the bottom and 1 at the top, so the base keeps its size and place: a taper
        // of 0.5 leaves three quarters of the width at half height.
        const Vec2 level = Vec2(point.x, point.z) * glm::mix(Vec2(1), box.taper, up) + box.lean * up;
        return Vec3(level.x, point.y, level.y);
    };

    std::vector<Ring> rings{CutRectangle(plan - bevel, 0, -half.y), CutRectangle(plan, bevel, bevel - half.y),
                            CutRectangle(plan, bevel, half.y - bevel), CutRectangle(plan - bevel, 0, half.y)};
    for (Ring& ring : rings) std::ranges::transform(ring, ring.begin(), shape);
    return Skin({std::move(rings), box.material}).Flat().Place({box.at, Euler(box.turn)});
}

Piece& MeshBuilder::Extrude(const shapes::Extrude& extrude) {
    Outline outline = extrude.outline;
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    const float half = extrude.depth / 2;
    const float bevel = std::min(extrude.bevel, half);
    const Outline face = Inset(outline, bevel);
    std::vector<Ring> rings{AtDepth(face, -half), AtDepth(outline, bevel - half), AtDepth(outline, half - bevel),
                            AtDepth(face, half)};
    return Skin({std::move(rings), extrude.material}).Smooth(35).Place({extrude.at, Euler(extrude.turn)});
}

Piece& MeshBuilder::Lathe(const shapes::Lathe& lathe) {
    Outline profile = lathe.profile;
    if (!lathe.hollow && !profile.empty()) {
        // The way back along the axis closes the profile: (1, 0), (1, 2) gains (0, 2), (0, 0), a
        // rectangle that turns into a cylinder. A hollow profile is joined straight from its last
        // point to its first.
        profile.insert(profile.end(), {Vec2(0, profile.back().y), Vec2(0, profile.front().y)});
    }

    const Vec3 axis = Normalized(lathe.axis, AxisY);
    const Vec3 start = Normalized(AxisX - axis * axis.x, AxisZ);
    const float sweep = lathe.arc.y - lathe.arc.x;
    const bool whole = std::abs(sweep) >= 360;
    shapes::Skin skin{.material = lathe.material, .closed = whole};
    // A whole turn returns to its first ring, but a part of one needs an extra ring at its far
    // end.
    for (int side = 0; side < lathe.sides + (whole ? 0 : 1); ++side) {
        const Vec3 outwards = AngleAxis(lathe.arc.x + sweep * side / lathe.sides, axis) * start;
        Ring& ring = skin.rings.emplace_back();
        for (const Vec2 point : profile) ring.push_back(outwards * point.x + axis * point.y);
    }
    return Skin(skin).Smooth(RoundnessOf(std::abs(sweep) / lathe.sides)).Move(lathe.at);
}

Piece& MeshBuilder::Torus(const shapes::Torus& torus) {
    const Vec2 size(torus.thickness, torus.width.value_or(torus.thickness));
    Outline profile = Circle(0.5f, torus.tubeSides);
    for (Vec2& point : profile) point = point * size + Vec2(torus.radius, 0);
    return Lathe({torus.at, torus.axis, std::move(profile), true, torus.arc, torus.material, torus.sides}).Smooth();
}

Piece& MeshBuilder::Ellipsoid(const shapes::Ellipsoid& ellipsoid) {
    const int rings = ellipsoid.rings > 0 ? ellipsoid.rings : std::max(ellipsoid.sides / 2 + 1, 3);
    // Made at diameter 1, so `size` is the full extent, and scaled before it is turned so that the
    // factors follow its own axes.
    return Lathe(
               {.profile = Arc({0, 0}, 0.5f, -90, 90, rings), .material = ellipsoid.material, .sides = ellipsoid.sides})
        .Smooth()
        .Scale(ellipsoid.size)
        .Place({ellipsoid.at, Euler(ellipsoid.turn)});
}

}  // namespace engine
