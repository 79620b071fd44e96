/*
 * Turns side-view drawings into body parts, with x forward, y up and z out from the centre line.
 * Solids on the centre line are lofted through stations, while plates and graphics are drawn flat
 * with their outer face at z = 0, then carried out to a flank and mirrored. Larger parts are put
 * together from these. Saddle and TailLamp also record places in draft.look, where a later call
 * overwrites an earlier one.
 */
#include "content/models/vehicles/kit/Bodywork.h"

namespace content::vehicle {
using namespace engine;
namespace {

constexpr float PanelThickness = 0.036f;
constexpr float PanelChamfer = 0.013f;
constexpr float DecalLift = 0.004f;  ///< enough for the depth buffer at a mission's distance

// Finds the two stations on either side of x and blends their tops. The product is zero or
// negative when x lies between them, whichever way the stations run: from 0 to -0.22 with tops
// 0.99 and 0.96, x = -0.2 gives about 0.963. Outside the whole range the last top is used, so the
// list must not be empty.
float TopAt(const std::vector<Station>& stations, float x) {
    for (size_t i = 1; i < stations.size(); ++i) {
        const Station &a = stations[i - 1], &b = stations[i];
        if ((a.x - x) * (b.x - x) <= 0) return Lerp(a.top, b.top, InverseLerp(a.x, b.x, x));
    }
    return stations.back().top;
}

/// Takes a piece drawn with its outer face at z = 0 out to both flanks.
Piece& OnFlanks(Piece& piece, const Flank& flank) {
    // Depth is kept as an offset from the plane, so a negative z lies inside the flank and a
    // positive one stands proud of it.
    return piece.Deform([&](Vec3 p) { return flank.At(p) + AxisZ * p.z; }).MirrorZ();
}

}  // namespace

Piece& Hull(MeshBuilder& mesh, const HullShape& shape) {
    shapes::Loft loft{.material = shape.material, .sides = shape.sides, .steps = shape.steps};
    for (const auto& [x, bottom, top, width] : shape.stations) {
        loft.sections.push_back({{x, (bottom + top) / 2, 0}, {width, top - bottom}, shape.square, shape.taper});
    }
    return mesh.Loft(loft);
}

Piece& Striped(Piece& hull, Surface material) {
    // Takes faces that point up and lean sideways by less than about 17 degrees. Slope along the
    // hull is ignored, and a face that points down can't pass, as the right side is then negative.
    return hull.Paint(material, [](Vec3, Vec3 normal) { return std::abs(normal.z) < 0.3f * normal.y; });
}

Piece& Panel(MeshBuilder& mesh, const Flank& flank, const Outline& outline, Surface material) {
    const auto ring = [](const Outline& corners, float z) {
        std::vector<Vec3> points;
        for (const Vec2 corner : corners) points.emplace_back(corner, z);
        return points;
    };
    // The last ring is both drawn in and brought forward by the chamfer, which cuts the edge at 45
    // degrees.
    Piece& plate = mesh.Skin(
        {.rings = {ring(outline, -PanelThickness), ring(outline, -PanelChamfer), ring(Inset(outline, PanelChamfer), 0)},
         .material = material});
    return OnFlanks(plate.Flat(), flank);
}

Piece& Decal(MeshBuilder& mesh, const Flank& flank, const Outline& outline, Surface material) {
    std::vector<Vec3> corners;
    for (const Vec2 corner : outline) corners.emplace_back(corner, DecalLift);
    // The order of the corners decides which way the polygon faces, so a clockwise outline is
    // reversed to face outwards.
    if (SignedArea(outline) < 0) std::ranges::reverse(corners);
    return OnFlanks(mesh.Polygon(corners, material), flank);
}

void Decals(MeshBuilder& mesh, const Flank& flank, Outline outline, int count, Vec2 step, Surface material) {
    for (int i = 0; i < count; ++i) {
        Decal(mesh, flank, outline, material);
        for (Vec2& corner : outline) corner += step;
    }
}

Piece& Block(MeshBuilder& mesh, const Flank& flank, const Outline& outline, Surface material, float bevel) {
    const float half = flank.through.z;
    // The slab is extruded to the flank's width at its reference point, then z is scaled to the
    // width at each point. With 0.12 at x = 0.6 and a flare of -0.25, x = 0.72 gets 0.09, a factor
    // of 0.75. The flank's z must not be zero, as it divides.
    return mesh.Extrude({.outline = outline, .depth = 2 * half, .bevel = bevel, .material = material})
        .Deform([&](Vec3 p) { return Vec3(p.x, p.y, p.z * flank.At(p).z / half); });
}

Piece& Mudguard(MeshBuilder& mesh, Vec3 axle, Vec2 arc, float width, Surface material) {
    // The edges turn in by 0.045, to 0.005 inside the wheel's radius, so the guard has to be wider
    // than the tyre.
    const float radius = chassis::WheelRadius + 0.04f, half = width / 2;
    return mesh.Lathe(
        {.at = axle,
         .axis = AxisZ,
         .profile = {{radius - 0.045f, -half}, {radius, -half * 0.6f}, {radius, half * 0.6f}, {radius - 0.045f, half}},
         .hollow = true,
         .arc = arc,
         .material = material,
         .sides = 7});
}

Piece& Saddle(Draft& draft, const std::vector<Station>& stations, Surface material, float riderX) {
    draft.look.seat = {riderX, TopAt(stations, riderX), 0};
    return Hull(draft.tail, {.stations = stations, .square = 0.55f, .taper = 0.15f, .material = material, .sides = 10});
}

Piece& Windscreen(MeshBuilder& mesh, Vec2 foot, Vec2 top, float width, Surface material) {
    const auto point = [=](float u, float v) {
        // `bow` is 0 in the middle and 1 at both edges, which it pulls back and down. A width of
        // 0.4 takes them back 0.168 at every height, but down 0.024 at the foot and 0.096 at the
        // top.
        const float across = 2 * u - 1, bow = across * across;
        const Vec2 spine = Lerp(foot, top, v) + Vec2(0.025f, 0.02f) * std::sin(v * Pi);
        return Vec3(spine - Vec2(0.42f, 0.06f + 0.18f * v) * (bow * width), across * width * (0.5f - 0.1f * v));
    };
    return mesh.Grid({.point = point, .material = material, .columns = 6, .rows = 2}).TwoSided();
}

void SportTail(Draft& draft, Vec2 tip, float bulk) {
    // The floor of 1 keeps the cowl above the front of the seat, which reaches 0.94, even when the
    // tip is low.
    const float hump = std::max(tip.y - 0.06f, 1.f) + bulk * 0.5f;
    const Vec2 waist = Lerp(Vec2(-0.56f, hump), tip, 0.55f);
    Saddle(draft,
           {{-0.08f, 0.84f, 0.94f, 0.18f},
            {-0.24f, 0.82f, 0.91f, 0.29f},
            {-0.42f, 0.85f, 0.94f, 0.28f},
            {-0.5f, 0.9f, hump - 0.02f, 0.2f}},
           Vinyl, -0.22f);
    Hull(draft.tail, {.stations = {{-0.1f, 0.68f, 0.86f, 0.22f},
                                   {-0.42f, 0.76f, 0.9f, 0.31f},
                                   {-0.56f, 0.81f - bulk * 0.3f, hump, 0.3f},
                                   {waist.x, waist.y - 0.14f - bulk * 0.7f, waist.y + 0.02f, 0.22f},
                                   {tip.x, tip.y - 0.04f, tip.y, 0.09f}},
                      .square = 0.5f})
        .Paint(Trim, [](Vec3 at, Vec3 normal) { return at.x < -0.56f && normal.y > 0.35f; })
        .Paint(Plastic, [](Vec3, Vec3 normal) { return normal.y < -0.75f; });
    TailLamp(draft, tip - Vec2(0, 0.025f));
}

void BellyPan(Draft& draft) {
    const Flank flank{{0, 0.3f, 0.2f}, {0, 0.15f}};
    Block(draft.body, flank, {{0.43f, 0.19f}, {0.38f, 0.42f}, {0.2f, 0.33f}, {-0.18f, 0.28f}, {-0.1f, 0.2f}}, Body);
    Decal(draft.body, flank, {{0.37f, 0.27f}, {0.355f, 0.35f}, {0, 0.255f}});
}

void PlateHanger(Draft& draft, Vec2 root) {
    const Vec3 end(root + Vec2(-0.26f, -0.1f), 0);
    draft.tail.Beam({.from = {root, 0}, .to = end, .size = {0.06f, 0.03f}, .material = Plastic});
    draft.tail.Box({.at = end - Vec3(0.025f, 0.04f, 0),
                    .size = {0.012f, 0.13f, 0.17f},
                    .turn = {0, 0, -28},
                    .material = Rgb(0xe8e4d0)});
    draft.tail.Box({.at = end + Vec3(0.04f, 0.02f, 0), .size = {0.03f, 0.025f, 0.24f}, .material = AmberLight});
}

Piece& RoundLamp(MeshBuilder& mesh, Vec3 at, float radius, Surface shell) {
    const Outline bowl{{0.4f, -1.2f}, {0.95f, -0.6f}, {1, 0}, {0.85f, 0.05f}, {0.5f, 0.3f}};
    // Drawn at a radius of 1 and painted before it is scaled and moved, since the test reads x in
    // those units. The front band, centred at 0.175, becomes the lens, while the rim at 0.025
    // stays shell.
    return mesh.Lathe({.axis = AxisX, .profile = bowl, .material = shell, .sides = 10})
        .Paint(HeadLight, [](Vec3 center, Vec3) { return center.x > 0.1f; })
        .Scale(radius)
        .Move(at);
}

Piece& SquareLamp(MeshBuilder& mesh, Vec3 at, Vec2 size, float lean) {
    return mesh
        .Group([&](MeshBuilder& lamp) {
            // The surround is 0.013 larger on every side, and the lens stands 0.005 proud of it so
            // that it isn't buried.
            lamp.Box({.size = {0.05f, size + 0.026f}, .taper = {1, 1.15f}, .material = Soot});
            lamp.Box({.at = {0.02f, 0, 0}, .size = {0.02f, size}, .taper = {1, 1.15f}, .material = HeadLight});
        })
        .Rotate({0, 0, lean})
        .Move(at);
}

void TailLamp(Draft& draft, Vec2 at, float width) {
    draft.tail.Box({.at = {at, 0}, .size = {0.06f, 0.035f, width}, .material = RedLight});
    // 0.03 is half the box's depth, which puts the light on its rear face.
    draft.look.tailLight = {at.x - 0.03f, at.y, 0};
}

void FillerCap(Draft& draft, Vec2 at) {
    draft.body.Tube(
        {.from = {at.x, at.y - 0.03f, 0}, .to = {at.x, at.y + 0.018f, 0}, .radius = 0.036f, .material = Alloy});
}

void Rack(MeshBuilder& mesh, Vec2 from, float toX, float width) {
    const float half = width / 2, y = from.y, step = (toX - from.x) / 3;
    mesh.Tube({.from = {from.x, y - 0.1f, half},
               .via = {{from.x, y, half}, {toX, y, half}, {toX, y + 0.04f, half * 0.7f}},
               .to = {toX, y + 0.04f, 0},
               .radius = 0.014f,
               .material = Gunmetal,
               .sides = 4,
               .steps = 1})
        .MirrorZ();
    mesh.Beam({.from = {from.x + step, y, -half},
               .to = {from.x + step, y, half},
               .size = Vec2(0.02f),
               .material = Gunmetal})
        .Repeat(2, AxisX * step);
    mesh.Beam({.from = {toX - step, y, half},
               .to = {toX - 1.5f * step, y - 0.14f, half * 0.8f},
               .size = Vec2(0.02f),
               .material = Gunmetal})
        .MirrorZ();
}

Piece& Case(MeshBuilder& mesh, Vec3 at, Vec3 size, Surface material) {
    return mesh.Group([&](MeshBuilder& box) {
        box.Box({.at = at, .size = size, .bevel = 0.025f, .material = material});
        box.Box({.at = at + AxisY * (size.y * 0.22f),
                 .size = {size.x + 0.008f, 0.018f, size.z + 0.008f},
                 .material = Plastic});
        // Stands further out than the lid's band, 0.006 against 0.004 at the sides, so the strap
        // shows where they cross. The copy is mirrored about the case's own middle.
        box.Box({.at = at + AxisX * (size.x * 0.26f),
                 .size = {0.03f, size.y + 0.008f, size.z + 0.012f},
                 .material = Plastic})
            .MirrorX(at.x);
    });
}

Piece& Bedroll(MeshBuilder& mesh, Vec2 at, float width) {
    const float radius = 0.09f, half = width / 2;
    return mesh.Group([&](MeshBuilder& roll) {
        roll.Lathe(
            {.at = {at, 0},
             .axis = AxisZ,
             .profile = {{radius * 0.6f, -half}, {radius, 0.03f - half}, {radius, half - 0.03f}, {radius * 0.6f, half}},
             .material = Canvas,
             .sides = 8});
        roll.Tube({.from = {at, half * 0.4f},
                   .to = {at, half * 0.55f},
                   .radius = radius + 0.005f,
                   .material = Leather,
                   .ends = shapes::Ends::Open})
            .MirrorZ();
    });
}

}  // namespace content::vehicle
