/*
 * Builds obstacles that can be shown whole or as separate fragments. A drawing function appends
 * one builder per fragment, each drawn at its place in the finished obstacle. Assembled then
 * merges them into the whole and also builds each one centred on itself, with its old centre and
 * size beside it. What is put into one builder therefore stays in one piece when the obstacle
 * breaks.
 */
#include "content/models/traps/ObstacleModels.h"

#include <deque>

#include "content/models/traps/Joinery.h"
#include "engine/scene/Resources.h"

namespace content {
using namespace engine;
using namespace joinery;

namespace {

/// A builder for each fragment, which is drawn where it is in the whole.
using Fragments = std::deque<MeshBuilder>;

// clang-format off
void Crate(MeshBuilder& mesh, Vec3 at, float side, float turn) {
    // The panels are inset by 0.04, so the battens centred on their faces stand out from them.
    const float half = side / 2 - 0.04f;
    mesh.Box({.size = Vec3(side - 0.08f), .material = Timber});
    mesh.Box({.at = {half, 0, half}, .size = {0.12f, side, 0.12f}, .material = OldTimber}).RepeatAround(4, AxisY);
    // A depth of 0.11 against 0.12 for the posts keeps their outer faces out of one plane, where
    // they would flicker.
    mesh.Box({.at = {0, half, half}, .size = {side, 0.12f, 0.11f}, .material = OldTimber}).RepeatAround(4, AxisY).MirrorY();
    mesh.Beam({.from = {-half, -half, half}, .to = {half, half, half}, .size = {0.06f, 0.12f}, .material = Danger}).RepeatAround(4, AxisY);
    // Turning comes before moving, so the crate spins about its own centre; the lift by half a
    // side then stands it on `at`.
    mesh.All().Rotate({0, turn, 0}).Move(at + AxisY * side / 2.f);
}

void Crates(Fragments& parts) {
    for (int i = 0; i < 3; ++i) Crate(parts.emplace_back(), {0.1f * (i % 2), 0, i - 0.9f}, 0.9f, 7.f * (i - 1));
    // The upper crates sit over the joints of the lower row: centres at -0.9, 0.1 and 1.1 below,
    // at -0.4 and 0.6 above.
    for (int i = 0; i < 2; ++i) Crate(parts.emplace_back(), {0, 0.91f, i - 0.4f}, 0.8f, 12 - 20.f * i);
    Crate(parts.emplace_back(), {1.05f, 0, 0.6f}, 0.7f, 25);
}

/// A pane cracked from its middle; slot 1 is see-through.
void Glass(Fragments& parts) {
    const Outline rim{{-1.8f, 0}, {0.2f, 0}, {1.8f, 0}, {1.8f, 1.3f}, {1.8f, 3}, {-0.3f, 3}, {-1.8f, 3}, {-1.8f, 1.7f}};
    for (size_t i = 0; i < rim.size(); ++i) {
        // The modulo joins the last point to the first, so eight rim points give eight triangles
        // that meet at (0, 1.3) and fill the pane.
        const Vec2 a = rim[i], b = rim[(i + 1) % rim.size()];
        MeshBuilder& shard = parts.emplace_back();
        shard.Extrude({.outline = {a, b, {0, 1.3f}}, .depth = 0.03f, .material = {Rgb(0xa8e4f4, 0.45f), 1, 0.4f}});
        shard.Beam({.from = {a, 0}, .to = {b, 0}, .size = Vec2(0.1f), .material = Rgb(0xe8ecf0)});
        // The quarter turn sets the pane across the lane. The rim beam reaches 0.05 below the
        // outline, so the lift of 0.06 keeps it just off the ground.
        shard.All().Rotate({0, 90, 0}).Move(AxisY * 0.06f);
    }
}

void Stall(Fragments& parts) {
    // Appending to a deque leaves references to earlier parts valid, which a vector would not
    // promise.
    MeshBuilder& counter = parts.emplace_back();
    counter.Box({.at = {0, 0.42f, 0}, .size = {1.5f, 0.84f, 2.2f}, .bevel = 0.04f, .material = Timber});
    counter.Box({.at = {0, 0.62f, 0}, .size = {1.56f, 0.4f, 2.26f}, .material = Turquoise});
    const std::array fruit{Rgb(0xff8a1c), Rgb(0x6fb53a), Rgb(0xd8302c), Rgb(0xf5d23a)};
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the side along x and the row the side along z, for the basket and
        // the post alike. For i = 3 the basket stands at (0.35, 0.5) and the post at (0.85, 1.25).
        const int row = i / 2;
        const Vec3 at{i % 2 * 0.7f - 0.35f, 0.95f, row - 0.5f};
        MeshBuilder& basket = parts.emplace_back();
        basket.Box({.at = at, .size = {0.5f, 0.2f, 0.7f}, .taper = {1.2f, 1.2f}, .material = OldTimber});
        // The second repeat copies the pair made by the first, giving six fruits.
        basket.Ellipsoid({.at = at + Vec3(-0.13f, 0.16f, -0.25f), .size = Vec3(0.27f), .material = fruit[i], .sides = 5}).Repeat(2, AxisX * 0.26f).Repeat(3, AxisZ * 0.25f);
        parts.emplace_back().Box({.at = {i % 2 * 1.7f - 0.85f, 1.15f, row * 2.5f - 1.25f}, .size = {0.09f, 2.3f, 0.09f}, .material = OldTimber});
    }
    MeshBuilder& awning = parts.emplace_back();
    // The seven strips share one builder, so the awning comes off as a single fragment.
    for (int i = 0; i < 7; ++i) {
        awning.Extrude({.at = {0.3f * (i - 3), 2.35f, 0}, .outline = {{-1.45f, -0.2f}, {-1.45f, 0.04f}, {0, 0.55f}, {1.45f, 0.04f}, {1.45f, -0.2f}, {1.4f, 0}, {0, 0.5f}, {-1.4f, 0}},
                        .depth = 0.3f, .turn = {0, 90, 0}, .material = i % 2 ? Rgb(0xf4ead4) : Danger});
    }
}

void Fence(Fragments& parts) {
    for (const float z : {-1.5f, 1.5f}) {
        parts.emplace_back().Beam({.from = {0.45f, 0.05f, z}, .to = {0, 1.5f, z}, .size = Vec2(0.11f), .material = OldTimber}).MirrorX();
        for (int row = 0; row < 3; ++row) {
            // Rails step back by 0.13 as they rise, following the lean of the legs about 0.11 in
            // front of them.
            const float y = 0.5f + 0.42f * row, x = 0.13f * row - 0.42f;
            // Each rail starts at the middle and runs outwards past its trestle, so it breaks into
            // two halves.
            Stripes(parts.emplace_back(), {x, y, 0}, {x, y, 1.2f * z}, {0.06f, 0.26f});
        }
    }
}

void Pots(Fragments& parts) {
    for (int i = 0; i < 6; ++i) {
        MeshBuilder& pot = parts.emplace_back();
        pot.Lathe({.profile = {{0.16f, 0}, {0.36f, 0.4f}, {0.38f, 0.62f}, {0.15f, 0.92f}, {0.22f, 1.05f}, {0.12f, 1.02f}}, .material = Rgb(0xc4663a).Shaded(0.85f + 0.1f * (i % 3)), .sides = 9});
        pot.Tube({.from = AxisY * 0.46f, .to = AxisY * 0.6f, .radius = 0.39f, .material = i % 2 ? Turquoise : Sandstone, .sides = 9});
        // Scales run 0.85, 1.25, 1.05 and repeat. Scaling while the foot is at the origin keeps
        // the pot on the ground and its offset unscaled.
        pot.All().Scale(0.85f + 0.2f * (i * 2 % 3)).Move({0.95f * (i % 2), 0, 0.48f * i - 1.1f});
    }
}

void Barrel(Fragments& parts) {
    for (int i = 0; i < 3; ++i) {
        // Three arcs of 120 degrees close the circle; body, band and hoops use the same arc, so
        // each third breaks away complete.
        const Vec2 arc{120.f * i, 120.f * (i + 1)};
        MeshBuilder& side = parts.emplace_back();
        side.Lathe({.profile = {{0.36f, 0}, {0.4f, 0}, {0.4f, 1.15f}, {0.36f, 1.15f}}, .hollow = true, .arc = arc, .material = Danger, .sides = 4});
        side.Lathe({.profile = {{0.38f, 0.42f}, {0.41f, 0.42f}, {0.41f, 0.73f}, {0.38f, 0.73f}}, .hollow = true, .arc = arc, .material = {Caution, 0, 0.3f}, .sides = 4});
        side.Torus({.at = AxisY * 0.04f, .axis = AxisY, .radius = 0.4f, .thickness = 0.06f, .arc = arc, .material = Soot, .sides = 4, .tubeSides = 3}).Repeat(4, AxisY * 0.36f);
    }
    MeshBuilder& lid = parts.emplace_back();
    lid.Tube({.from = AxisY * 1.08f, .to = AxisY * 1.12f, .radius = 0.38f, .material = Danger.Shaded(0.8f), .sides = 12});
    lid.Tube({.from = {0.2f, 1.1f, 0}, .to = {0.2f, 1.17f, 0}, .radius = 0.06f, .material = Steel, .sides = 6});
}
// clang-format on

const BreakableModel& Assembled(const std::string& name, void (*draw)(Fragments&)) {
    // The shared pointer is dropped on return, so the reference relies on Resources holding on to
    // the model.
    return *Resources<const BreakableModel>::Share(name, [draw] {
        Fragments parts;
        draw(parts);
        auto model = std::make_shared<BreakableModel>();
        MeshBuilder whole;
        for (MeshBuilder& part : parts) {
            // Must come before the move below, or the parts would pile up at the origin in the
            // whole.
            whole.Add(part);
            Piece& shape = part.All();
            // Taken by value before the move, so its centre still tells where the fragment belongs
            // in the whole.
            const Bounds bounds = shape.GetBounds();
            shape.Move(-bounds.Center());
            model->fragments.push_back({part.Build(), bounds.Center(), bounds.Size()});
        }
        model->whole = whole.Build();
        return model;
    });
}

}  // namespace

const BreakableModel& ModelOf(Breakable breakable) {
    // Indexed by the value of Breakable, so the order must match both the enum and BreakableNames;
    // `at` throws for a value without a drawing.
    constexpr std::array Drawings{Crates, Glass, Stall, Fence, Pots};
    return Assembled(BreakableNames.at(int(breakable)), Drawings.at(int(breakable)));
}

const BreakableModel& BarrelModel() {
    // Barrel is not among the drawings of ModelOf, so this is the way to reach it.
    return Assembled("barrel", Barrel);
}

}  // namespace content
