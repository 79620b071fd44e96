// Small things that people leave about, and fences.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// Builds small street props and lengths of fence out of primitive shapes. The builders add pieces
// to the PropDraft they are given, coloured from its palette or from stock colours, and where a
// prop has versions they differ through variant, OneOf and Vary. Chained calls then move, copy or
// repaint the piece just added. Crates, pallets and fence sheets are first put together in a draft
// of their own, so that each can be turned as a whole. ClutterProps lists the builders under their
// names.
void Barrels(PropDraft& p) {
    const auto barrel = [&p](Color paint) -> Piece& {
        // The rings at 0.34 and 0.56 mark off the painted band. Its section is centred on y 0.45
        // and passes the test; the sections below and above, centred on 0.17 and 0.73, fail. Shift
        // rings and test together.
        return p
            .Lathe({.profile = {{0.3f, 0}, {0.3f, 0.34f}, {0.3f, 0.56f}, {0.3f, 0.9f}}, .material = paint, .sides = 7})
            .Paint(paint.Shaded(1.35f), [](Vec3 at, Vec3) { return std::abs(at.y - 0.45f) < 0.1f; });
    };
    barrel(p.OneOf({p.palette.accent, Rust, p.palette.metal}));
    barrel(p.OneOf({Rust, p.palette.metal, p.palette.accent})).Move({0.64f, 0, 0.15f});
    // The toppled barrel's axis lies at 0.28, just under its 0.3 radius, so that the seven-sided
    // shape does not seem to hover.
    if (p.variant == 1) barrel(p.palette.accent).Rotate({90, 30, 0}).Move({-0.9f, 0.28f, -0.5f});
}

// One side's trim is drawn on the -z face and copied round the y axis. The solid cube comes after
// that, or it would be copied four times too. Turning before moving spins the crate about its own
// centre, not the prop's origin.
void Crate(PropDraft& p, Vec3 foot, float size, float turn, Color wood) {
    PropDraft side(p.palette, 0);
    // Each layer sits 1 cm in front of the last: at size 1.1 the face is at z -0.55, this panel at
    // -0.56 and the plank at -0.57.
    side.Panel({0, size / 2, -size / 2 - 0.01f}, Vec2(size * 0.76f), wood.Shaded(0.72f));
    side.Panel({0, 0, -size / 2 - 0.02f}, {size * 1.05f, size * 0.13f}, wood).Rotate({0, 0, 45}).Move({0, size / 2, 0});
    side.All().RepeatAround(4, AxisY);
    side.Block({0, 0, 0}, Vec3(size), wood);
    p.Add(side).Rotate({0, turn, 0}).Move(foot);
}

void Crates(PropDraft& p) {
    const Color wood = p.OneOf({Timber, Olive, Timber});
    Crate(p, {0, 0, 0}, 1.1f, 0, wood);
    Crate(p, {1.15f, 0, -0.1f}, 0.85f, 14, wood.Shaded(1.15f));
    // The foot's height of 1.1 is the first crate's size, so this one rests on its lid; change the
    // two together.
    if (p.variant > 0) Crate(p, {0.2f, 1.1f, 0}, 0.8f, -20, wood.Shaded(1.1f));
}

void Pallets(PropDraft& p) {
    for (int i = 0; i < 2 + p.variant; ++i) {
        PropDraft pallet(p.palette, 0);
        pallet.Block({0, 0, 0}, {1.15f, 0.12f, 0.9f}, Bark);
        pallet.Block({0, 0.12f, -0.37f}, {1.3f, 0.04f, 0.26f}, Timber).Repeat(3, {0, 0, 0.37f});
        // One pallet is 0.12 of base plus 0.04 of boards, hence 0.16 a layer. Variant 1 stacks
        // three, with feet at 0, 0.16 and 0.32.
        p.Add(pallet).Rotate({0, p.Vary(-14, 14), 0}).Move({0, 0.16f * i, 0});
    }
}

void Tyres(PropDraft& p) {
    Piece& tyre = p.Torus({.at = {0, 0.13f, 0},
                           .axis = AxisY,
                           .radius = 0.32f,
                           .thickness = 0.28f,
                           .material = Soot.Shaded(1.3f),
                           .sides = 8,
                           .tubeSides = 4});
    // The third tyre either lies beside the pile or goes on top, at twice the 0.23 step.
    tyre.RepeatAt({{0, 0, 0}, {0.07f, 0.23f, 0.03f}, p.OneOf({Vec3(0.9f, 0, -0.2f), Vec3(-0.03f, 0.46f, 0)})});
}

void Rubble(PropDraft& p) {
    for (int i = 0; i < 5; ++i) {
        p.Box({.at = {p.Vary(-0.8f, 0.8f), 0.08f, p.Vary(-0.45f, 0.45f)},
               .size = Vec3(0.7f, 0.24f, 0.42f) * p.Vary(0.5f, 1.2f),
               .turn = {p.Vary(-25, 25), p.Vary(0, 180), p.Vary(-25, 25)},
               .material = i % 2 ? p.palette.concrete : p.palette.wall});
    }
}

void Pipes(PropDraft& p) {
    const Color color = p.OneOf({p.palette.concrete, Rust});
    // The paint darkens only the bore, where normals point back at the axis. Its 0.6 must match
    // the height in .at, and it comes before RepeatAt because the copies have other axes. The top
    // pipe's centre is about 1.19 from the lower two, less than two radii (1.24), so it beds in
    // between them.
    p.Lathe({.at = {0, 0.6f, -1.5f},
             .axis = AxisZ,
             .profile = {{0.48f, 0}, {0.62f, 0}, {0.62f, 3}, {0.48f, 3}},
             .hollow = true,
             .material = color,
             .sides = 8})
        .Paint(color.Shaded(0.4f), [](Vec3 at, Vec3 n) { return glm::dot(Vec2(at) - Vec2(0, 0.6f), Vec2(n)) < -0.2f; })
        .RepeatAt({{-0.62f, 0, 0}, {0.62f, 0, 0.3f}, {0, 1.02f, 0.1f}});
}

void CableDrum(PropDraft& p) {
    p.Tube({.from = {0, 0.8f, -0.5f}, .to = {0, 0.8f, -0.4f}, .radius = 0.82f, .material = Timber, .sides = 10})
        .MirrorZ();
    p.Tube({.from = {0, 0.8f, -0.4f},
            .to = {0, 0.8f, 0.4f},
            .radius = 0.55f,
            .material = Soot,
            .ends = shapes::Ends::Open});
    p.Disc({0, 0.8f, -0.51f}, 0.16f, Soot, 6).MirrorZ();
}

void Skip(PropDraft& p) {
    p.Block({0, 0, 0}, {2.2f, 1.15f, 1.5f}, p.OneOf({p.palette.accent, Ochre}), {1.45f, 1.05f});
    p.Block({-0.6f, 0, 0}, {0.1f, 1.17f, 1.68f}, p.palette.metal).MirrorX();
    p.Lump({0, 1.15f, 0}, {2.6f, 0.8f, 1.3f}, p.palette.stone.Shaded(0.7f));
}

void Cones(PropDraft& p) {
    p.Lathe({.profile = {{0.2f, 0}, {0.12f, 0.05f}, {0.085f, 0.25f}, {0.06f, 0.38f}, {0.02f, 0.55f}},
             .material = p.palette.accent,
             .sides = 5})
        .Paint(Chalk, [](Vec3 at, Vec3) { return at.y > 0.25f && at.y < 0.38f; })
        .Repeat(3, {1.3f, 0, 0});
}

/// Four metres of wire fence.
void WireFence(PropDraft& p) {
    // Only the post at x -2 is built; the next length along supplies the one at x 2.
    p.Rod({-2, -0.3f, 0}, {-2, 2.1f, 0}, 0.09f, p.palette.metal);
    p.Rod({-2, 2.1f, 0}, {-2, 2.45f, -0.3f}, 0.06f, p.palette.metal);
    p.Panel({0, 0.15f, 0}, {4, 0.05f}, p.palette.metal).Repeat(2, {0, 1.85f, 0}).TwoSided();
    // At height 2.4 the slanted arm of the post has reached z -0.26, so the strand meets it there.
    p.Panel({0, 2.4f, -0.26f}, {4, 0.025f}, p.palette.metal).TwoSided();
    // Seven slanting wires 0.5 apart fill the span, the last ending at x 2. The mirrored set
    // crosses them to make the mesh.
    p.Polygon({{-2, 0.15f, 0}, {-1.03f, 2, 0}, {-1, 2, 0}, {-1.97f, 0.15f, 0}}, Zinc.Shaded(0.8f))
        .Repeat(7, {0.5f, 0, 0})
        .MirrorX();
    if (p.variant == 3) p.Panel({0, 1.3f, -0.03f}, {0.7f, 0.5f}, Chalk);
}

/// Four metres of corrugated sheets, the worse for wear.
void SheetFence(PropDraft& p) {
    for (int i = 0; i < 4; ++i) {
        const float height = p.Vary(1.5f, 2.1f);
        const Color sheet = Lerp(p.OneOf({p.palette.accent, Zinc, p.palette.metal}), Rust, p.Vary(-0.3f, 1));
        PropDraft panel(p.palette, 0);
        // Centring at height / 2 - 0.2 keeps the lower edge at -0.2 for any height, so tilted
        // sheets show no gap at the ground.
        panel.Panel({0, height / 2 - 0.2f, 0}, {1, height}, sheet).TwoSided();
        panel.Panel({-0.25f, height / 2 - 0.2f, -0.015f}, {0.1f, height}, sheet.Shaded(0.8f)).MirrorX();
        p.Add(panel).Rotate({p.Vary(-5, 5), 0, p.Vary(-3, 3)}).Move({i - 1.5f, 0, 0});
    }
    p.Rod({-2, -0.3f, -0.08f}, {-2, 2, -0.08f}, 0.13f, Bark);
}

/// Four metres of posts and rails.
void WoodFence(PropDraft& p) {
    p.Block({-2, -0.3f, 0}, {0.16f, 1.5f, 0.16f}, Bark);
    for (const float y : {0.45f, 0.95f}) {
        p.Rod({-2, y + p.Vary(-0.05f, 0.05f), -0.08f}, {2, y + p.Vary(-0.05f, 0.05f), -0.08f}, 0.13f, Timber);
    }
}

/// Four metres of handrail.
void Railing(PropDraft& p) {
    // Posts stand at -2 and 0; the one at 2 is left to the next length.
    p.Rod({-2, -0.1f, 0}, {-2, 1.05f, 0}, 0.07f, p.palette.metal).Repeat(2, {2, 0, 0});
    p.Rod({-2, 1.05f, 0}, {2, 1.05f, 0}, 0.08f, p.palette.accent);
    p.Rod({-2, 0.55f, 0}, {2, 0.55f, 0}, 0.05f, p.palette.metal);
}

/// Four metres of concrete barrier.
void Barrier(PropDraft& p) {
    const Outline section{{-0.3f, -0.1f}, {-0.12f, 0.35f}, {-0.09f, 0.85f}, {0.09f, 0.85f}, {0.3f, -0.1f}};
    // The outline is a cross-section, so a quarter turn lays its depth along x. At 3.92 long it
    // leaves an 8 cm joint in every four metres.
    p.Extrude({.outline = section,
               .depth = 3.92f,
               .turn = {0, -90, 0},
               .material = p.palette.concrete.Shaded(p.Vary(1, 1.15f))})
        .Flat();
    p.Panel({0, 0.62f, -0.125f}, {1, 0.16f}, p.palette.accent);
}

void BrokenWall(PropDraft& p) {
    // The outline runs along the bottom from right to left, then back along the top in five level
    // steps of 1.2, from x -3 to 3. Each step is 0.6 to 0.92 of the height before it, so the wall
    // falls away to the right.
    Outline outline{{3, -0.5f}, {-3, -0.5f}};
    float height = p.Vary(2.2f, 3.6f);
    for (int step = 0; step < 5; ++step, height *= p.Vary(0.6f, 0.92f)) {
        outline.insert(outline.end(), {{-3 + 1.2f * step, height}, {-1.8f + 1.2f * step, height}});
    }
    p.Extrude({.outline = outline, .depth = 0.4f, .material = p.palette.wall});
    // outline[2] is the first and highest step. With that at 3, the pillar runs from -0.5 to 3.3,
    // always 0.3 above the wall.
    p.Block({-3, -0.5f, 0}, {0.6f, outline[2].y + 0.8f, 0.6f}, p.palette.concrete);
    for (int i = 0; i < 9; ++i) {
        p.Panel({p.Vary(-2.4f, 0), 0.2f + 0.14f * i, -0.215f}, {0.42f, 0.12f},
                p.palette.wall.Shaded(p.Vary(0.7f, 1.3f)))
            .MirrorZ();
    }
}

/// A pole, with its wires to the next, 24 m on.
void TelegraphPole(PropDraft& p) {
    p.Drum({-12, -1, 0}, 0.14f, 8.4f, Bark, 5, 0.7f);
    p.Block({-12, 6.7f, 0}, {0.12f, 0.12f, 1.9f}, Bark);
    // The wire ends at x 12, where the next pole's cross-arm should be, so poles must stand 24
    // apart on the same line.
    p.Tube({.from = {-12, 6.85f, 0.8f},
            .via = {{0, 6, 0.8f}},
            .to = {12, 6.85f, 0.8f},
            .radius = 0.022f,
            .material = Soot,
            .ends = shapes::Ends::Open,
            .sides = 3,
            .steps = 2})
        .MirrorZ();
}

}  // namespace

// The four entries without a number are the builders that use none of variant, OneOf and Vary.
// Keep a number in step with its builder: WireFence tests for variant 3 and is listed with 4.
std::vector<PropRecipe> ClutterProps() {
    return {{"barrels", Barrels, 3},
            {"crates", Crates, 3},
            {"pallets", Pallets, 2},
            {"tyres", Tyres, 2},
            {"rubble", Rubble, 3},
            {"pipes", Pipes, 2},
            {"cable drum", CableDrum},
            {"skip", Skip, 2},
            {"cones", Cones},
            {"wire fence", WireFence, 4},
            {"sheet fence", SheetFence, 5},
            {"wood fence", WoodFence, 3},
            {"railing", Railing},
            {"barrier", Barrier, 3},
            {"broken wall", BrokenWall, 3},
            {"telegraph pole", TelegraphPole}};
}

}  // namespace content
