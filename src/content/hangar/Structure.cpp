/*
 * Models the hall as pieces added to meshes: the floor, the turntable, and one bay of the shell
 * made of wall, gallery and rib. A bay has its origin at the foot of the wall, with the middle of
 * the hall at z = -Radius, so a smaller z means further into the room. The floor and the turntable
 * are centred on the hall's axis instead. Much of the lighting is painted on by tints, which makes
 * grid density and the order of calls matter.
 */
#include "content/hangar/Furniture.h"

namespace content::hangar {
using namespace engine;

namespace {

// Shared by the wall, the top of the rib's back and the edge of the roof, which have to meet.
constexpr float WallHeight = 7;

/// A flat ring on the floor, or part of one.
Piece& FloorRing(Mesh& mesh, Vec2 radii, float height, Surface surface, int columns = 48, Vec2 arc = {0, 360},
                 int rows = 1) {
    // u sweeps from the end of the arc back to its start while v goes outwards. Swapping the ends
    // would reverse the faces and turn the ring upside down.
    const auto point = [=](float u, float v) {
        const Vec2 place = Direction(glm::mix(arc.y, arc.x, u)) * glm::mix(radii.x, radii.y, v);
        return Vec3(place.x, height, place.y);
    };
    return mesh.Grid({.point = point, .material = surface, .columns = columns, .rows = rows});
}

/// The pool of light under the ring lamp, painted on.
Color FloorLight(Vec3 point) {
    const float distance = glm::length(point);
    // About 1.12 in the middle, 0.74 at 5 metres and 0.55 at 8; the last term then lifts it again
    // to 0.67 at 11, near the walls.
    return White.Shaded(0.5f + 0.62f * std::exp(-distance * distance / 26) + 0.16f * InverseLerp(8, 11, distance));
}

/// Vehicles all stand the same way, so the shade that seats them on the turntable is painted on too.
Color ShadeUnderVehicle(Vec3 point) {
    // Within 0.8 metres of the middle along x only z counts, which stretches the shade along the
    // vehicle. Brightness is 0.45 at the centre and about 0.8 at x = 1.15.
    const Vec2 away{std::max(std::abs(point.x) - 0.8f, 0.f) / 0.35f, point.z / 0.3f};
    return White.Shaded(1 - 0.55f * std::exp(-glm::dot(away, away)));
}

void Wall(Mesh& mesh) {
    const auto point = [](float u, float v) { return Vec3((u - 0.5f) * BayWidth, v * WallHeight, 0); };
    // Washed by the lamp under the gallery.
    mesh.Grid({.point = point, .material = Slate, .columns = 6, .rows = 10}).Tint([](Vec3 at) {
        // Peaks at 1.57 at a height of 3.5 and fades four times faster above than below: 0.97 both
        // at 4.2 and at 0.7. The ten rows put vertices 0.7 metres apart, so one row lies exactly
        // on the peak.
        const Vec2 away{at.x / 2.6f, (at.y - 3.5f) / (at.y > 3.5f ? 0.7f : 2.8f)};
        return White.Shaded(0.62f + 0.95f * std::exp(-glm::dot(away, away)));
    });
    Sheet(mesh, {-1.6f, WallHeight / 2, -0.01f}, {0.03f, WallHeight}, Iron).Repeat(3, {1.6f, 0, 0});
    mesh.Box({.at = {0, 0.2f, -0.04f}, .size = {BayWidth, 0.4f, 0.08f}, .material = Iron});
    // The ends stay open because the pipe runs the full width of the bay, up to its edges.
    mesh.Tube({.from = {-BayWidth / 2, 3.7f, -0.12f},
               .to = {BayWidth / 2, 3.7f, -0.12f},
               .radius = 0.06f,
               .material = Alloy,
               .ends = shapes::Ends::Open,
               .sides = 6});
}

void Gallery(Mesh& mesh) {
    constexpr float Depth = 1.1f;
    constexpr float Half = BayWidth / 2;
    mesh.Box({.at = {0, GalleryHeight, -Depth / 2}, .size = {BayWidth, 0.3f, Depth}, .material = Iron});
    Sheet(mesh, {0, GalleryHeight, -Depth - 0.01f}, {BayWidth - 1.4f, 0.05f}, CyanLight);
    mesh.Box({.at = {0, GalleryHeight - 0.19f, -0.6f}, .size = {2.4f, 0.08f, 0.25f}, .material = WhiteLight});
    // Two rails, 0.6 and 1.05 above the gallery; the posts below end at the upper one.
    mesh.Beam({.from = {-Half, GalleryHeight + 0.6f, -Depth},
               .to = {Half, GalleryHeight + 0.6f, -Depth},
               .size = {0.04f, 0.04f},
               .material = Hazard})
        .Repeat(2, {0, 0.45f, 0});
    mesh.Beam({.from = {-2, GalleryHeight, -Depth},
               .to = {-2, GalleryHeight + 1.05f, -Depth},
               .size = {0.04f, 0.04f},
               .material = Iron})
        .Repeat(5, {1, 0, 0});
    Sheet(mesh, {0, 5.8f, -0.02f}, {5, 1.2f}, Iron);
    // Four panes 1.12 wide at steps of 1.22 leave gaps of 0.1, and reach 2.39 to either side on a
    // backing that ends at 2.5.
    Sheet(mesh, {-1.83f, 5.8f, -0.03f}, {1.12f, 1}, {Rgb(0x3d8fc4), 0, 1})
        .Gradient(White, White.Shaded(0.45f))
        .Repeat(4, {1.22f, 0, 0});
}

/// On the right edge of the bay, and on up to the middle of the dome.
void Rib(Mesh& mesh) {
    // The distance from the hall's axis to the edge of a bay. It is written out, not computed, so
    // it has to follow any change of Radius or Bays.
    constexpr float Corner = 12.42f;
    mesh.Group([](Mesh& rib) {
            // Drawn sideways and then turned, so that the outline's -x points into the hall. Its
            // points at -Corner land on the axis, where the ribs meet. The moves after the group
            // depend on their order: out from the axis, round it by half a bay, then back into the
            // bay's own coordinates.
            rib.Extrude({.outline = {{0, 0},
                                     {-1.1f, 0},
                                     {-0.75f, 1.2f},
                                     {-0.75f, 3.3f},
                                     {-1.4f, 4},
                                     {-1.4f, 6.3f},
                                     {-3, 7.6f},
                                     {-Corner, 9.4f},
                                     {-Corner, 10},
                                     {0, WallHeight}},
                         .depth = 0.55f,
                         .turn = {0, -90, 0},
                         .material = Rgb(0x303e59)});
            Sheet(rib, {0, 2.25f, -0.76f}, {0.07f, 1.7f}, CyanLight);
            rib.Box({.at = {0, 0.25f, -0.6f}, .size = {0.7f, 0.5f, 1.2f}, .material = Iron});
            Stripes(rib, {0, 0.27f, -1.21f}, {0.66f, 0.3f});
        })
        .Move({0, 0, Corner})
        .Rotate({0, 180.f / Bays, 0})
        .Move({0, 0, -Radius});
    // One triangle of the roof, from the top of the wall to the height of 10 that the ribs reach
    // on the axis.
    mesh.Polygon({{-BayWidth / 2, WallHeight, 0}, {0, 10, -Radius}, {BayWidth / 2, WallHeight, 0}}, Iron);
}

}  // namespace

Piece& Sheet(Mesh& mesh, Vec3 at, Vec2 size, Surface surface) {
    const Vec2 half = size / 2.f;
    return mesh
        .Polygon({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}, surface)
        .Move(at);
}

Piece& Stripes(Mesh& mesh, Vec3 at, Vec2 size) {
    const int count = std::max(2.f, size.x / size.y * 0.7f);
    const float step = size.x / (count + 0.25f);
    return mesh
        .Group([=](Mesh& band) {
            Sheet(band, Vec3(0), size, Iron.Shaded(0.6f));
            band.Polygon({{0, 0, 0}, {step * 0.75f, size.y, 0}, {step * 1.25f, size.y, 0}, {step / 2, 0, 0}}, Hazard)
                .Move(Vec3(-size / 2.f, -0.006f))
                .Repeat(count, {step, 0, 0});
        })
        .Move(at);
}

void Floor(Mesh& mesh) {
    constexpr Color Concrete = Rgb(0x4d5d7a);
    // Twelve rows give the tint below enough vertices to show the pool of light. The hole in the
    // middle is covered by the turntable.
    FloorRing(mesh, {1.5f, 12.6f}, 0, Concrete, 36, {0, 360}, 12);
    // Markings lie a few millimetres above the concrete, and those that cross others higher still,
    // so that no two different colours share a plane.
    for (const float radius : {4.4f, 6.2f, 10.f})
        FloorRing(mesh, {radius, radius + 0.035f}, 0.004f, Concrete.Shaded(0.6f));
    mesh.Polygon({{-0.016f, 0.004f, 2.9f}, {-0.016f, 0.004f, 12}, {0.016f, 0.004f, 12}, {0.016f, 0.004f, 2.9f}},
                 Concrete.Shaded(0.6f))
        .Rotate({0, 15, 0})
        .RepeatAround(Bays, AxisY);
    FloorRing(mesh, {1.5f, 2.5f}, 0.004f, Iron.Shaded(1.25f));
    FloorRing(mesh, {2.62f, 2.76f}, 0.004f, Hazard.Shaded(0.85f), 2, {0, 6}).RepeatAround(36, AxisY);
    FloorRing(mesh, {7.7f, 7.84f}, 0.006f, Hazard);
    // The way out, through either door.
    mesh.Polygon({{0, 0, 0.5f}, {0.7f, 0, 0}, {0.7f, 0, -0.3f}, {0, 0, 0.2f}, {-0.7f, 0, -0.3f}, {-0.7f, 0, 0}}, Alloy)
        .Move({0, 0.008f, 4.9f})
        .Repeat(2, {0, 0, 0.6f})
        .MirrorZ();
    // Tints what has been added so far. The cyan dashes come afterwards and so keep their full
    // brightness; a marking that should take the light belongs above this line.
    mesh.All().Tint(FloorLight);
    FloorRing(mesh, {7.3f, 7.4f}, 0.008f, CyanLight, 2, {0, 5}).RepeatAround(24, AxisY);
}

void Turntable(Mesh& mesh) {
    constexpr float Top = TurntableHeight;
    mesh.Lathe({.profile = {{2.05f, 0}, {2.05f, 0.05f}, {1.85f, Top - 0.02f}, {1.72f, Top - 0.02f}},
                .material = Iron.Shaded(1.3f),
                .sides = 48});
    mesh.Lathe({.profile = {{1.72f, 0}, {1.72f, Top - 0.015f}, {1.7f, Top - 0.005f}}, .material = Slate, .sides = 48});
    // The rows, about 0.14 metres apart, are fine enough for a shade that fades over 0.3.
    FloorRing(mesh, {0, 1.7f}, Top, Rgb(0x66758f), 48, {0, 360}, 12).Tint(ShadeUnderVehicle);
    // Lies in the groove between the disc and the outer rim, 0.004 above its bottom.
    FloorRing(mesh, {1.74f, 1.79f}, Top - 0.016f, CyanLight);
    // Fakes the glow that the light casts on the floor. A single row suffices, as the tint runs
    // evenly from the inner edge to the outer one.
    FloorRing(mesh, {2.05f, 2.5f}, 0.008f, CyanLight).Tint([](Vec3 at) {
        return Lerp(White.Shaded(0.5f), Color{0.45f, 0.2f, 0.25f}, InverseLerp(2.05f, 2.5f, glm::length(at)));
    });
    FloorRing(mesh, {1.36f, 1.375f}, Top + 0.002f, Slate);
    FloorRing(mesh, {1.58f, 1.68f}, Top + 0.002f, Slate, 1, {0, 0.8f}).RepeatAround(60, AxisY);
}

// Adds a rib on one edge only, so bays set side by side round the hall share one rib at each
// joint.
void Shell(Mesh& mesh) {
    Wall(mesh);
    Gallery(mesh);
    Rib(mesh);
}

}  // namespace content::hangar
