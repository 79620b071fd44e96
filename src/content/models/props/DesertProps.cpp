// Sand, canyons and the mine under them.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// Builds desert scenery, from dunes, plants and rock formations to mine fittings and a mud-brick
// hut. Each builder adds shapes to the PropDraft it receives, sizing later pieces from the lengths
// it drew first so that the parts still meet when those vary. Sand-coloured pieces get their
// colour from Sandy, and several builders shade a piece from Shade to Sunned. Ground props measure
// up from y 0, while the mine's beam and hanging lamp measure down from the roof. DesertProps
// lists the builders under their names.
constexpr Color Sand = Rgb(0xe2b878);
// Sunned and Shade are tints around 1, not paints: a channel above 1 brightens and one below
// darkens. Gradient takes Shade first, then Sunned.
constexpr Color Sunned{1.16f, 1.12f, 1.0f};
constexpr Color Shade{0.7f, 0.66f, 0.7f};
constexpr Color Ore = Rgb(0x4a3c36);

// The three channels vary separately, so the hue shifts as well as the brightness. Each call draws
// a new colour; a prop whose parts should match has to call once and keep the result, as Dune
// does.
Color Sandy(PropDraft& p) {
    return Sand * Color{p.Vary(0.92f, 1.06f), p.Vary(0.92f, 1.04f), p.Vary(0.9f, 1.02f)};
}

/// A long dune with a sharp crest: one gentle flank, one steep.
void Dune(PropDraft& p) {
    const float length = p.Vary(22, 34), height = p.Vary(4, 7.5f);
    const Color sand = Sandy(p);
    // The centre is sunk by 0.15 of the height and the half-height is 1.15 of it, so the crest
    // comes out at exactly height: for 6, the centre is at -0.9 and the top at 6.
    p.Ellipsoid({.at = {0, -height * 0.15f, 0},
                 .size = {length, height * 2.3f, length * 0.55f},
                 .material = sand,
                 .sides = 9,
                 .rings = 4})
        .Scale({1, 1, 1})
        .Gradient(Shade, Sunned);
    // A lower shoulder, cresting at 0.6 of the height. It reaches from the middle to 0.6 of the
    // length, past the main body's end at 0.5, and so draws the dune out into a tail.
    p.Ellipsoid({.at = {length * 0.3f, -height * 0.2f, length * 0.12f},
                 .size = {length * 0.6f, height * 1.6f, length * 0.4f},
                 .material = sand.Shaded(1.04f),
                 .sides = 7,
                 .rings = 3})
        .Gradient(Shade, Sunned);
}

/// A low hummock of wind-blown sand, with a tuft.
void Hummock(PropDraft& p) {
    const Color sand = Sandy(p);
    p.Ellipsoid({.size = {p.Vary(1.6f, 2.6f), 0.7f, 1.3f}, .material = sand, .sides = 7, .rings = 3})
        .Gradient(Shade, Sunned);
    // Even variants stay bare; odd ones get the tuft.
    if (p.variant % 2 == 0) return;
    for (int i = 0; i < 5; ++i) {
        const Vec3 tip{p.Vary(-0.2f, 0.2f), p.Vary(0.5f, 0.8f), p.Vary(-0.2f, 0.2f)};
        // The blades start at 0.25, inside the mound's 0.35 crest, which hides their roots. Steps
        // of 72 degrees spread the five all the way round.
        p.Polygon({{-0.04f, 0.25f, 0}, tip, {0.04f, 0.25f, 0}}, Rgb(0xa89858)).TwoSided().Rotate({0, 72.f * i, 0});
    }
}

/// A dry, thorny shrub.
void Thornbush(PropDraft& p) {
    const Color twig = Rgb(0x7a6048);
    for (int i = 0; i < 6; ++i) {
        const float reach = p.Vary(0.5f, 0.9f), high = p.Vary(0.5f, 0.9f);
        // Each twig is drawn leaning along x and then turned into its own 60-degree sector. The
        // extra turn stays under 30, so neighbours are never less than 30 degrees apart.
        p.Tube({.from = {0, 0, 0},
                .via = {{reach * 0.5f, high * 0.6f, 0}},
                .to = {reach, high, 0},
                .radius = 0.04f,
                .endRadius = 0,
                .material = twig,
                .sides = 3,
                .steps = 1})
            .Rotate({0, 60.f * i + p.Vary(0, 30), 0});
    }
    p.Lump({0, 0.55f, 0}, {1.3f, 0.6f, 1.2f}, p.palette.foliage.Shaded(0.85f), 5).Gradient(Shade, Sunned);
}

void Cactus(PropDraft& p) {
    const Color green = p.palette.foliage;
    const float height = p.Vary(2.4f, 3.6f);
    p.Tube({.to = {0, height, 0},
            .radius = 0.26f,
            .endRadius = 0.2f,
            .material = green,
            .ends = shapes::Ends::Round,
            .sides = 6,
            .steps = 1});
    const int arms = p.OneOf({2, 1, 2});
    for (int i = 0; i < arms; ++i) {
        // The first arm goes to +x and a second to -x, so they never share a side. Arms start on
        // the trunk's axis, which buries the joint.
        const float side = i ? -1.f : 1.f, y = height * p.Vary(0.35f, 0.55f);
        p.Tube({.from = {0, y, 0},
                .via = {{side * 0.7f, y, 0}},
                .to = {side * 0.7f, y + p.Vary(0.7f, 1.2f), 0},
                .radius = 0.16f,
                .bend = 0.25f,
                .material = green.Shaded(1.05f),
                .ends = shapes::Ends::Round,
                .sides = 5,
                .steps = 2});
    }
}

/// Sun-bleached ribs in the sand.
void Bones(PropDraft& p) {
    for (int i = 0; i < 5; ++i) {
        // The ribs stand at x -1 to 0.8 in steps of 0.45, within the length of the spine laid
        // below them.
        p.Tube({.from = {0.45f * i - 1, 0, 0.5f},
                .via = {{0.45f * i - 1, 0.7f, 0}},
                .to = {0.45f * i - 1, 0.1f, -0.5f},
                .radius = 0.05f,
                .endRadius = 0.02f,
                .material = Chalk,
                .sides = 3,
                .steps = 2});
    }
    p.Rod({-1.2f, 0.08f, 0}, {1.1f, 0.12f, 0}, 0.1f, Chalk.Shaded(0.92f));
}

/// A lorry left in the sand, down to its frame.
void Hulk(PropDraft& p) {
    const Color rust = Rust.Shaded(p.Vary(0.85f, 1.1f));
    p.Block({1.6f, 0.5f, 0}, {2, 1.8f, 2.2f}, rust, {0.9f, 1});
    p.Block({1.6f, 1.9f, 0}, {1.8f, 0.6f, 2}, Soot.Shaded(1.6f), {0.7f, 0.9f});
    // The bed runs from x -3.1 to 0.7 and the cab starts at 0.6, so they overlap and leave no gap.
    // Its top at 0.8 is where the stakes begin.
    p.Block({-1.2f, 0.5f, 0}, {3.8f, 0.3f, 2.1f}, rust.Shaded(0.8f));
    for (float x : {-2.6f, -1.2f, 0.2f}) p.Rod({x, 0.8f, -1}, {x, 2.1f, -1}, 0.07f, rust).MirrorZ();
    p.Wheels({1.5f, -2}, 0.5f, 0.35f);
    // A drift centred at ground level, so only its upper half shows. It is shifted towards -z and
    // banks up against that side.
    p.Ellipsoid({.at = {-0.5f, 0, -0.6f}, .size = {4.5f, 1.2f, 2.6f}, .material = Sandy(p), .sides = 7, .rings = 3});
}

/// A flat-topped butte of banded rock.
void Mesa(PropDraft& p) {
    const float height = p.Vary(22, 34), radius = p.Vary(16, 24);
    const Color rock = p.palette.stone;
    // The foot starts 2 below ground, so the mesa stands 2 less than height above it. The radius
    // shrinks quickly up to 0.3 of the height, as a skirt of debris, then hardly at all up to
    // 0.75, as the cliff. Scale then stretches the round plan to an oval, 1.4 along x and 0.8
    // along z.
    p.Lathe({.at = {0, -2, 0},
             .profile = {{radius * 1.25f, 0},
                         {radius * 1.05f, height * 0.18f},
                         {radius * 0.92f, height * 0.3f},
                         {radius * 0.9f, height * 0.75f},
                         {radius * 0.84f, height * 0.97f},
                         {radius * 0.7f, height}},
             .material = rock,
             .sides = 7})
        .Jitter(1.4f, p.variant)
        .Scale({1.4f, 1, 0.8f})
        .Gradient(rock.Shaded(0.75f), rock.Shaded(1.2f))
        .Mottle(0.1f, p.variant);
}

/// A column of soft rock under a hard cap.
void Hoodoo(PropDraft& p) {
    const float height = p.Vary(5, 9);
    const Color rock = p.palette.stone;
    p.Lathe({.profile = {{1.4f, 0}, {1, height * 0.3f}, {0.7f, height * 0.55f}, {0.85f, height * 0.8f}, {0.6f, height}},
             .material = rock.Shaded(1.08f),
             .sides = 6})
        .Jitter(0.15f, p.variant)
        .Mottle(0.12f, p.variant);
    // The cap's underside dips 0.15 below the column's top, so no gap opens. At 2.4 wide it
    // overhangs the neck, which is 1.2 across.
    p.Lump({0.1f, height + 0.3f, 0}, {2.4f, 0.9f, 2}, rock.Shaded(0.8f), 6);
}

/// Fallen boulders at the foot of a cliff.
void Scree(PropDraft& p) {
    for (int i = 0; i < 4; ++i) {
        const float size = p.Vary(0.4f, 1.3f);
        // The centre is raised by only 0.3 of the size, so a fifth of each boulder is underground:
        // one of size 1 spans -0.2 to 0.8.
        p.Lump({p.Vary(-2, 2), size * 0.3f, p.Vary(-1, 1)}, {size * 1.3f, size, size * 1.1f},
               p.palette.stone.Shaded(p.Vary(0.85f, 1.15f)), 5);
    }
}

/// Timber sets against a mine's rock wall: two posts and a cap, with a lamp on every other one.
void MineFrame(PropDraft& p) {
    const Color wood = Timber.Shaded(0.8f);
    p.Block({-1.4f, -1, -0.5f}, {0.35f, 8.5f, 0.35f}, wood).Repeat(2, {2.8f, 0, 0});
    p.Block({0, 6.5f, -0.8f}, {4, 0.4f, 0.4f}, wood.Shaded(0.9f));
    p.Rod({-1.4f, 5.2f, -0.5f}, {0, 6.5f, -0.6f}, 0.1f, wood).MirrorX();
    if (p.variant == 0) {
        p.Rod({1.3f, 3.5f, -0.7f}, {1.3f, 3.1f, -0.9f}, 0.03f, Soot);
        // Beacon takes the light and gives back the material for the bulb. The light sits at z
        // -1.2, just in front of the glass, whose surface is at about -1.09.
        p.Ellipsoid({.at = {1.3f, 2.9f, -0.95f},
                     .size = {0.28f, 0.38f, 0.28f},
                     .material = p.Beacon({{1.3f, 2.9f, -1.2f}, p.palette.lamp, 1.1f, 10}),
                     .sides = 5,
                     .rings = 2});
    } else {
        p.Block({0, 0, -0.35f}, {p.Vary(1, 2), p.Vary(0.5f, 1.2f), 0.5f}, Ore, {0.6f, 0.7f});
    }
}

/// A cap of timber across a mine's roof.
void MineBeam(PropDraft& p) {
    // The origin is at the roof: the beam hangs between 0.15 and 0.6 below it and runs from z -17
    // to 11.
    p.Block({0, -0.6f, -3}, {0.45f, 0.45f, 28}, Timber.Shaded(0.7f));
}

/// A bulb in a wire cage on its cable.
void MineLamp(PropDraft& p) {
    // The cable starts 0.3 above the origin, inside the roof, and ends at -1.8, on top of the
    // shade. Move the shade, bulb and light together.
    p.Rod({0, 0.3f, 0}, {0, -1.8f, 0}, 0.03f, Soot);
    p.Drum({0, -2, 0}, 0.2f, 0.2f, Soot, 5, 0.4f);
    p.Ellipsoid({.at = {0, -2.15f, 0},
                 .size = {0.3f, 0.36f, 0.3f},
                 .material = p.Beacon({{0, -2.3f, 0}, p.palette.lamp, 1.3f, 13}),
                 .sides = 6,
                 .rings = 2});
}

/// An ore tub on its rails.
void MineCart(PropDraft& p) {
    const Color steel = p.OneOf({Rust, p.palette.metal});
    // The tub widens by a fifth towards its rim at 1.25. The ore is centred just above that, so
    // its lower half is hidden inside.
    p.Block({0, 0.35f, 0}, {1.8f, 0.9f, 1.1f}, steel, {1.2f, 1.2f});
    p.Lump({0, 1.3f, 0}, {1.7f, 0.5f, 1}, Ore, 5);
    p.Wheels({-0.55f, 0.55f}, 0.22f, 0.1f);
    p.Rod({-1.8f, 0.03f, -0.45f}, {1.8f, 0.03f, -0.45f}, 0.06f, Zinc).MirrorZ();
}

/// A heap of broken ore.
void OreHeap(PropDraft& p) {
    p.Lump({0, 0.2f, 0}, {p.Vary(2.5f, 3.6f), 1.4f, 2.2f}, Ore, 6).Gradient(Shade, {1.1f, 1.05f, 1.1f});
    for (int i = 0; i < 3; ++i) {
        p.Lump({p.Vary(-1.4f, 1.4f), 0.1f, p.Vary(-1, 0.4f)}, {0.5f, 0.35f, 0.4f}, Ore.Shaded(1.3f), 4);
    }
}

/// The winding tower over a shaft.
void Headframe(PropDraft& p) {
    const Color wood = Timber.Shaded(0.85f);
    p.Lattice({0, 0, 0}, 14, 5, 2.2f, 4, wood);
    p.Torus({.at = {0, 14.3f, 0}, .radius = 1.2f, .thickness = 0.2f, .material = Rust, .sides = 10, .tubeSides = 3});
    // The lower end at x -7 is inside the winding house, which spans -10 to -6, so no loose end
    // shows.
    p.Rod({0, 14.3f, 0}, {-7, 0.5f, 0}, 0.35f, wood);
    p.Block({-8, 0, 0}, {4, 3, 3.4f}, wood.Shaded(0.8f));
    p.Roof({-8, 3, 0}, {4.4f, 1.3f, 3.8f}, Rust.Shaded(0.8f));
}

/// A mud-brick hut with a flat roof.
void AdobeHut(PropDraft& p) {
    const Color wall = Rgb(0xc89868).Shaded(p.Vary(0.9f, 1.05f));
    const float width = p.Vary(4, 6);
    // The front wall is at z -2, so the door and window lie 1 cm before it. The walls lean in
    // slightly towards the top.
    p.Block({0, 0, 0}, {width, 3, 4}, wall, {0.96f, 0.96f});
    p.Block({0, 3, 0}, {width * 0.98f, 0.3f, 3.9f}, wall.Shaded(1.08f));
    p.Panel({-width * 0.2f, 1, -2.01f}, {0.9f, 2}, Soot.Shaded(1.5f));
    p.Panel({width * 0.22f, 1.9f, -2.01f}, {0.7f, 0.6f}, Soot);
    p.Rod({-width / 2, 2.7f, -2.2f}, {width / 2, 2.7f, -2.2f}, 0.08f, Timber);
    // The ends of the roof's beams stick out of the front under the parapet, as on any mud-brick house.
    const int beams = static_cast<int>(width / 1.1f);
    // Widths of 4 to 6 give three to five beams, never zero. They are spaced width / beams apart
    // about the middle: a width of 5 gives four beams at -1.875, -0.625, 0.625 and 1.875, half a
    // space in from each corner.
    for (int i = 0; i < beams; ++i) {
        const float x = (i - (beams - 1) / 2.f) * width / beams;
        p.Rod({x, 2.9f, -1.7f}, {x, 2.9f, -2.45f}, 0.16f, Timber.Shaded(0.8f));
    }
    // It shares the door's x, sits just above the door's top at 2, and reaches 0.15 past it on
    // either side. Move them together.
    p.Block({-width * 0.2f, 2.05f, -2.04f}, {1.2f, 0.14f, 0.1f}, Timber.Shaded(0.9f));  // the lintel
}

}  // namespace

// As the code stands, the entries without a number are the ones whose builders draw nothing from
// variant, OneOf or Vary. MineFrame needs both of its variants: 0 carries the lamp, the other a
// heap of ore.
std::vector<PropRecipe> DesertProps() {
    return {{"dune", Dune, 4},
            {"hummock", Hummock, 4},
            {"thornbush", Thornbush, 3},
            {"cactus", Cactus, 3},
            {"bones", Bones},
            {"hulk", Hulk, 2},
            {"mesa", Mesa, 3},
            {"hoodoo", Hoodoo, 3},
            {"scree", Scree, 3},
            {"mine frame", MineFrame, 2},
            {"mine beam", MineBeam},
            {"mine lamp", MineLamp},
            {"mine cart", MineCart, 2},
            {"ore heap", OreHeap, 3},
            {"headframe", Headframe},
            {"adobe hut", AdobeHut, 3}};
}

}  // namespace content
