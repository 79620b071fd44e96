/*
 * Builds the furniture that stands in the hangar's bays. Each public function adds pieces to the
 * mesh it is given, in its bay's own coordinates, and keeps no state; small helpers supply the
 * boxes, cases, drums, tyres, screens and desks they share. Helpers that return a Piece let the
 * caller mirror or repeat what was just added. Flat sheets are set slightly nearer the hall, at a
 * smaller z, than the solid behind them, so the two surfaces do not coincide. Random details come
 * from fixed seeds and are the same on every build.
 */
#include "content/hangar/Furniture.h"
#include "engine/scene/Random.h"

namespace content::hangar {
using namespace engine;

namespace {

constexpr Color ToolRed = Rgb(0xc7392f);
constexpr Color Olive = Rgb(0x5c6e4a);
constexpr Color Rubber = Rgb(0x1b1f28);

/// A box that stands on `foot`.
Piece& Block(Mesh& mesh, Vec3 foot, Vec3 size, Surface surface, float bevel = 0) {
    // A box is placed by its middle, hence the lift by half its height: one 0.28 high with its
    // foot at 0.95 is centred at 1.09.
    return mesh.Box({.at = foot + AxisY * (size.y / 2), .size = size, .bevel = bevel, .material = surface});
}

// The case is built round the origin, turned and only then moved, so that yaw turns it about its
// own foot. Moving first would swing it round the bay's origin.
Piece& Case(Mesh& mesh, Vec3 foot, Vec3 size, Color color, float yaw = 0) {
    return mesh
        .Group([=](Mesh& part) {
            Block(part, Vec3(0), size, color, 0.04f);
            // The straps are 0.03 deeper than the body, so they stand 0.015 proud at front and
            // back.
            Block(part, {size.x * 0.32f, 0, 0}, {0.07f, size.y + 0.015f, size.z + 0.03f}, Iron).MirrorX();
            Sheet(part, {0, size.y * 0.55f, -size.z / 2 - 0.01f}, {size.x * 0.3f, size.y * 0.2f}, Alloy);
        })
        .Rotate({0, yaw, 0})
        .Move(foot);
}

// The profile points at 0.33 and 0.57 do not change the shape; they cut the wall so that there is
// a strip to paint. Its middle is at 0.45, within the test, while those of the strips beside it,
// 0.165 and 0.735, are not. The foot's height is subtracted because a drum may stand on others.
Piece& Drum(Mesh& mesh, Vec3 foot, Color color) {
    return mesh
        .Lathe({.at = foot, .profile = {{0.3f, 0}, {0.3f, 0.33f}, {0.3f, 0.57f}, {0.3f, 0.9f}}, .material = color})
        .Paint(Alloy, [foot](Vec3 at, Vec3) { return std::abs(at.y - foot.y - 0.45f) < 0.1f; });
}

// Placed by its middle, with the axle along `axis`. The outer radius is 0.3 + 0.16 / 2 = 0.38,
// which the callers use to rest it on a shelf.
Piece& Tyre(Mesh& mesh, Vec3 at, Vec3 axis) {
    return mesh.Torus({.at = at,
                       .axis = axis,
                       .radius = 0.3f,
                       .thickness = 0.16f,
                       .width = 0.19f,
                       .material = Rubber,
                       .sides = 12,
                       .tubeSides = 4});
}

/// A screen with a bar chart on it.
void Monitor(Mesh& mesh, Vec3 at, Vec2 size, Surface ink, int seed) {
    // The casing is centred 0.04 behind the screen and 0.06 deep, so its front lies 0.01 behind
    // the picture; it shows as a 0.04 border.
    mesh.Box({.at = at + AxisZ * 0.04f, .size = {size + 0.08f, 0.06f}, .material = Iron});
    Sheet(mesh, at, size, Display);
    RandomGenerator random(seed);
    for (int line = 0; line < 5; ++line) {
        // Half the length is added to the position so that the bars share a left edge at -0.42 of
        // the width. The longest, 0.84, then ends at +0.42 and stays on the screen.
        const float length = size.x * random.Range(0.25f, 0.84f);
        Sheet(mesh, at + Vec3(length / 2 - size.x * 0.42f, size.y * (0.32f - 0.16f * line), -0.01f),
              {length, size.y * 0.07f}, ink.Shaded(line ? 0.7f : 1));
    }
}

/// A ring round a winged dart.
Piece& Emblem(Mesh& mesh, Vec3 at, float radius, Surface surface) {
    // Drawn with a radius of 1, then scaled, then moved, so that the scale does not affect the
    // position.
    return mesh
        .Group([=](Mesh& part) {
            part.Torus(
                {.radius = 1, .thickness = 0.09f, .width = 0.03f, .material = surface, .sides = 24, .tubeSides = 4});
            part.Polygon({{0, -0.7f, 0}, {-0.66f, 0.42f, 0}, {0, 0.05f, 0}, {0.66f, 0.42f, 0}}, surface);
            part.Polygon({{0, 0.2f, 0}, {-0.24f, 0.36f, 0}, {0, 0.72f, 0}, {0.24f, 0.36f, 0}}, surface);
        })
        .Scale(radius)
        .Move(at);
}

void WorldMap(Mesh& mesh, Vec3 at) {
    // clang-format off
    constexpr const char* Land[]{
        "  ####### ###    ############## ",
        " ########  #   ################ ",
        "   ######     # ############ #  ",
        "    ####      ##  ##########    ",
        "     ##      ###### ## ###      ",
        "      ###    ######  #  # #     ",
        "       ####    ####       ##    ",
        "       ####    ### #     ####   ",
        "        ##      #        ####  #",
        "        #                       ",
    };
    // clang-format on
    constexpr float Pitch = 0.125f;
    // Subtracting 15.5 and 4.5 centres a grid of 32 columns and 10 rows on `at`. Rows count
    // downwards, so row 0 is the highest, at 4.5 * 0.125 = 0.56 above the middle.
    const auto place = [at](int column, int row) { return at + Vec3(column - 15.5f, 4.5f - row, -0.1f) * Pitch; };
    mesh.Box({.at = at + AxisZ * 0.07f, .size = {4.5f, 1.8f, 0.12f}, .material = Iron});
    Sheet(mesh, at, {4.34f, 1.64f}, Display);
    for (int row = 0; row < std::ssize(Land); ++row) {
        for (int column = 0; Land[row][column]; ++column) {
            if (Land[row][column] == '#') Sheet(mesh, place(column, row), Vec2(Pitch * 0.72f), CyanLight.Shaded(0.8f));
        }
    }
    // The rings use the same placing as the land, and these three cells are filled, so each ring
    // surrounds a square of the map.
    for (const Vec3 target : {place(5, 3), place(16, 4), place(24, 2)}) {
        mesh.Torus(
            {.at = target, .radius = 0.14f, .thickness = 0.035f, .material = AmberLight, .sides = 10, .tubeSides = 3});
    }
}

/// A table with a cupboard under either end.
void Desk(Mesh& mesh, Vec3 top, Vec2 size, Color color) {
    // `top` is a point on the table's surface. Its height is already used inside the group, so the
    // final move takes only x and z; moving by y as well would raise the desk twice.
    mesh.Group([=](Mesh& part) {
            Block(part, {0, top.y - 0.07f, 0}, {size.x, 0.07f, size.y}, color, 0.015f);
            Block(part, {size.x / 2 - 0.4f, 0, 0}, {0.65f, top.y - 0.07f, size.y - 0.1f}, Iron.Shaded(1.4f)).MirrorX();
            // The handles are at 0.25, 0.47 and 0.69, which still fits the lowest desk here, whose
            // cupboards end at 0.73. They lie 0.01 in front of the cupboard, which is 0.05
            // shallower than the table on that side.
            Sheet(part, {size.x / 2 - 0.4f, 0.25f, 0.04f - size.y / 2}, {0.35f, 0.025f}, Alloy)
                .Repeat(3, {0, 0.22f, 0})
                .MirrorX();
        })
        .Move({top.x, 0, top.z});
}

}  // namespace

void BlastDoor(Mesh& mesh) {
    mesh.Extrude({.at = {0, 0, -0.15f},
                  .outline = {{-2.75f, 0}, {-2.75f, 3.1f}, {-2, 3.9f}, {2, 3.9f}, {2.75f, 3.1f}, {2.75f, 0}},
                  .depth = 0.3f,
                  .material = Iron});
    // One leaf, mirrored into two. Starting at x = 0.025 leaves a seam 0.05 wide between them.
    mesh.Extrude({.at = {0, 0, -0.3f},
                  .outline = {{0.025f, 0.05f}, {0.025f, 3.55f}, {1.85f, 3.55f}, {2.4f, 2.95f}, {2.4f, 0.05f}},
                  .depth = 0.2f,
                  .bevel = 0.04f,
                  .material = Rgb(0x66789a)})
        .Gradient(White.Shaded(0.8f), White.Shaded(1.2f))
        .MirrorX();
    // The ribs begin at x = 1.4, clear of the round boss below, whose radius is 1.08.
    mesh.Box({.at = {1.8f, 1.3f, -0.42f}, .size = {0.8f, 0.12f, 0.06f}, .material = Slate})
        .Repeat(4, {0, 0.42f, 0})
        .MirrorX();
    Stripes(mesh, {0, 0.5f, -0.41f}, {4.6f, 0.45f});
    mesh.Tube({.from = {0, 2.1f, -0.3f}, .to = {0, 2.1f, -0.46f}, .radius = 1.08f, .material = Iron, .sides = 24});
    Emblem(mesh, {0, 2.1f, -0.48f}, 0.88f, AmberLight);
    Sheet(mesh, {2.57f, 1.6f, -0.31f}, {0.07f, 2.4f}, AmberLight).MirrorX();
}

void ControlRoom(Mesh& mesh) {
    WorldMap(mesh, {0, 2.5f, -0.2f});
    Desk(mesh, {0, 0.8f, -1.3f}, {4.2f, 0.9f}, Alloy);
    // A different seed gives each monitor its own bars, and the third is amber. They are 0.88 wide
    // with their casings and 1 apart.
    for (int i = 0; i < 4; ++i)
        Monitor(mesh, {-1.5f + i, 1.12f, -1.1f}, {0.8f, 0.48f}, i == 2 ? AmberLight : CyanLight, i + 1);
    // The back is on the hall side, so the chair faces the wall. The mirror comes last and yields
    // a second chair, at x = -0.8, turned the other way.
    mesh.Group([](Mesh& chair) {
            chair.Tube({.to = {0, 0.42f, 0}, .radius = 0.25f, .endRadius = 0.02f, .material = Iron, .sides = 5});
            Block(chair, {0, 0.42f, 0}, {0.5f, 0.1f, 0.5f}, Rubber, 0.03f);
            Block(chair, {0, 0.55f, -0.25f}, {0.46f, 0.55f, 0.08f}, Rubber, 0.03f);
        })
        .Rotate({0, 25, 0})
        .Move({0.8f, 0, -2.2f})
        .MirrorX();
}

void Workshop(Mesh& mesh) {
    Desk(mesh, {-0.7f, 0.95f, -0.55f}, {3.2f, 0.9f}, Rgb(0xc08d52));
    Block(mesh, {-0.7f, 1.3f, -0.05f}, {3.2f, 1.5f, 0.06f}, Iron.Shaded(1.3f));
    Block(mesh, {-0.7f, 2.8f, -0.15f}, {3.2f, 0.06f, 0.2f}, AmberLight);
    for (int i = 0; i < 9; ++i) {
        const Vec3 head{-2 + 0.2f * i, 2.5f, -0.1f};
        const float length = 0.35f + 0.06f * i;
        // Half the length is taken off so that the shanks all begin at 2.46 and longer ones hang
        // lower. The last, 0.83 long, ends at 1.63, still on the board, which begins at 1.3.
        Sheet(mesh, head - AxisY * (length / 2 + 0.04f), {0.04f, length}, Alloy.Shaded(1.4f));
        // The arc covers 280 degrees, which leaves the ring open by 80.
        mesh.Torus({.at = head,
                    .radius = 0.05f,
                    .thickness = 0.035f,
                    .arc = {130, 410},
                    .material = Alloy.Shaded(1.4f),
                    .sides = 5,
                    .tubeSides = 3});
    }
    mesh.Extrude({.at = {0.35f, 2.2f, -0.1f}, .outline = Star(0.27f, 0.33f, 14), .depth = 0.02f, .material = Alloy});
    Case(mesh, {-1.6f, 0.95f, -0.55f}, {0.6f, 0.28f, 0.3f}, ToolRed);
    Block(mesh, {1.8f, 0.1f, -0.6f}, {1.3f, 1.45f, 0.7f}, ToolRed, 0.03f);
    mesh.Box({.at = {1.8f, 0.35f, -0.96f}, .size = {1.05f, 0.035f, 0.03f}, .material = Alloy.Shaded(1.3f)})
        .Repeat(6, {0, 0.2f, 0});
    // Fills the 0.1 left under the red chest and is narrower than it, so the chest overhangs its
    // base.
    Block(mesh, {1.8f, 0, -0.6f}, {1.15f, 0.1f, 0.55f}, Rubber);
    // Lying flat, a tyre is 0.19 high, the same as the step, so the three rest on one another,
    // each 0.03 further along.
    Tyre(mesh, {-1.9f, 0.1f, -2.1f}, AxisY).Repeat(3, {0.03f, 0.19f, 0});
}

void Armory(Mesh& mesh) {
    // The racks are lit from behind; the weapons on them are models of their own.
    Block(mesh, {0, 0.9f, -0.1f}, {5.2f, 2.3f, 0.16f}, Iron);
    // The panels are centred on x = 1.72 and -1.72 and span heights 1.025 to 3.075. HangWeapons in
    // Hangar.cpp places its hooks by the same numbers, so the two must change together.
    Sheet(mesh, {1.72f, 2.05f, -0.19f}, {1.5f, 2.05f}, {Rgb(0x3679a8), 0, 1})
        .Gradient(White.Shaded(0.6f), White)
        .MirrorX();
    Sheet(mesh, {0, 2.05f, -0.19f}, {1.74f, 2.05f}, Display).Gradient(White.Shaded(0.9f), White.Shaded(0.4f));
    Emblem(mesh, {0, 1.85f, -0.2f}, 0.7f, Display.Shaded(1.1f));
    Block(mesh, {0, 0, -0.35f}, {5.2f, 0.9f, 0.7f}, Slate, 0.02f);
    // Five doors at a pitch of 1.04 fill the 5.2 of the counter, with gaps of 0.1.
    Sheet(mesh, {-2.08f, 0.47f, -0.71f}, {0.94f, 0.62f}, Iron.Shaded(1.4f)).Repeat(5, {1.04f, 0, 0});

    // BenchTop is the top of the round disc, not of the table: the desk is set 0.05 lower and the
    // disc below makes up the difference.
    Desk(mesh, BenchTop - AxisY * 0.05f, {2.6f, 1.1f}, Slate.Shaded(0.85f));
    mesh.Lathe({.at = BenchTop, .profile = {{0.48f, -0.05f}, {0.44f, 0}}, .material = Iron, .sides = 28});
    for (const float radius : {0.38f, 0.2f}) {
        mesh.Torus({.at = BenchTop,
                    .axis = AxisY,
                    .radius = radius,
                    .thickness = 0.02f,
                    .material = CyanLight,
                    .sides = 28,
                    .tubeSides = 4});
    }
    const Vec3 table = BenchTop - AxisY * 0.05f;
    Sheet(mesh, table + Vec3(0, -0.035f, -0.555f), {2.3f, 0.015f}, CyanLight);
    Case(mesh, table + Vec3(-0.95f, 0, 0.15f), {0.42f, 0.2f, 0.26f}, Olive, -20);
    mesh.Lathe({.at = table + Vec3(0.75f, 0, -0.1f),
                .profile = {{0.016f, 0}, {0.016f, 0.07f}, {0, 0.11f}},
                .material = Rgb(0xe8b84e),
                .sides = 6})
        .Repeat(5, {0.05f, 0, 0.03f});
}

void Wardrobe(Mesh& mesh) {
    // Repeated before it is mirrored, giving lockers at 1.4, 1.94 and 2.48 on both sides. The
    // inner ones begin at 1.14, which leaves room for the arch, 1.05 to either side.
    mesh.Group([](Mesh& locker) {
            Block(locker, {0, 0, -0.3f}, {0.52f, 2.2f, 0.55f}, Rgb(0x3d6d9c), 0.02f);
            Sheet(locker, {0, 1.75f, -0.58f}, {0.3f, 0.025f}, Iron).Repeat(4, {0, 0.07f, 0});
            Sheet(locker, {0.17f, 1.1f, -0.58f}, {0.035f, 0.2f}, Alloy.Shaded(1.4f));
        })
        .Move({1.4f, 0, 0})
        .Repeat(3, {0.54f, 0, 0})
        .MirrorX();
    Case(mesh, {-1.8f, 2.2f, -0.3f}, {0.8f, 0.35f, 0.45f}, Olive);
    Case(mesh, {2, 2.2f, -0.3f}, {0.6f, 0.4f, 0.45f}, Hazard.Shaded(0.8f));
    Block(mesh, {1.75f, 0.4f, -1.1f}, {1.1f, 0.07f, 0.36f}, Rgb(0xc08d52)).MirrorX();
    Block(mesh, {1.35f, 0, -1.1f}, {0.06f, 0.4f, 0.3f}, Iron).Repeat(2, {0.8f, 0, 0}).MirrorX();

    const Outline arch{{-1.05f, 0}, {-1.05f, 2.8f}, {-0.6f, 3.25f}, {0.6f, 3.25f}, {1.05f, 2.8f}, {1.05f, 0}};
    mesh.Extrude({.at = {0, 0, -0.15f}, .outline = arch, .depth = 0.3f, .material = Iron});
    // The lit layer is inset by 0.08 and the panel in front of it by 0.11, so that 0.03 of light
    // shows as an outline.
    mesh.Extrude({.at = {0, 0, -0.3f}, .outline = Inset(arch, 0.08f), .depth = 0.02f, .material = CyanLight});
    mesh.Extrude(
            {.at = {0, 0, -0.32f}, .outline = Inset(arch, 0.11f), .depth = 0.02f, .material = {Rgb(0x2a6a9c), 0, 1}})
        .Gradient(White, White.Shaded(0.3f));

    // Drops the height, so the plinth is built up from the floor to PlinthTop.
    const Vec3 foot = PlinthTop * Vec3(1, 0, 1);
    mesh.Lathe({.at = foot,
                .profile = {{0.9f, 0}, {0.9f, 0.06f}, {0.76f, PlinthTop.y - 0.02f}},
                .material = Slate.Shaded(1.15f),
                .sides = 32});
    mesh.Lathe({.at = foot, .profile = {{0.66f, 0}, {0.66f, PlinthTop.y}}, .material = Rgb(0x66758f), .sides = 32});
    // Lies in the step between the inner drum, radius 0.66, and the rim of the outer one, 0.76.
    mesh.Torus({.at = PlinthTop - AxisY * 0.02f,
                .axis = AxisY,
                .radius = 0.7f,
                .thickness = 0.035f,
                .material = CyanLight,
                .sides = 32,
                .tubeSides = 4});
}

void Stores(Mesh& mesh) {
    Block(mesh, {-0.7f, 0, -1.1f}, {3.6f, 2.3f, 2}, Rgb(0xc9702a), 0.04f);
    // Eleven ribs from -2.2 to 0.8, centred on the container's middle at -0.7 and sunk slightly
    // into its front.
    Block(mesh, {-2.2f, 0.15f, -2.12f}, {0.14f, 2, 0.06f}, Rgb(0xa4561f)).Repeat(11, {0.3f, 0, 0});
    Case(mesh, {-1.2f, 2.3f, -1.2f}, {1.3f, 0.7f, 0.9f}, Olive, 8);
    Case(mesh, {1.9f, 0, -1}, {1.2f, 0.9f, 1}, Slate.Shaded(1.3f));
    Case(mesh, {1.85f, 0.9f, -1}, {0.9f, 0.6f, 0.8f}, Olive, -14);
    Case(mesh, {0.8f, 0, -2.9f}, {1.1f, 0.55f, 0.6f}, Olive, 20);
}

void Servers(Mesh& mesh) {
    RandomGenerator random(7);
    for (int rack = 0; rack < 5; ++rack) {
        const float x = rack - 2.f;
        Block(mesh, {x, 0, -0.5f}, {0.92f, 2.6f, 0.9f}, Iron, 0.02f);
        for (int unit = 0; unit < 8; ++unit) {
            const Vec3 at{x, 0.35f + 0.28f * unit, -0.96f};
            Sheet(mesh, at, {0.76f, 0.21f}, Slate.Shaded(0.8f));
            // The lamps start at -0.28 and are 0.12 apart, so even five end at 0.2, inside the
            // unit's half width of 0.38.
            Sheet(mesh, at + Vec3(-0.28f, 0, -0.01f), {0.07f, 0.05f}, random.Chance(0.25f) ? AmberLight : CyanLight)
                .Repeat(random.RangeInt(1, 5), {0.12f, 0, 0});
        }
        mesh.Tube({.from = {x, 2.6f, -0.3f},
                   .to = {x, GalleryHeight, -0.3f},
                   .radius = 0.07f,
                   .material = Rubber,
                   .sides = 5});
    }
}

void FuelDepot(Mesh& mesh) {
    for (const float x : {-1.6f, 0.1f}) {
        const Vec3 foot{x, 0, -1};
        // The points at 1.7 and 2.05 cut out the band that is painted red below. Changing one of
        // these heights means changing the test too.
        mesh.Lathe({.at = foot,
                    .profile = {{0.6f, 0},
                                {0.75f, 0.25f},
                                {0.75f, 1.7f},
                                {0.75f, 2.05f},
                                {0.75f, 2.6f},
                                {0.55f, 2.95f},
                                {0.15f, 3.1f}},
                    .material = Alloy.Shaded(1.15f),
                    .sides = 16})
            .Paint(ToolRed, [](Vec3 at, Vec3) { return at.y > 1.7f && at.y < 2.05f; });
        // Starts at 3, inside the tank's cap, which ends at 3.1, so no gap shows; it then rises
        // and runs back to the wall.
        mesh.Tube({.from = foot + AxisY * 3.f,
                   .via = {{x, 3.45f, -1}},
                   .to = {x, 3.45f, 0},
                   .radius = 0.09f,
                   .bend = 0.25f,
                   .material = Hazard,
                   .sides = 6});
        Sheet(mesh, {x, 1, -1.76f}, {0.07f, 0.9f}, AmberLight);
    }
    Drum(mesh, {1.5f, 0, -0.7f}, ToolRed).Repeat(2, {0.66f, 0, 0});
    // Stands on the two red drums: 1.83 is midway between 1.5 and 2.16, and 0.9 is a drum's
    // height.
    Drum(mesh, {1.83f, 0.9f, -0.7f}, Hazard);
    Drum(mesh, {1.7f, 0, -1.5f}, Rgb(0x3d6d9c));
}

void TyreRack(Mesh& mesh) {
    // The second Repeat copies the whole row of three, which makes six posts.
    Block(mesh, {-2.3f, 0, -0.8f}, {0.08f, 3.2f, 0.08f}, Rgb(0x3d6d9c)).Repeat(3, {2.3f, 0, 0}).Repeat(2, {0, 0, 0.7f});
    Block(mesh, {0, 1.25f, -0.45f}, {4.7f, 0.08f, 0.8f}, Hazard).Repeat(2, {0, 1, 0});
    // The shelves' tops are at 1.33 and 2.33, and a tyre's outer radius of 0.38 gives the heights
    // 1.71 and 2.71. The step of 0.76 is one full diameter, so these touch.
    Tyre(mesh, {-1.9f, 1.71f, -0.5f}, AxisZ).Repeat(3, {0.76f, 0, 0});
    Tyre(mesh, {0.4f, 2.71f, -0.5f}, AxisX).Repeat(7, {0.26f, 0, 0});
    Case(mesh, {1.2f, 1.33f, -0.45f}, {1.3f, 0.5f, 0.6f}, Olive);
    Case(mesh, {-1.3f, 2.33f, -0.45f}, {1, 0.55f, 0.6f}, ToolRed);
}

}  // namespace content::hangar
