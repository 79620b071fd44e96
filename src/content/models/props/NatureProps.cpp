// Plants and stones.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// These are factors, not colours of their own: Fern and Palm multiply a leaf colour by Sunned
// directly. Sunned raises red and green and lowers blue, so it brightens and warms, while
// Underside darkens and keeps the most blue.
constexpr Color Underside{0.62f, 0.68f, 0.72f};
constexpr Color Sunned{1.18f, 1.16f, 0.95f};

// Takes three numbers from the draft's generator on each call, so two calls give two different
// greens. Call it once and keep the result where parts must match, as Blades' callers do, and
// again for each crown that should stand apart, as in Tree. An added call also shifts every later
// random value of that draft.
Color Leaves(PropDraft& p) {
    return p.palette.foliage * Color{p.Vary(0.85f, 1.2f), p.Vary(0.92f, 1.08f), p.Vary(0.85f, 1.05f)};
}

// Each blade is one triangle, built leaning towards +z and then turned to its share of the circle:
// with 7 blades they stand about 51 degrees apart. The tip's lean scales with the height, so tall
// grass spreads further.
void Blades(PropDraft& p, int count, float height, Color color) {
    for (int i = 0; i < count; ++i) {
        const Vec3 tip{p.Vary(-0.1f, 0.1f), height * p.Vary(0.6f, 1), height * p.Vary(0.15f, 0.6f)};
        p.Polygon({{-0.045f, 0, 0.05f}, tip, {0.045f, 0, 0.05f}}, color)
            .TwoSided()
            .Gradient(White, {1.5f, 1.45f, 1.1f})
            .Rotate({0, 360.f * i / count, 0});
    }
}

void Grass(PropDraft& p) {
    Blades(p, 7, p.Vary(0.35f, 0.55f), Leaves(p));
}

void Flowers(PropDraft& p) {
    Blades(p, 5, 0.35f, Leaves(p));
    // OneOf goes by the variant and not by the generator, so all four blossoms match and the three
    // variants in the table get one colour each.
    const Color petals = p.OneOf({Chalk, Rgb(0xb890e0), Rgb(0xf0a8c0)});
    for (int i = 0; i < 4; ++i) {
        p.Drum({p.Vary(-0.2f, 0.2f), p.Vary(0.22f, 0.36f), p.Vary(-0.2f, 0.2f)}, 0.06f, 0.05f, petals, 4, 0);
    }
}

void Fern(PropDraft& p) {
    // The colour is drawn once, when the lambda is made, so the six repeated fronds share it.
    p.Group([color = Leaves(p)](MeshBuilder& frond) {
         frond.Polygon({{0, 0, 0}, {-0.13f, 0.42f, 0.35f}, {0.13f, 0.42f, 0.35f}}, color);
         frond.Polygon({{-0.13f, 0.42f, 0.35f}, {0, 0.36f, 0.85f}, {0.13f, 0.42f, 0.35f}}, color * Sunned);
     })
        .TwoSided()
        .RepeatAround(6, AxisY);
}

void Bush(PropDraft& p) {
    p.Lump({0, 0.4f, 0}, {1.5f, 1.2f, 1.4f}, Leaves(p)).Gradient(Underside, Sunned);
    p.Lump({0.7f, 0.22f, -0.25f}, {1, 0.8f, 1}, Leaves(p), 5).Gradient(Underside, Sunned);
}

void Tree(PropDraft& p) {
    // Everything above hangs on this one height, so the parts stay joined whatever is drawn. With
    // a fork of 2.5 the trunk ends at 3.5, while the main crown, 3.4 high around 4.8, starts at
    // about 3.1 and hides the trunk's end.
    const float fork = p.Vary(2.2f, 2.9f);
    p.Drum({0, 0, 0}, 0.24f, fork + 1, Bark, 5, 0.55f);
    p.Rod({0, fork - 0.5f, 0}, {1.2f, fork + 0.8f, 0.2f}, 0.16f, Bark);
    p.Lump({0, fork + 2.3f, 0}, {3.9f, 3.4f, 3.8f}, Leaves(p), 7).Gradient(Underside, Sunned);
    p.Lump({1.5f, fork + 1.2f, 0.2f}, {2.6f, 2.1f, 2.6f}, Leaves(p), 5).Gradient(Underside, Sunned);
    p.Lump({-1.2f, fork + 1.1f, -0.5f}, {2.5f, 2, 2.4f}, Leaves(p), 5).Gradient(Underside, Sunned);
}

void Poplar(PropDraft& p) {
    const float height = p.Vary(7, 10);
    p.Drum({0, 0, 0}, 0.2f, 2, Bark, 4);
    // Half the height is added to the centre, so the crown starts near 1.2 for a short poplar and
    // a tall one alike, and the trunk of 2 always ends inside it.
    p.Lump({0, 1.2f + height / 2, 0}, {2.7f, height, 2.7f}, Leaves(p)).Gradient(Underside, Sunned);
}

// Stacks cones that shrink and overlap towards the top. For a height of 10 and 4 tiers, the feet
// are at 1.7, 3.5, 5.3 and 7.1, each cone is 3.2 high and the radii go from 2.5 down to 1.15.
// Fewer tiers make each cone taller, which keeps the gaps closed.
void Boughs(PropDraft& p, float height, int tiers, int sides) {
    const Color needles = Leaves(p).Shaded(0.85f);
    for (int tier = 0; tier < tiers; ++tier) {
        const float share = static_cast<float>(tier) / tiers;
        const Vec3 foot{0, height * (0.17f + 0.72f * share), 0};
        // Under snow the tip is divided by the needle colour, so that multiplying the two gives
        // nearly white whatever the foliage. No channel of a snowy palette's foliage may therefore
        // be zero.
        const Color tip = p.palette.isSnowy ? Color{0.95f / needles.r, 0.97f / needles.g, 1 / needles.b} : Sunned;
        p.Tube({.from = foot,
                .to = foot + AxisY * (height * (0.17f + 0.6f / tiers)),
                .radius = height * 0.25f * (1 - 0.72f * share),
                .endRadius = 0,
                .material = needles,
                .sides = sides})
            .Flat()
            .Gradient({0.8f, 0.84f, 0.86f}, p.palette.isSnowy ? tip * 1.35f : tip * 1.15f)
            .Rotate({p.Vary(-3, 3), p.Vary(0, 60), 0}, foot);
    }
}

void Pine(PropDraft& p) {
    const float height = p.Vary(7.5f, 11);
    p.Drum({0, 0, 0}, 0.26f, height * 0.25f, Bark, 5, 0.8f);
    Boughs(p, height, 4, 7);
}

/// Several plain pines, for the distance.
void Pines(PropDraft& p) {
    for (int i = 0; i < 5; ++i) {
        // Each pine has a draft of its own, so it can be moved as a whole. The seeds run 0 to 4
        // for variant 0 and 5 to 9 for variant 1, so no two variants share a pine.
        PropDraft pine(p.palette, p.variant * 5 + i);
        Boughs(pine, p.Vary(9, 14), 2, 5);
        // These pines have no trunk, and dropping them by 1.8 brings the lowest boughs, at 0.17 of
        // the height, close to the ground. Move has to come before Rotate: it pushes the pine out
        // from the middle, and the turn then swings it to its place on the ring.
        p.Add(pine).Move(Vec3(0, -1.8f, p.Vary(2.5f, 6))).Rotate({0, 72.f * i, 0});
    }
}

void DeadTree(PropDraft& p) {
    p.Tube({.via = {{0.2f, 2, 0}},
            .to = {-0.1f, 5.2f, 0.2f},
            .radius = 0.22f,
            .endRadius = 0.03f,
            .material = Bark,
            .sides = 5,
            .steps = 1});
    // Steps of 140 degrees put the branches at 0, 140, 280, 60 and 200, so none grows straight
    // above another. Higher branches are shortened by 0.1 each.
    for (int i = 0; i < 5; ++i) {
        const float y = 1.7f + 0.55f * i, reach = p.Vary(1, 1.7f) - 0.1f * i;
        p.Tube({.from = {0, y, 0},
                .via = {{reach * 0.7f, y + 0.5f, 0}},
                .to = {reach, y + 1.5f, 0},
                .radius = 0.09f,
                .endRadius = 0,
                .material = Bark,
                .sides = 3,
                .steps = 1})
            .Rotate({0, 140.f * i, 0});
    }
}

void Palm(PropDraft& p) {
    const Vec3 top{p.Vary(0.4f, 1.6f), p.Vary(6, 8.5f), 0};
    p.Tube({.via = {{top.x * 0.25f, top.y / 2, 0}},
            .to = top,
            .radius = 0.26f,
            .endRadius = 0.14f,
            .material = Timber,
            .sides = 5,
            .steps = 2})
        .Mottle(0.1f);
    // Nine fronds at 40 degrees close the circle, and the alternating pitch sorts them into a
    // raised and a drooping layer. Only one half of a frond is modelled, with its rib at x = 0,
    // where the mirrored half joins it. The turn comes before the move because it must be about
    // the crown's centre.
    for (int i = 0; i < 9; ++i) {
        const Color color = Leaves(p);
        p.Group([color](MeshBuilder& half) {
             const Vec3 rib{0, 0.75f, 1.5f}, edge{0.55f, 0.35f, 1.6f};
             half.Polygon({{0, 0, 0}, rib, edge}, color);
             half.Polygon({rib, {0, -0.35f, 3.3f}, edge}, color * Sunned);
         })
            .MirrorX()
            .TwoSided()
            .Rotate({i % 2 ? 18 : -14, 40.f * i, 0})
            .Move(top);
    }
}

/// A sawn stump, its pale cut ringed with a darker heart, on roots that splay into the ground.
void Stump(PropDraft& p) {
    const float height = p.Vary(0.4f, 0.6f);
    p.Drum({0, 0, 0}, 0.42f, height, Bark, 7, 0.72f).Paint(Rgb(0xd0ac78), [](Vec3, Vec3 n) { return n.y > 0.9f; });
    // A Disc faces -z, so it is tipped by 90 degrees to face up. It lies 5 mm above the cut, as
    // two surfaces at the same height would flicker.
    p.Disc({0, height + 0.005f, 0}, 0.14f, Rgb(0xa57e4e), 6).Rotate({90, 0, 0}, {0, height + 0.005f, 0});
    for (int i = 0; i < 4; ++i) {
        // Each root keeps to its own quarter with up to 40 degrees of play, so neighbours are at
        // least 50 degrees apart.
        const float turn = glm::radians(90.f * i + p.Vary(0, 40));
        const Vec3 out{std::cos(turn), 0, std::sin(turn)};
        p.Rod(out * 0.28f + AxisY * 0.2f, out * p.Vary(0.65f, 0.85f) - AxisY * 0.04f, 0.13f, Bark.Shaded(0.9f));
    }
}

void Logs(PropDraft& p) {
    p.Tube({.from = {0, 0.25f, -1.3f}, .to = {0, 0.25f, 1.3f}, .radius = 0.27f, .material = Bark, .sides = 6})
        .Paint(Rgb(0xd0ac78), [](Vec3, Vec3 n) { return std::abs(n.z) > 0.9f; })
        .RepeatAt({{-0.52f, 0, 0}, {0, 0, 0.15f}, {0.52f, 0, -0.1f}, {-0.26f, 0.44f, -0.1f}, {0.26f, 0.44f, 0.1f}});
}

void Stones(PropDraft& p) {
    p.Lump({0, 0.08f, 0}, {p.Vary(0.45f, 0.7f), 0.38f, 0.5f}, p.palette.stone, 5);
    p.Lump({0.45f, 0.03f, -0.2f}, {0.3f, 0.2f, 0.25f}, p.palette.stone.Shaded(1.15f), 4);
}

void Rock(PropDraft& p) {
    p.Lump({0, 0.45f, 0}, {p.Vary(2, 2.8f), p.Vary(1.6f, 2.2f), 2}, p.palette.stone, 7);
    p.Lump({1.2f, 0.15f, -0.6f}, {1.1f, 0.9f, 1}, p.palette.stone.Shaded(1.1f), 5);
}

void Crag(PropDraft& p) {
    for (int i = 0; i < 3; ++i) {
        // Each column is 3.5 lower than its own draw, and the centres come out at x = 0, -4.5 and
        // 4.5, so the tallest tends to be in the middle.
        const float height = p.Vary(11, 15) - 3.5f * i;
        p.Lathe({.at = {i ? 9.f * i - 13.5f : 0, -2, -1.f * i},
                 .profile = {{4.6f, 0}, {4.1f, height * 0.5f}, {3.1f, height * 0.85f}, {1.6f, height}},
                 .material = p.palette.stone,
                 .sides = 6})
            .Jitter(0.9f, p.variant * 3 + i)
            .Mottle(0.08f, i);
    }
}

void Drift(PropDraft& p) {
    p.Ellipsoid({.size = {p.Vary(2.2f, 3.4f), 0.8f, 1.6f}, .material = Rgb(0xf2f6fc), .sides = 7, .rings = 4});
}

/// A sandy island with a green crown.
void Islet(PropDraft& p) {
    p.Lathe({.profile = {{11, -0.6f}, {7.5f, 0.7f}, {3, 1.3f}}, .material = Rgb(0xfff0c4), .sides = 9})
        .Scale({1.3f, 1, 0.8f});
    p.Lump({-5, 1.2f, 1}, {5, p.Vary(3, 6), 4}, p.palette.stone);
    p.Lump({1, 1.6f, 1}, {6, 2.6f, 4}, Leaves(p)).Gradient(Underside, Sunned);
    for (int i = 0; i < 3; ++i) {
        PropDraft palm(p.palette, p.variant * 3 + i);
        Palm(palm);
        // Unlike in Pines, the turn comes first: each palm spins about its own foot and is then
        // set down at x = -2, 1.5 or 5.
        p.Add(palm).Rotate({0, 130.f * i, 0}).Move({3.5f * i - 2, 0.5f, p.Vary(-2.5f, 2.5f)});
    }
}

}  // namespace

// A recipe without a number has one variant. The names share one catalogue with all the other
// families and must be unique there.
std::vector<PropRecipe> NatureProps() {
    return {{"grass", Grass, 4},   {"flowers", Flowers, 3},    {"fern", Fern, 2}, {"bush", Bush, 4},
            {"tree", Tree, 4},     {"poplar", Poplar, 3},      {"pine", Pine, 4}, {"pines", Pines, 3},
            {"palm", Palm, 4},     {"dead tree", DeadTree, 2}, {"stump", Stump},  {"logs", Logs},
            {"stones", Stones, 3}, {"rock", Rock, 4},          {"crag", Crag, 3}, {"drift", Drift, 2},
            {"islet", Islet, 3}};
}

}  // namespace content
