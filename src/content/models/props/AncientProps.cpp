// Old stone and mud brick: the digs, the temple of Al'fazel and the village beyond it.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

constexpr Color Sandstone = Rgb(0xd8b07c);
constexpr Color Canvas = Rgb(0xe4d6b8);
constexpr Color Clay = Rgb(0xb8683c);

// Red and green vary apart while blue stays at 1, so the hue shifts a little as well as the
// brightness. Each call varies anew: a prop calls it once and shades that one result, so that its
// parts match.
Color Stone(PropDraft& p) {
    return Lerp(Sandstone, p.palette.stone, 0.5f) * Color{p.Vary(0.94f, 1.06f), p.Vary(0.95f, 1.04f), 1};
}

Color Mud(PropDraft& p) {
    return Lerp(p.OneOf({Rgb(0xc89868), Rgb(0xb88058), Rgb(0xd8b080), Rgb(0xc08a60)}), p.palette.wall, 0.35f);
}

// The digs.

/// Poles, ledgers and a plank deck, with a ladder up the front.
void DigScaffold(PropDraft& p) {
    const float height = p.OneOf({4.2f, 6.f, 3.2f});
    const float half = p.OneOf({2.4f, 3.6f, 1.8f});
    for (const float x : {-half, half}) {
        for (const float z : {-0.9f, 0.9f}) p.Rod({x, 0, z}, {x, height + 1, z}, 0.11f, Timber.Shaded(0.85f));
    }
    // Ledgers come every 1.6 m, up to half a metre above the deck: a height of 4.2 gives 1.6 and
    // 3.2, while 6 gives four, the last at 6.4.
    for (int rung = 1; rung * 1.6f < height + 0.5f; ++rung) {
        const float y = rung * 1.6f;
        // Repeat counts the first piece too, so 2 with a step of 1.8 puts one ledger at z = -0.9
        // and one at 0.9.
        p.Rod({-half, y, -0.9f}, {half, y, -0.9f}, 0.08f, Timber).Repeat(2, {0, 0, 1.8f});
    }
    p.Rod({-half, 0.2f, -0.9f}, {half, height, -0.9f}, 0.07f, Timber.Shaded(0.8f));
    p.Block({0, height, 0}, {half * 2 + 0.3f, 0.12f, 1.9f}, Timber.Shaded(1.1f)).Mottle(0.1f);
    p.Rod({-half, height + 0.9f, -0.9f}, {half, height + 0.9f, -0.9f}, 0.06f, Timber);
    p.Rod({half - 0.5f, 0, -1.2f}, {half - 0.5f, height + 0.8f, -1.05f}, 0.05f, Bark).Repeat(2, {-0.5f, 0, 0});
    // The rungs go between the two stiles, 0.4 m apart. Their count is cut to a whole number: 4.2
    // / 0.4 gives 10, the topmost at 4 m.
    p.Rod({half - 1, 0.4f, -1.15f}, {half - 0.5f, 0.4f, -1.15f}, 0.04f, Bark)
        .Repeat(static_cast<int>(height / 0.4f), {0, 0.4f, 0});
}

/// What came out of the trenches.
void SpoilHeap(PropDraft& p) {
    const Color earth = Lerp(p.palette.stone, Rgb(0xb08858), 0.5f);
    p.Lump({0, 0, 0}, {p.Vary(4, 6), p.Vary(1.6f, 2.4f), 3.4f}, earth, 7).Flat().Jitter(0.2f, p.variant).Mottle(0.12f);
    p.Lump({1.8f, 0, 0.6f}, {2.6f, 1.2f, 2.2f}, earth.Shaded(0.92f), 5).Flat().Mottle(0.12f);
    if (p.variant % 2 == 0) {
        p.Rod({-0.6f, 0.5f, -0.4f}, {-0.2f, 2.1f, -0.8f}, 0.04f, Bark);
        p.Block({-0.7f, 0.2f, -0.35f}, {0.25f, 0.4f, 0.05f}, Zinc).Rotate({-15, 0, 12});
    }
}

/// A row of tall jars, some broken.
void Amphorae(PropDraft& p) {
    const int count = p.OneOf({3, 2, 3});
    for (int i = 0; i < count; ++i) {
        const float height = p.Vary(0.8f, 1.1f);
        const Color clay = Clay * Color{p.Vary(0.9f, 1.1f), p.Vary(0.9f, 1.05f), 1};
        // Profile points are a radius and a height: the belly is at 45 % of the height and the
        // narrow neck at 88 %, below a slightly wider rim. Three jars stand at x = -0.9, -0.28 and
        // 0.34.
        p.Lathe({.at = {i * 0.62f - count * 0.3f, 0, p.Vary(-0.15f, 0.15f)},
                 .profile = {{0.16f, 0}, {0.28f, 0.45f * height}, {0.12f, 0.88f * height}, {0.14f, height}},
                 .material = clay,
                 .sides = 6})
            .Smooth();
    }
    if (p.variant % 2) p.Lump({count * 0.35f, 0.08f, -0.3f}, {0.5f, 0.2f, 0.4f}, Clay.Shaded(0.8f), 4).Flat();
}

/// A sieve on trestles and a barrow beside it.
void Sieve(PropDraft& p) {
    p.Rod({-0.8f, 0, -0.4f}, {-0.6f, 0.9f, 0}, 0.05f, Timber).MirrorX().MirrorZ();
    p.Block({0, 0.9f, 0}, {1.8f, 0.12f, 0.9f}, Timber.Shaded(0.9f));
    // The mesh is turned flat about its own centre, hence the same point twice. It lies 1 cm above
    // the frame, whose top is at 1.02, so that the two surfaces don't fight for the same depth.
    p.Panel({0, 1.03f, 0}, {1.6f, 0.7f}, Zinc.Shaded(0.7f)).Rotate({90, 0, 0}, {0, 1.03f, 0});
    p.Block({1.9f, 0.35f, 0}, {1, 0.35f, 0.6f}, p.palette.metal, {1.2f, 1.3f});
    p.Rod({2.4f, 0.5f, -0.25f}, {3.1f, 0.6f, -0.3f}, 0.04f, Timber).MirrorZ();
    p.Drum({1.5f, 0.1f, -0.3f}, 0.18f, 0.1f, Soot, 6).Rotate({90, 0, 0}, {1.5f, 0.28f, -0.3f});
}

/// The diggers' shade: a canvas roof on poles.
void Awning(PropDraft& p) {
    const Color cloth = p.OneOf({Canvas, Rgb(0xc8a070), Rgb(0xb8c0b0)});
    for (const float x : {-2.f, 2.f}) {
        p.Rod({x, 0, -1.5f}, {x, 2.4f, -1.5f}, 0.06f, Bark);
        p.Rod({x, 0, 1.5f}, {x, 2.8f, 1.5f}, 0.06f, Bark);
    }
    // Two-sided, as it is seen from below too. The cloth falls from 2.8 at the back to 2.4 at the
    // front, which is -z.
    p.Polygon({{-2.2f, 2.4f, -1.7f}, {-2.2f, 2.8f, 1.7f}, {2.2f, 2.8f, 1.7f}, {2.2f, 2.4f, -1.7f}}, cloth).TwoSided();
    p.Block({-0.8f, 0, 0.6f}, {1.6f, 0.8f, 0.9f}, Timber.Shaded(0.8f));
    p.Block({1, 0, 0.4f}, {0.6f, 0.5f, 0.6f}, p.palette.accent);
}

// The temple.

/// A fluted column on its base, with a capital; some are broken.
void TempleColumn(PropDraft& p) {
    const Color stone = Stone(p);
    const float height = p.OneOf({9.f, 5.5f, 9.f, 3.f});
    // Only the 9 m shaft counts as whole; the 5.5 and 3 m ones are stumps and get rubble instead
    // of a capital.
    const bool whole = height > 8;
    p.Block({0, 0, 0}, {2, 0.6f, 2}, stone.Shaded(0.9f));
    p.Drum({0, 0.6f, 0}, 0.75f, height, stone, 10, whole ? 0.88f : 0.94f).Flat().Mottle(0.06f);
    if (whole) {
        // On a base of 0.6, a 9 m shaft ends at 9.6, the capital at 10.1 and the slab at 10.6. The
        // capital widens to 0.7 * 1.4 = 0.98, just inside the slab's half width of 1.05.
        p.Drum({0, 0.6f + height, 0}, 0.7f, 0.5f, stone.Shaded(1.05f), 10, 1.4f);
        p.Block({0, 1.1f + height, 0}, {2.1f, 0.5f, 2.1f}, stone.Shaded(1.1f));
    } else {
        p.Lump({0, 0.6f + height, 0}, {1.4f, 0.6f, 1.4f}, stone, 5).Flat().Jitter(0.12f, p.variant);
        p.Lump({1.4f, 0.2f, -0.6f}, {1.2f, 0.7f, 1}, stone.Shaded(0.9f), 5).Flat();
    }
}

/// Drums of a column that fell long ago.
void FallenDrums(PropDraft& p) {
    const Color stone = Stone(p);
    for (int i = 0; i < 3; ++i) {
        // Built upright at the origin, laid on its side, and only then lifted by its radius of 0.7
        // to rest on the ground. Drums 1.2 long and 1.45 apart leave gaps of 0.25, and the shift
        // of up to 0.1 each way can't close them.
        p.Drum({0, 0, 0}, 0.7f, 1.2f, stone.Shaded(1 - 0.05f * i), 10)
            .Flat()
            .Rotate({0, 0, 90})
            .Move({i * 1.45f - 1.5f + p.Vary(-0.1f, 0.1f), 0.7f, p.Vary(-0.3f, 0.3f)})
            .Rotate({0, p.Vary(-12, 12), 0});
    }
    p.Block({2.6f, 0, 0.3f}, {1.9f, 0.5f, 1.9f}, stone.Shaded(0.85f)).Rotate({0, 25, 8});
}

void Obelisk(PropDraft& p) {
    const Color stone = Stone(p);
    const float height = p.OneOf({13.f, 9.f});
    p.Block({0, 0, 0}, {2.6f, 0.9f, 2.6f}, stone.Shaded(0.85f));
    p.Block({0, 0.9f, 0}, {1.4f, height, 1.4f}, stone, {0.6f, 0.6f});
    // The shaft narrows to 60 % of 1.4, which is 0.84, the width of this capstone; change one and
    // the other has to follow. A top scale of 0 draws the stone to a point.
    p.Block({0, 0.9f + height, 0}, {0.84f, 1, 0.84f}, Surface(Ochre).Glowing(0.15f), {0, 0});
    p.Panel({0, 0.9f + height * 0.6f, -0.6f}, {0.5f, height * 0.7f}, stone.Shaded(0.8f));
}

/// The gate of a temple: two sloping towers and a lintel between them.
void TempleGate(PropDraft& p) {
    const Color stone = Stone(p);
    const float height = p.OneOf({16.f, 12.f});
    for (const float x : {-7.f, 7.f}) {
        p.Block({x, 0, 0}, {8, height, 6}, stone, {0.8f, 0.75f}).Mottle(0.05f);
        p.Block({x, height, 0}, {6.8f, 0.8f, 4.9f}, stone.Shaded(1.1f));
        p.Panel({x, height * 0.55f, -3.02f}, {3.6f, height * 0.6f}, stone.Shaded(0.85f));
        p.Panel({x, height * 0.55f, -3.06f}, {1.2f, height * 0.45f}, Sandstone.Shaded(0.65f));
    }
    p.Block({0, height * 0.62f, 0}, {7, height * 0.22f, 4.4f}, stone.Shaded(1.05f));
    // Centred on the lintel, which runs from 0.62 to 0.84 of the height, and 4 cm before its face
    // at -2.2.
    p.Disc({0, height * 0.73f, -2.24f}, 1.1f, Surface(Ochre).Glowing(0.2f), 8);
    p.Block({0, 0, 0}, {5.6f, 0.3f, 6}, stone.Shaded(0.8f));
}

/// A lion with a man's head, lying on a plinth with its paws stretched out before it.
void Sphinx(PropDraft& p) {
    const Color stone = Stone(p);
    // The lion looks along -x, so its flank and not its face is turned to -z, where other props
    // have their front.
    p.Block({0.4f, 0, 0}, {10, 1.2f, 4.2f}, stone.Shaded(0.82f));
    p.Block({0.4f, 1.2f, 0}, {10.4f, 0.2f, 4.5f}, stone.Shaded(0.95f));
    // The haunch, the back and the chest.
    p.Lump({2.6f, 1.4f, 0}, {4.4f, 2.6f, 3.2f}, stone, 7).Flat().Mottle(0.05f);
    p.Block({0.2f, 1.4f, 0}, {4.6f, 1.9f, 2.8f}, stone, {1, 0.85f});
    p.Block({-2.3f, 1.4f, 0}, {1.4f, 3.2f, 2.4f}, stone.Shaded(1.04f), {1, 0.9f});
    // The forepaws.
    p.Block({-3.9f, 1.4f, -0.75f}, {3, 0.65f, 0.8f}, stone.Shaded(0.97f)).MirrorZ();
    // The head under its striped headdress, with lappets down to the chest.
    const Color cloth = Lerp(stone, p.palette.accent, 0.35f);
    p.Block({-2.5f, 3.9f, 0}, {1.7f, 2.3f, 2.9f}, cloth, {0.75f, 0.45f});
    p.Block({-2.6f, 4.4f, 0}, {1.2f, 1.6f, 1.4f}, stone.Shaded(1.08f));
    p.Block({-3.25f, 4.7f, 0}, {0.2f, 0.45f, 0.35f}, stone.Shaded(0.9f));
    p.Block({-2.9f, 2.9f, -0.95f}, {0.7f, 1.5f, 0.35f}, cloth.Shaded(0.9f)).MirrorZ();
    p.Panel({-2.5f, 4.8f, -1.46f}, {1.4f, 0.1f}, cloth.Shaded(0.7f)).Repeat(3, {0, 0.35f, 0}).MirrorZ();
}

/// A stretch of wall with a niche, built of blocks.
void TempleWall(PropDraft& p) {
    const Color stone = Stone(p);
    const float length = p.OneOf({12.f, 8.f, 10.f});
    const float height = p.OneOf({5.f, 3.6f, 6.5f});
    p.Block({0, 0, 0}, {length, height, 1.6f}, stone).Mottle(0.07f);
    p.Block({0, height, 0}, {length + 0.4f, 0.5f, 1.9f}, stone.Shaded(1.1f));
    // Joints between the courses, at 0.4, 1.2 and so on. A 5 m wall gets 6, the last at 4.4;
    // rounding down keeps them below the coping.
    p.Panel({0, 0.4f, -0.81f}, {length, 0.06f}, stone.Shaded(0.7f))
        .Repeat(static_cast<int>(height / 0.8f), {0, 0.8f, 0});
    // A centimetre further out than the joints at -0.81, so the niche covers those that cross it.
    p.Panel({length * 0.2f, height * 0.45f, -0.82f}, {1.4f, height * 0.55f}, stone.Shaded(0.55f));
    if (p.variant % 2) p.Lump({-length / 2, height, 0}, {2.4f, 1.6f, 1.8f}, stone.Shaded(0.9f), 5).Flat();
}

// The village.

/// A flat-roofed house of mud brick, with its beam ends showing and a parapet round the roof.
void MudHouse(PropDraft& p) {
    const Color mud = Mud(p);
    const Vec3 size{p.Vary(6, 9), p.OneOf({3.6f, 6.8f, 5.2f, 3.6f}), 7};
    p.Block({0, 0, 0}, size, mud, {1, 0.97f}).Mottle(0.06f);
    p.Block({0, size.y, 0}, {size.x, 0.6f, size.z}, mud.Shaded(1.06f), {0.99f, 0.99f});
    p.Block({0, size.y, -size.z / 2 + 0.2f}, {size.x, 0.9f, 0.35f}, mud.Shaded(1.1f));
    // The beams are spread so that the outer two stand 0.6 m from the corners. A width of 8 gives
    // 7 beams in steps of 6.8 / 6 = 1.13, from -3.4 to 3.4. The std::max keeps a single beam from
    // dividing by zero.
    const int beams = static_cast<int>(size.x / 1.1f);
    p.Rod({-size.x / 2 + 0.6f, size.y - 0.3f, -size.z / 2 + 0.2f},
          {-size.x / 2 + 0.6f, size.y - 0.3f, -size.z / 2 - 0.4f}, 0.12f, Bark)
        .Repeat(beams, {(size.x - 1.2f) / std::max(beams - 1, 1), 0, 0});
    p.Panel({size.x * 0.2f, 1, -size.z / 2 - 0.04f}, {1.1f, 2}, p.OneOf({p.palette.accent, Timber, Rgb(0x3c6c8c)}));
    p.Panel({-size.x * 0.22f, size.y - 1.4f, -size.z / 2 - 0.04f}, {0.7f, 0.8f}, Soot.Shaded(1.3f))
        .Repeat(2, {1.5f, 0, 0});
    // The windows above are placed down from the roof line. At 3.6 m that puts them on the ground
    // floor, at 2.2, but houses of 5.2 and 6.8 m have them upstairs and need one more below.
    if (size.y > 5) p.Panel({-size.x * 0.22f, 1.6f, -size.z / 2 - 0.04f}, {0.7f, 0.8f}, Soot.Shaded(1.3f));
    if (p.variant % 3 == 1) p.Block({size.x * 0.25f, size.y, size.z * 0.15f}, {2.6f, 2, 2.6f}, mud.Shaded(0.92f));
}

/// A whitewashed house under a dome.
void DomeHouse(PropDraft& p) {
    const Color wash = Lerp(Chalk, p.palette.wall, 0.25f);
    p.Block({0, 0, 0}, {6, 4.2f, 6}, wash).Mottle(0.04f);
    // The dome is centred on the roof line, so its lower half would lie inside the house and is
    // removed. The cut is at 4.1 and not 4.2, to keep the ring of vertices at the roof and leave
    // no gap.
    p.Ellipsoid({.at = {0, 4.2f, 0}, .size = {5, 4.4f, 5}, .material = wash.Shaded(1.04f), .sides = 10})
        .Remove([](Vec3 v, Vec3) { return v.y < 4.1f; });
    p.Panel({0, 1.3f, -3.04f}, {1.2f, 2.4f}, p.palette.accent);
    p.Block({0, 6.3f, 0}, {0.3f, 0.8f, 0.3f}, Ochre);
}

/// A slim tower with a balcony and a little dome.
void Minaret(PropDraft& p) {
    const Color wash = Lerp(Mud(p), Chalk, 0.3f);
    const float height = p.OneOf({18.f, 14.f});
    p.Block({0, 0, 0}, {3.2f, 4, 3.2f}, wash.Shaded(0.92f));
    // Each stage starts where the one below ends. With a height of 18 the shaft goes from 4 to 18,
    // the balcony to 18.5 and the drum above it to 20.5, where the dome has its centre.
    p.Drum({0, 4, 0}, 1.2f, height - 4, wash, 8, 0.85f).Flat();
    p.Drum({0, height, 0}, 1.6f, 0.5f, wash.Shaded(1.08f), 8);
    p.Drum({0, height + 0.5f, 0}, 0.8f, 2, wash, 8);
    p.Ellipsoid({.at = {0, height + 2.5f, 0}, .size = {1.7f, 2, 1.7f}, .material = p.palette.accent, .sides = 8});
    p.Panel({0, height - 3, -1.05f}, {0.4f, 1.2f}, Soot.Shaded(1.4f));
}

/// A market stall: a striped awning over a counter of goods.
void MarketStall(PropDraft& p) {
    const Color stripe = p.OneOf({Rgb(0xc84c38), Rgb(0x3c78a8), Rgb(0xd8a038), Rgb(0x4c8c58)});
    const float width = 3.2f;
    for (const float x : {-width / 2, width / 2}) {
        p.Rod({x, 0, -1}, {x, 2.2f, -1}, 0.05f, Bark);
        p.Rod({x, 0, 1}, {x, 2.6f, 1}, 0.05f, Bark);
    }
    constexpr int Stripes = 6;
    for (int i = 0; i < Stripes; ++i) {
        // The awning is 0.1 wider than the stall on each side, so 3.4 / 6 gives stripes of 0.57
        // from -1.7 to 1.7.
        const float x = -width / 2 - 0.1f + i * (width + 0.2f) / Stripes;
        const float next = x + (width + 0.2f) / Stripes;
        p.Polygon({{x, 2.2f, -1.3f}, {x, 2.65f, 1.1f}, {next, 2.65f, 1.1f}, {next, 2.2f, -1.3f}},
                  i % 2 ? Canvas : stripe)
            .TwoSided();
    }
    p.Block({0, 0, 0}, {width, 0.9f, 1.2f}, Timber.Shaded(0.85f));
    const Color goods = p.OneOf({Rgb(0xe08838), Rgb(0x88a848), Rgb(0xc83c3c), Rgb(0xe8c058)});
    for (int i = 0; i < 5; ++i) {
        p.Lump({-1.2f + i * 0.6f, 0.95f, p.Vary(-0.2f, 0.2f)}, {0.5f, 0.3f, 0.5f}, goods.Shaded(p.Vary(0.85f, 1.1f)),
               4);
    }
    p.Block({width / 2 + 0.6f, 0, -0.2f}, {0.7f, 0.6f, 0.7f}, Timber);
}

/// Rugs drying on a line between two poles.
void RugLine(PropDraft& p) {
    p.Rod({-2.6f, 0, 0}, {-2.6f, 2.4f, 0}, 0.05f, Bark).MirrorX();
    p.Rod({-2.6f, 2.3f, 0}, {2.6f, 2.3f, 0}, 0.02f, Chalk);
    const std::array colors{Rgb(0xa83c34), Rgb(0x3c5c98), Rgb(0xd89838), Rgb(0x6c3c6c)};
    for (int i = 0; i < 3; ++i) {
        // Starts at the variant's own colour and wraps round: variant 3 gets colours 3, 0 and 1.
        // With four colours for three rugs, no two on a line are alike.
        const Color rug = colors[(i + p.variant) % colors.size()];
        p.Panel({-1.6f + i * 1.6f, 1.55f, 0}, {1.3f, 1.5f}, rug).TwoSided();
        // Two bands at 1.55 and 2.15, moved down by half their distance to 1.25 and 1.85, so that
        // they lie evenly about the rug's middle.
        p.Panel({-1.6f + i * 1.6f, 1.55f, -0.01f}, {0.8f, 0.12f}, Chalk).Repeat(2, {0, 0.6f, 0}).Move({0, -0.3f, 0});
    }
}

/// A reed mat on poles that shades part of a roof, over a mud bench or a clay oven.
void ReedShade(PropDraft& p) {
    constexpr Color Reed = Rgb(0xc8a862);
    const Vec2 half{p.Vary(1.4f, 1.8f), 1.2f};
    const float height = 2.3f;
    for (const float z : {-half.y, half.y}) p.Rod({-half.x, 0, z}, {-half.x, height, z}, 0.07f, Bark).MirrorX();
    p.Block({0, height, 0}, {2 * half.x + 0.4f, 0.1f, 2 * half.y + 0.5f}, Reed).Mottle(0.12f);
    p.Rod({-half.x - 0.2f, height + 0.12f, -half.y}, {half.x + 0.2f, height + 0.12f, -half.y}, 0.05f, Bark)
        .Repeat(3, {0, 0, half.y});
    if (p.variant % 2 == 0) {
        p.Block({0, 0, 0.6f}, {2 * half.x - 0.4f, 0.45f, 0.7f}, Mud(p).Shaded(0.95f));
    } else {
        // The oven is an ellipsoid centred on the ground and cut just below it, so that its lowest
        // ring still meets the floor.
        p.Ellipsoid({.at = {0.4f, 0, 0.2f}, .size = {1.3f, 1.5f, 1.3f}, .material = Mud(p).Shaded(1.05f), .sides = 8})
            .Remove([](Vec3 v, Vec3) { return v.y < -0.05f; });
        p.Panel({0.4f, 0.35f, -0.62f}, {0.4f, 0.35f}, Soot);
    }
}

/// Eight metres of the sanctum's wall, at z = 0: a pilaster, a carved frieze and a torch.
void TempleBay(PropDraft& p) {
    const Color stone = Stone(p);
    // Only one edge of the bay has a pilaster, so bays set side by side every 8 m get one between
    // them and not two.
    p.Block({-4, -6, -0.35f}, {1.1f, 30, 0.7f}, stone.Shaded(1.08f));
    p.Block({0, 5.6f, -0.25f}, {8, 0.5f, 0.5f}, stone.Shaded(0.9f));
    p.Panel({0.5f, 3.2f, -0.04f}, {5.4f, 3.2f}, stone.Shaded(0.8f));
    for (int i = 0; i < 3; ++i) {
        const float x = -1.3f + i * 1.8f;
        p.Disc({x, 4.15f, -0.08f}, 0.32f, stone.Shaded(0.62f), 6);
        p.Block({x, 2.1f, -0.04f}, {0.5f, 1.7f, 0.12f}, stone.Shaded(0.66f), {0.7f, 1});
        p.Rod({x - 0.45f, 3.2f, -0.1f}, {x + 0.45f, 3.4f, -0.1f}, 0.07f, stone.Shaded(0.6f));
    }
    p.Block({-3, 2.6f, -0.55f}, {0.3f, 0.6f, 0.3f}, Bark, {1.4f, 1.4f});
    // Beacon gives the flame its material as well as placing the light, which is 0.25 m further
    // from the wall than the flame.
    p.Lump({-3, 3.35f, -0.55f}, {0.4f, 0.55f, 0.4f},
           p.Beacon({.at = {-3, 3.4f, -0.8f}, .color = Rgb(0xffa040), .halo = 1.4f, .range = 10}), 5);
}

/// A lintel across the sanctum's ceiling.
void StoneBeam(PropDraft& p) {
    // Reaches from 1 m below y = 0 to 0.1 above it, into the ceiling, and runs from z = -22 to 14.
    p.Block({0, -1, -4}, {1.3f, 1.1f, 36}, Stone(p).Shaded(0.75f));
}

/// A bowl of fire on a tripod.
void Brazier(PropDraft& p) {
    p.Rod({0, 0, 0}, {0, 1.1f, 0}, 0.06f, Soot);
    p.Rod({-0.35f, 0, -0.2f}, {0, 0.9f, 0}, 0.05f, Soot).RepeatAround(3, AxisY);
    p.Drum({0, 1.05f, 0}, 0.45f, 0.3f, Rust.Shaded(0.8f), 7, 1.3f);
    p.Lump({0, 1.45f, 0}, {0.55f, 0.6f, 0.55f},
           p.Beacon({.at = {0, 1.6f, 0}, .color = Rgb(0xff9838), .halo = 1.3f, .range = 8}), 5);
}

}  // namespace

std::vector<PropRecipe> AncientProps() {
    // The number counts the variants. A recipe that chooses by p.variant % 2 needs at least 2, or
    // one of its forms never appears.
    return {{"dig scaffold", DigScaffold, 3}, {"spoil heap", SpoilHeap, 4},
            {"amphorae", Amphorae, 4},        {"sieve", Sieve},
            {"dig awning", Awning, 3},        {"temple column", TempleColumn, 4},
            {"fallen drums", FallenDrums, 3}, {"obelisk", Obelisk, 2},
            {"temple gate", TempleGate, 2},   {"sphinx", Sphinx},
            {"temple wall", TempleWall, 4},   {"mud house", MudHouse, 6},
            {"dome house", DomeHouse, 2},     {"minaret", Minaret, 2},
            {"market stall", MarketStall, 4}, {"rug line", RugLine, 4},
            {"reed shade", ReedShade, 2},     {"temple bay", TempleBay, 2},
            {"stone beam", StoneBeam},        {"brazier", Brazier}};
}

}  // namespace content
