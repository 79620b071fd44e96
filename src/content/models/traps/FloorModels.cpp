/*
 * Turns a kind and a few dimensions into meshes for decks, spans, false floors, doors and their
 * supports. Each public function formats a name from its arguments and passes it to Model with a
 * drawing lambda. Since the name identifies the mesh, an argument that changes the shape has to
 * appear in it. Longer or shared drawing sits in the anonymous helpers, which combine parts from
 * Joinery. The lane runs along x with y up, riding surfaces lie at y = 0, and +z is the far side,
 * where towers and runways stand.
 */
#include "content/models/traps/FloorModels.h"

#include <fmt/format.h>

#include <cmath>

#include "content/models/traps/Joinery.h"

namespace content {
using namespace engine;
using namespace joinery;

namespace {

constexpr float Edge = DeckWidth / 2;
constexpr float Behind = 2.5f;  ///< z of towers and runways

// clang-format off
/// Boards, plates or flagstones side by side; with `wear` they lie askew.
void Boards(MeshBuilder& mesh, float length, float each, float thickness, Color color, float wear) {
    // Truncation keeps boards at least `each` wide, and a length shorter than that still gets one
    // board. Length 5 with `each` 1.4 gives 3 boards of 1.67, which fill the length exactly.
    const int count = std::max(1, static_cast<int>(length / each));
    const float width = length / count;
    for (int i = 0; i < count; ++i) {
        // Cycles through -1, 0, 1, -0.5, 0.5, so shift, turn and shade look irregular but come out
        // the same on each build.
        const float odd = i * 7 % 5 / 2.f - 1;
        mesh.Box({.at = {(i + 0.5f) * width - length / 2, -thickness / 2, 0.25f * wear * odd}, .size = {width - 0.04f - 0.08f * wear, thickness, DeckWidth},
                  .turn = {0, 2 * wear * odd, 0}, .material = color.Shaded(1 + 0.09f * odd)});
    }
}

void Deck(MeshBuilder& mesh, Make make, float length, float wear) {
    const float half = length / 2;
    switch (make) {
        case Make::Steel:
            Boards(mesh, length, 1, 0.1f, wear > 0 ? Rgb(0xa2623c) : Rgb(0x7d8896), wear / 3);
            // Spans y from -0.46 to -0.1, so it meets the underside of the 0.1 thick plates and
            // leaves the top at 0 to them.
            mesh.Box({.at = {0, -0.28f, 0}, .size = {length - 0.1f, 0.36f, DeckWidth - 0.3f}, .material = Soot});
            Stripes(mesh, {-half, -0.14f, Edge}, {half, -0.14f, Edge}, {0.16f, 0.36f}).MirrorZ();
            return;
        case Make::Timber:
            Boards(mesh, length, 0.5f, 0.12f, Timber, wear);
            mesh.Box({.at = {0, -0.28f, Edge - 0.3f}, .size = {length - 0.06f, 0.32f, 0.28f}, .material = OldTimber}).MirrorZ();
            return;
        case Make::Stone:
            Boards(mesh, length, 1.4f, 0.5f, Sandstone, wear / 2);
            // The top of this block, at y = -0.25, lies inside the 0.5 thick flagstones, so
            // jittered corners do not open a gap below them.
            mesh.Box({.at = {0, -0.6f, 0}, .size = {length * 0.7f, 0.7f, DeckWidth * 0.7f}, .taper = {1.35f, 1.35f}, .material = Umber}).Jitter(0.06f * wear);
    }
}

void Drawbridge(MeshBuilder& mesh, float length) {
    // Deck draws around the origin, so the group slides back by half the length to cover x from
    // -length to 0. The group lets all pieces of the deck move as one.
    mesh.Group([=](MeshBuilder& deck) { Deck(deck, Make::Steel, length, 0); }).Move(AxisX * -length / 2.f);
    // Ribs start at x = -1.5 and follow every 2; length 8 gives four, the last at -7.5.
    mesh.Box({.at = {-1.5f, -0.5f, 0}, .size = {0.3f, 0.2f, DeckWidth - 0.2f}, .material = Danger}).Repeat(static_cast<int>(length / 2), AxisX * -2.f);
    Truss(mesh, {0, 0.5f, Edge + 0.5f}, {-length, 0.5f, Edge + 0.5f}, 0.9f, Danger);
    mesh.Tube({.from = {0, -0.5f, -Edge - 0.1f}, .to = {0, -0.5f, Edge + 1}, .radius = 0.45f, .material = Iron, .sides = 10});
}

void Crane(MeshBuilder& mesh, float length) {
    // Half the side (0.85) plus half a post (0.12) puts the top of the girder near y = -0.08, just
    // inside the plate that ends at 0. Changing the side means changing this height too.
    Truss(mesh, {0, -1.05f, 0}, {-length, -1.05f, 0}, 1.7f, Caution);
    mesh.Box({.at = {-length / 2, -0.05f, 0}, .size = {length, 0.1f, 1.9f}, .material = Iron});
    mesh.Box({.at = {-0.8f, -1.2f, 0}, .size = {2.2f, 2.2f, 2.5f}, .bevel = 0.15f, .material = Danger});
    mesh.Tube({.from = {0.8f - length, -1, -1.05f}, .to = {0.8f - length, -1, 1.05f}, .radius = 0.7f, .material = Danger, .sides = 10});
    mesh.Ellipsoid({.at = {0.8f - length, -1, 0}, .size = {0.4f, 0.4f, 2.5f}, .material = RedLamp, .sides = 6});
}

void Chimney(MeshBuilder& mesh, float height, float radius) {
    // Height 9 gives 6 bands, of which 2 and 4 are pale. Below 1.5 there are no bands and the loop
    // draws nothing.
    const int bands = static_cast<int>(height / 1.5f);
    for (int i = 0; i < bands; ++i) {
        const Color brick = i == bands - 2 || i == bands - 4 ? Rgb(0xe8e0d0) : Rgb(0xa5513a).Shaded(0.9f + 0.1f * (i % 3));
        mesh.Tube({.from = AxisY * (height * i / bands), .to = AxisY * (height * (i + 1) / bands), .radius = radius, .material = brick, .sides = 12}).Flat().Mottle(0.06f, i);
    }
    // The step divides the height into three, so the first ring sits at the foot and the last ends
    // 0.04 above the top.
    mesh.Tube({.to = AxisY * 0.16f, .radius = radius + 0.03f, .material = Soot, .sides = 12}).Repeat(4, AxisY * (height - 0.12f) / 3.f);
}

void Tree(MeshBuilder& mesh, float height, float radius) {
    mesh.Tube({.to = AxisY * height, .radius = radius, .material = OldTimber, .sides = 10}).Flat().Mottle(0.15f);
    // Sticks out 0.03 at both ends of the wider trunk, which makes the cut faces show the paler
    // wood.
    mesh.Tube({.from = AxisY * -0.03f, .to = AxisY * (height + 0.03f), .radius = radius * 0.8f, .material = Timber});
    // Starting at 2 keeps the lowest 3.2 of the trunk bare. Height 8 gives branches at 3.2, 4.8
    // and 6.4.
    for (int i = 2; i < height / 1.6f; ++i) {
        // Odd branches lean to -x and even ones to +z. Once SpanMesh has laid the tree down, those
        // directions are downwards and to the far side, so the side that is ridden on stays clear.
        const Vec3 root{-0.3f, 1.6f * i, 0}, tip = root + Vec3(i % 2 ? -2.6f : -0.2f, 0.8f, i % 2 ? -0.6f : 3.2f);
        mesh.Tube({.from = root, .to = tip, .radius = 0.25f, .endRadius = 0.06f, .material = OldTimber, .sides = 5});
        Rock(mesh, tip, {2.2f, 1.5f, 1.8f}, Rgb(0x3f7040), i);
    }
}

void Sand(MeshBuilder& mesh, float length) {
    mesh.Box({.at = {length / 2, -3, 0}, .size = {length, 6, 4.6f}, .material = Rgb(0xb98a4e)});
    // Rises 0.03 above the top of the box at y = 0, enough for the darker patch to show.
    mesh.Ellipsoid({.at = {length / 2, 0, 0}, .size = {length * 0.96f, 0.06f, 4.3f}, .material = Rgb(0x8f6434), .sides = 16, .rings = 2});
}

void Ice(MeshBuilder& mesh, float length) {
    // The water stops at y = -0.05, below the centres of the slabs, so that they stand out of it.
    mesh.Box({.at = {length / 2, -3.05f, 0}, .size = {length, 6, 4.5f}, .material = Rgb(0x123e5e)});
    // Each 1.5 of length gets a row of three slabs: i / 3 picks the place along x and i % 3 the
    // one across. Length 6 gives 12 slabs in rows at 0.8, 2.3, 3.8 and 5.3.
    for (int i = 0; i < 3 * static_cast<int>(length / 1.5f); ++i) {
        const int slab = i / 3;
        mesh.Extrude({.at = {0.8f + 1.5f * slab, -0.03f, 1.45f * (i % 3 - 1)}, .outline = Circle(0.6f + 0.08f * (i * 2 % 3), 5), .depth = 0.1f,
                      .turn = {90, 47.f * i, 0}, .material = {Rgb(0xcdeaf8), 0, 0.2f}}).Flat();
    }
}

void Shaft(MeshBuilder& mesh, float length) {
    mesh.Box({.at = {length / 2, -3.1f, 0}, .size = {length, 6, 4.3f}, .material = Rgb(0x0c0b0c)});
    for (int i = 0; i < length / 0.9f - 1; ++i) {
        // Planks alternate between the two sides and none reaches the middle, so the dark box
        // below shows between them. Its top is at -0.1, and the planks lie from -0.07 to -0.01.
        mesh.Box({.at = {0.6f + 0.9f * i, -0.04f, i % 2 ? 1.3f : -1.2f}, .size = {0.34f, 0.06f, 1.5f + 0.3f * (i % 3)}, .turn = {0, 9.f * (i % 3 - 1), 0}, .material = Timber});
    }
    mesh.Box({.at = {length / 2, -0.1f, 2.15f}, .size = {length, 0.3f, 0.25f}, .material = OldTimber}).MirrorZ();
}
// clang-format on

}  // namespace

MeshPtr DeckMesh(Make make, float length) {
    // Wear 0 lays the boards straight; SlabMesh draws the same deck with wear 1. The different
    // prefix keeps the two from sharing one mesh.
    return Model(fmt::format("Deck {} {}", int(make), length), [=](MeshBuilder& mesh) { Deck(mesh, make, length, 0); });
}

MeshPtr SlabMesh(Make make, float length) {
    return Model(fmt::format("Slab {} {}", int(make), length), [=](MeshBuilder& mesh) { Deck(mesh, make, length, 1); });
}

// clang-format off
MeshPtr RailingMesh(Make make, float length) {
    return Model(fmt::format("Railing {} {}", int(make), length), [=](MeshBuilder& mesh) {
        const Color color = make == Make::Steel ? Caution : OldTimber;
        const float reach = length / 2 - 0.1f;
        // Five posts at quarter steps run from -reach to reach; length 8 puts them at -3.9, -1.95,
        // 0, 1.95 and 3.9.
        mesh.Box({.at = {-reach, 0.6f, Edge}, .size = {0.1f, 1.2f, 0.1f}, .material = color}).Repeat(5, AxisX * reach / 2.f);
        mesh.Box({.at = {0, 0.6f, Edge}, .size = {2 * reach, 0.09f, 0.09f}, .material = color}).Repeat(2, AxisY * 0.6f);
        mesh.Box({.at = {reach - 1, -0.2f, Edge + 0.5f}, .size = {1.3f, 1.2f, 1}, .bevel = 0.1f, .material = Iron}).MirrorX();
        mesh.Ellipsoid({.at = {reach, 1.35f, Edge}, .size = Vec3(0.26f), .material = {Caution, 0, 1}, .sides = 6}).MirrorX();
    });
}

MeshPtr SafetyBarMesh() {
    return Model("Safety bar", [](MeshBuilder& mesh) {
        Stripes(mesh, {0, 0.85f, -Edge}, {0, 0.85f, Edge}, {0.14f, 0.2f});
        mesh.Box({.at = {0, 0.5f, Edge}, .size = {0.2f, 1, 0.2f}, .material = Danger}).MirrorZ();
    });
}

MeshPtr PlinthMesh() {
    // Masonry takes a centre, so half of Footing downwards brings the top to y = 0.
    return Model("Plinth", [](MeshBuilder& mesh) { Masonry(mesh, -AxisY * Footing / 2.f, {3, Footing, 3.2f}); });
}

MeshPtr TowerMesh(Make make, float bottom, float top) {
    return Model(fmt::format("Tower {} {} {}", int(make), bottom, top), [=](MeshBuilder& mesh) {
        if (make == Make::Stone) Masonry(mesh, {0, (bottom + top) / 2, Behind + 0.2f}, {1.1f, top - bottom, 1});
        else Truss(mesh, {0, bottom, Behind}, {0, top, Behind}, 0.8f, make == Make::Steel ? Danger : OldTimber);
        mesh.Torus({.at = {0, top + 0.3f, Behind - 0.5f}, .radius = 0.6f, .thickness = 0.16f, .material = Iron, .sides = 12, .tubeSides = 4});
        // Each bar spans the whole wheel, so three copies make six spokes. The pivot must be the
        // height of the hub, or the copies would swing around the origin.
        mesh.Box({.at = {0, top + 0.3f, Behind - 0.5f}, .size = {1.2f, 0.1f, 0.1f}, .material = Iron}).RepeatAround(3, AxisZ, AxisY * (top + 0.3f));
        // The cables hang at the radius of the wheel, as if they ran off its rim.
        mesh.Tube({.from = {0.6f, bottom, Behind - 0.5f}, .to = {0.6f, top + 0.3f, Behind - 0.5f}, .radius = 0.03f, .material = Soot, .sides = 4}).MirrorX();
    });
}

MeshPtr RunwayMesh(Make make, float length) {
    return Model(fmt::format("Runway {} {}", int(make), length), [=](MeshBuilder& mesh) {
        // Overshoots the travel by 1 at each end.
        Truss(mesh, {-1, -0.5f, Behind}, {length + 1, -0.5f, Behind}, 0.8f, make == Make::Steel ? Danger : OldTimber);
    });
}

MeshPtr TrestleMesh(Make make, float depth) {
    return Model(fmt::format("Trestle {} {}", int(make), depth), [=](MeshBuilder& mesh) {
        const Color color = make == Make::Steel ? Iron : make == Make::Timber ? OldTimber : Umber;
        // One leg is mirrored into two A-frames. Depth 6 puts the feet at x = 1.32 and -1.32; a
        // depth of 0.6 or less would leave no room below the axle.
        mesh.Beam({.from = {0, -0.6f, 1.4f}, .to = {0.22f * depth, -depth, 1.4f}, .size = Vec2(0.3f), .material = color}).MirrorX().MirrorZ();
        // Wider than the gap between the legs at this height, so it runs into both: at depth 6 it
        // is 0.96 wide where their centres are 0.68 apart.
        mesh.Box({.at = {0, -depth / 3, 1.4f}, .size = {0.16f * depth, 0.22f, 0.36f}, .material = color}).MirrorZ();
        mesh.Tube({.from = {0, -0.6f, -1.9f}, .to = {0, -0.6f, 1.9f}, .radius = 0.25f, .material = Danger});
    });
}

MeshPtr SpanMesh(Span span, float length) {
    return Model(fmt::format("Span {} {}", int(span), length), [=](MeshBuilder& mesh) {
        constexpr float Radius = 1.15f;
        switch (span) {
            // These two already lie along -x and return before the turn below; the other kinds are
            // drawn upright from the origin and break out to it.
            case Span::Drawbridge: return Drawbridge(mesh, length);
            case Span::Crane: return Crane(mesh, length);
            case Span::Column: Column(mesh, length, Radius); break;
            case Span::Chimney: Chimney(mesh, length, Radius); break;
            case Span::Tree: Tree(mesh, length, Radius);
        }
        // The shift comes first: it puts the side at +x on the axis, and the quarter turn then
        // makes that side the top at y = 0 and sends the height along -x. Radius must be the one
        // the parts were drawn with.
        mesh.All().Move(-AxisX * Radius).Rotate({0, 0, 90});
    });
}

MeshPtr HoleMesh(Hole hole, float length) {
    return Model(fmt::format("Hole {} {}", int(hole), length), [=](MeshBuilder& mesh) {
        // Indexed by the value of Hole, so the order here must follow the enum. The entries need
        // the same signature, and `at` throws for a value without one.
        std::array{Sand, Ice, Shaft}.at(int(hole))(mesh, length);
        // Mirrored about the middle of the hole, not the origin, to give a post at each end for
        // the tape.
        mesh.Tube({.from = {0.2f, 0, 2.1f}, .to = {0.1f, 1.5f, 2.15f}, .radius = 0.05f, .material = OldTimber, .sides = 5}).MirrorX(length / 2);
        Stripes(mesh, {0.1f, 1.25f, 2.12f}, {length - 0.1f, 1.25f, 2.12f}, {0.02f, 0.16f});
    });
}

MeshPtr WhirlMesh() {
    return Model("Whirl", [](MeshBuilder& mesh) {
        for (int i = 1; i < 5; ++i) {
            // Each ring is an arc of 110 degrees and its opposite twin, leaving two gaps of 70.
            // Starting 50 degrees later per ring winds the gaps into a spiral, brighter towards
            // the outside.
            mesh.Torus({.axis = AxisY, .radius = 0.42f * i, .thickness = 0.16f, .arc = {50.f * i, 50.f * i + 110}, .material = Rgb(0xe0b877).Shaded(0.5f + 0.12f * i), .sides = 6, .tubeSides = 4})
                .RepeatAround(2, AxisY);
        }
    });
}

MeshPtr ShutterMesh(Door door) {
    return Model(fmt::format("Shutter {}", int(door)), [=](MeshBuilder& mesh) {
        constexpr float Middle = DoorHeight / 2;
        if (door == Door::Stone) {
            Masonry(mesh, AxisY * Middle, {0.6f, DoorHeight, 4.2f});
            // Turned to face along x; at 0.72 deep it stands 0.06 out of both faces of the 0.6
            // thick wall.
            mesh.Extrude({.at = AxisY * Middle, .outline = Star(0.8f, 1.3f, 12), .depth = 0.72f, .turn = {0, 90, 0}, .material = Turquoise}).Flat();
            mesh.Ellipsoid({.at = AxisY * Middle, .size = {0.95f, 1, 1}, .material = {Caution, 0, 0.6f}});
            return;
        }
        Stripes(mesh, {0, 0.25f, -2.1f}, {0, 0.25f, 2.1f}, {0.46f, 0.5f});
        mesh.Box({.at = {0, Middle, 2.05f}, .size = {0.5f, DoorHeight, 0.2f}, .material = Iron}).MirrorZ();
        mesh.Box({.at = {0, 1.6f, 0}, .size = {0.44f, 0.16f, 4.1f}, .material = Iron}).Repeat(3, AxisY * 1.35f);
        if (door == Door::Blast) mesh.Box({.at = AxisY * Middle, .size = {0.3f, DoorHeight, 4.1f}, .material = Steel});
        else mesh.Tube({.from = {0, 0, -1.7f}, .to = {0, DoorHeight, -1.7f}, .radius = 0.05f, .material = Steel, .sides = 5}).Repeat(11, AxisZ * 0.34f);
        mesh.Tube({.from = {-0.26f, 2.3f, 0}, .to = {0.26f, 2.3f, 0}, .radius = 0.55f, .material = {Danger, 0, 0.7f}, .sides = 14});
        // The bar is 0.56 thick against 0.52 for the disc, so it shows on both faces.
        mesh.Box({.at = {0, 2.3f, 0}, .size = {0.56f, 0.2f, 0.8f}, .material = {White, 0, 0.7f}});
    });
}

MeshPtr DoorFrameMesh(Door door) {
    return Model(fmt::format("Door frame {}", int(door)), [=](MeshBuilder& mesh) {
        // Leaves a housing above the opening as tall as the shutter plus 0.3, so a shutter raised
        // by DoorHeight ends at 8.8, below the top at 9.1.
        constexpr float Top = 2 * DoorHeight + 0.3f;
        // Runs from -Footing to Top, which is why the centre is half their difference: 0.05 for a
        // height of 18.1. The one post stands on the far side, and the lintel reaches out from it
        // over the lane.
        const shapes::Box post{.at = {0, (Top - Footing) / 2, 3.2f}, .size = {1.5f, Top + Footing, 2}, .bevel = 0.1f, .material = Iron};
        const shapes::Box lintel{.at = {0, (Top + DoorHeight) / 2, 0}, .size = {1.2f, Top - DoorHeight, 4.8f}, .bevel = 0.1f, .material = Iron.Shaded(1.25f)};
        // Masonry takes just the place and size, so bevel and material count for the metal doors
        // alone.
        for (const shapes::Box& part : {post, lintel}) door == Door::Stone ? Masonry(mesh, part.at, part.size) : mesh.Box(part);
        mesh.Box({.size = {0.9f, 0.06f, 4.3f}, .material = Soot});
        if (door == Door::Stone) return;
        Stripes(mesh, {0, DoorHeight + 0.3f, -2.45f}, {0, DoorHeight + 0.3f, 2.2f}, {1.3f, 0.45f});
        mesh.Box({.at = {0, DoorHeight + 1.2f, 0}, .size = {1.3f, 0.22f, 4.5f}, .material = Steel}).Repeat(4, AxisY * 0.9f);
        mesh.Ellipsoid({.at = {-0.65f, DoorHeight + 0.8f, 1.6f}, .size = Vec3(0.34f), .material = {Caution, 0, 1}, .sides = 6}).MirrorZ();
        mesh.Tube({.from = {-0.85f, 0, 3.3f}, .to = {-0.85f, Top, 3.3f}, .radius = 0.13f, .material = Danger, .sides = 6}).Repeat(2, AxisZ * 0.45f);
        // Slightly thicker along x than the post (1.56 against 1.5), so the lamp shows on both
        // faces.
        mesh.Box({.at = {0, 2.4f, 2.6f}, .size = {1.56f, 2.6f, 0.14f}, .material = CyanLamp});
    });
}
// clang-format on

}  // namespace content
