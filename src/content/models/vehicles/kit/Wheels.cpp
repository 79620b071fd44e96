/*
 * Models motorbike and quad wheels centred on the origin, with the axle along z. BikeWheels and
 * QuadWheels choose widths and rim sizes from a WheelStyle, then both kinds of wheel share Tyre
 * and Lugs, which meet at one outer radius whatever the tread. Spokes, discs and hubs are placed
 * relative to the rim or the tyre's width. Parts are drawn once and then repeated or mirrored, so
 * the place of a Rotate, Move or mirror in the chain matters.
 */
#include "content/models/vehicles/kit/Wheels.h"

namespace content::vehicle {
using namespace engine;
using chassis::WheelRadius;
namespace {

// Multiplies the style's width for the rear tyre: the default 0.115 becomes about 0.15.
constexpr float RearFatness = 1.3f;

struct TyreSize {
    float width;
    float rim;  ///< radius
    int sides;
};

// Tyre lowers its crown by this much and Lugs builds it up again, so a treaded wheel still ends at
// WheelRadius.
float LugHeight(Tread tread) {
    return tread == Tread::Knobs ? 0.026f : tread == Tread::Blocks ? 0.013f : 0;
}

/// The rubber stays dark, so that it reads as a tyre in every paint; the paint colours a ring on its wall.
void Tyre(MeshBuilder& mesh, Tread tread, const TyreSize& size) {
    const float crown = WheelRadius - LugHeight(tread), half = size.width / 2, ring = size.rim + 0.024f;
    const float shoulder = crown - 0.03f;
    // Runs from one rim edge over the crown to the other, and stays open towards the axle.
    const Outline profile{{size.rim, -half * 0.7f}, {ring, -half * 0.95f},  {shoulder, -half},
                          {crown, -half * 0.45f},   {crown, half * 0.45f},  {shoulder, half},
                          {ring, half * 0.95f},     {size.rim, half * 0.7f}};
    // With 18 sides the factor is about 0.985. Scaling the limit by it puts the colour change
    // exactly at the profile's `ring` corner; without it, faces just outside the ring could be
    // painted too.
    const float flats = std::cos(Pi / size.sides);  // a face's centre lies that much nearer the axle than its corners
    mesh.Lathe({.axis = AxisZ, .profile = profile, .hollow = true, .material = Rubber, .sides = size.sides})
        .Paint(Tyrewall, [=](Vec3 at, Vec3) { return glm::length(Vec2(at)) < ring * flats; });
}

/// Two staggered rows, which show on the outline and from the side.
void Lugs(MeshBuilder& mesh, Tread tread, const TyreSize& size, int count) {
    // The extra 0.042 sinks the lug's root below the crown, so no gap opens over the tyre's flat
    // faces.
    const float height = LugHeight(tread) + 0.042f, length = (tread == Tread::Knobs ? 0.85f : 1.5f) / count;
    for (const float side : {-1.f, 1.f}) {
        mesh.Box({.at = {0, WheelRadius - height / 2, side * size.width * 0.27f},
                  .size = {length, height, size.width * 0.52f},
                  .taper = {0.75f, 0.8f},
                  .material = Rubber.Shaded(1.2f)})
            .Remove([=](Vec3, Vec3 normal) { return normal.y < -0.9f; })
            .Rotate({0, 0, side * 90 / count})
            .RepeatAround(count);
    }
}

// Draws one repeat of the pattern, pointing up; BikeWheel copies it round the axle. For Wire one
// repeat holds two spokes.
void Spoke(MeshBuilder& mesh, const WheelStyle& style, float rim) {
    const auto wire = [&](Vec3 from, Vec3 to, float radius, Surface metal) -> Piece& {
        return mesh.Tube(
            {.from = from, .to = to, .radius = radius, .material = metal, .ends = shapes::Ends::Open, .sides = 3});
    };
    switch (style.spokes) {
        case Spokes::Wire:
            wire({0.045f, 0.02f, 0.035f}, {0, rim, 0}, 0.0055f, Alloy);
            // Starts on the other side of the hub and lands one spoke further on: with 16 spokes,
            // 22.5 degrees, midway between copies that are 45 apart.
            wire({-0.045f, 0.02f, -0.035f}, {0, rim, 0}, 0.0055f, Alloy).Rotate({0, 0, 360.f / style.count});
            break;
        case Spokes::Cast:
            // The widths shrink as the count grows, so that many spokes don't merge: five are 0.06
            // wide at the hub and 0.032 at the rim.
            mesh.Beam({.from = {0, 0.03f, 0},
                       .to = {0, rim, 0},
                       .size = {0.04f, 0.3f / style.count},
                       .endSize = Vec2(0.025f, 0.16f / style.count),
                       .material = style.metal});
            break;
        // The mirrored pair forms a V that counts as one spoke.
        case Spokes::Split: wire({0, 0.03f, 0}, {0.045f, rim, 0}, 0.014f, style.metal).MirrorX(); break;
        case Spokes::Turbine:
            mesh.Extrude({.outline = {{-0.03f, 0.03f}, {0.04f, 0.04f}, {0.13f, rim * 0.87f}, {0.02f, rim}},
                          .depth = 0.04f,
                          .material = style.metal});
            break;
    }
}

void Disc(MeshBuilder& mesh, float radius, float z, Surface metal) {
    mesh.Lathe({.at = {0, 0, z},
                .axis = AxisZ,
                .profile = {{radius * 0.62f, -0.004f}, {radius, 0}, {radius * 0.62f, 0.004f}},
                .hollow = true,
                .material = metal,
                .sides = 14})
        .Flat();
    // The carrier's points reach 0.72 of the radius, past the ring's inner edge at 0.62, which
    // joins the two.
    mesh.Extrude(
        {.at = {0, 0, z}, .outline = Star(radius * 0.3f, radius * 0.72f, 4), .depth = 0.006f, .material = Gunmetal});
}

void BikeWheel(MeshBuilder& mesh, const WheelStyle& style, float width, float rim) {
    const TyreSize size{width, rim, style.tread == Tread::Slick ? 24 : 18};
    Tyre(mesh, style.tread, size);
    if (style.tread != Tread::Slick) Lugs(mesh, style.tread, size, 14);
    mesh.Lathe({.axis = AxisZ,
                .profile = {{rim + 0.002f, -width * 0.36f}, {rim - 0.028f, 0}, {rim + 0.002f, width * 0.36f}},
                .hollow = true,
                .material = style.metal,
                .sides = size.sides})
        .Remove([](Vec3 at, Vec3 normal) { return glm::dot(normal, Normalized(at)) > 0.9f; });
    // Wire spokes need an even count, as the halving drops a remainder: 15 would give 7 copies, so
    // 14 wires. They end at rim - 0.015, beyond the metal ring's innermost line at rim - 0.028, so
    // they touch it.
    mesh.Group([&](MeshBuilder& spoke) { Spoke(spoke, style, rim - 0.015f); })
        .RepeatAround(style.spokes == Spokes::Wire ? style.count / 2 : style.count);
    mesh.Tube({.from = {0, 0, -0.06f}, .to = {0, 0, 0.06f}, .radius = 0.048f, .material = style.metal});
}

// Only the side towards positive z gets a face, stacked outwards as dish, star and hub; QuadWheels
// mirrors it for the other side of the vehicle.
void BalloonWheel(MeshBuilder& mesh, const WheelStyle& style, float width) {
    const TyreSize size{width, style.tread == Tread::Slick ? 0.23f : 0.18f, style.tread == Tread::Slick ? 20 : 14};
    const float face = width * 0.33f;
    Tyre(mesh, style.tread, size);
    if (style.tread != Tread::Slick) Lugs(mesh, style.tread, size, 10);
    mesh.Polygon(
            [&] {
                std::vector<Vec3> dish;
                for (const Vec2 corner : Circle(size.rim + 0.01f, 10)) dish.emplace_back(corner, face - 0.03f);
                return dish;
            }(),
            Soot)
        .TwoSided();
    mesh.Extrude({.at = {0, 0, face - 0.01f},
                  .outline = Star(size.rim * 0.45f, size.rim * 1.15f, style.count),
                  .depth = 0.02f,
                  .material = style.metal});
    mesh.Tube({.from = {0, 0, face}, .to = {0, 0, face + 0.04f}, .radius = 0.045f, .material = Gunmetal, .sides = 6});
}

}  // namespace

void BikeWheels(Draft& draft, const WheelStyle& style) {
    const bool road = style.tread == Tread::Slick;
    BikeWheel(draft.frontWheel, style, style.width, road ? 0.265f : 0.26f);
    Disc(draft.frontWheel, road ? 0.17f : 0.13f, -0.062f, Chrome);
    BikeWheel(draft.rearWheel, style, style.width * RearFatness, road ? 0.255f : 0.235f);
    Disc(draft.rearWheel, 0.115f, -0.07f, Chrome);
    // The sprocket sits at positive z, opposite the brake disc.
    draft.rearWheel.Extrude({.at = {0, 0, 0.085f}, .outline = Circle(0.105f, 10), .depth = 0.008f, .material = Iron});
}

void QuadWheels(Draft& draft, const WheelStyle& style, float track) {
    const auto axle = [&](MeshBuilder& mesh, float width) {
        BalloonWheel(mesh, style, width);
        // Moves and mirrors all that the mesh holds, so the wheel must be drawn first and the axle
        // tube added afterwards, or the tube would be shifted and doubled as well.
        mesh.All().Move(AxisZ * (track / 2)).MirrorZ();
    };
    axle(draft.frontWheel, style.width);
    axle(draft.rearWheel, style.width * RearFatness);
    draft.rearWheel.Tube(
        {.from = {0, 0, -track / 2}, .to = {0, 0, track / 2}, .radius = 0.03f, .material = Iron, .sides = 6});
}

}  // namespace content::vehicle
