// The dam, the besieged outpost on the plateau behind it, and the relay station on the cliff.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// Models eight large props as functions that add solids to a PropDraft, which supplies the
// palette, the variant and the values drawn through Vary and OneOf. Heights are stacked by hand:
// the foot of one solid is mostly the top of the one below, so a changed height has to be carried
// on upward. Fronts face -z. Parts that tilt together are built in a draft of their own, turned
// about its origin and only then moved into place. The functions are private to this file, and
// FrontierProps hands them out under their names.
constexpr Color Steel = Rgb(0x6c7880);
constexpr Color GateRed = Rgb(0xb8482c);

/// Forty metres of a gravity dam's downstream face, with its crest road and lamps: a backdrop, seen from below.
void DamWall(PropDraft& p) {
    const Color face = p.palette.concrete;
    p.Block({0, -2, 0}, {40, 26, 12}, face, {1, 0.3f}).Flat().Mottle(0.05f).Gradient(face.Shaded(0.7f), face);
    p.Block({0, 24, 0}, {40, 1.6f, 5}, face.Shaded(1.08f));
    for (int i = 0; i < 4; ++i) {
        // Piers stand at -15, -5, 5 and 15. The openings and lamps at x + 5 fall at -10, 0, 10 and
        // 20, so the last is centred on the section's end, and a copy set forty metres along
        // carries on the ten metre rhythm.
        const float x = -15 + 10.f * i;
        p.Block({x, -2, -5.4f}, {2.2f, 25, 2}, face.Shaded(0.92f), {1, 0.4f});
        p.Panel({x + 5, 20.5f, -2.2f}, {5.5f, 3.2f}, Soot);
        p.Panel({x + 5, 20.5f, -2.25f}, {4.6f, 2.6f}, p.palette.accent);
        p.Block({x + 5, 25.6f, 1.5f}, {0.25f, 2.2f, 0.25f}, p.palette.metal);
        // Lamp's result is used as the block's material, so the light and the part that seems to
        // give it are made in one go.
        p.Block({x + 5, 27.6f, 1.2f}, {0.7f, 0.25f, 0.5f}, p.Lamp({x + 5, 27.5f, 1}, 1.2f));
    }
    p.Polygon({{-20, 24.8f, -2.5f}, {20, 24.8f, -2.5f}, {20, 25.8f, -2.5f}, {-20, 25.8f, -2.5f}}, Steel).TwoSided();
    p.Block({0, -2, -7}, {40, 1.4f, 3}, face.Shaded(0.8f));
}

/// An intake tower standing in the reservoir, with its hoist house.
void SluiceTower(PropDraft& p) {
    const Color face = p.palette.concrete;
    // The shaft starts six metres under the origin and ends at 14. From there the collar reaches
    // 14.7, the hoist house 17.9, and the roof sits on that.
    p.Drum({0, -6, 0}, 3.2f, 20, face, 10, 0.85f).Mottle(0.05f);
    p.Drum({0, 14, 0}, 3.4f, 0.7f, face.Shaded(1.1f), 10);
    p.Block({0, 14.7f, 0}, {4.4f, 3.2f, 4.4f}, p.palette.wall);
    p.Roof({0, 17.9f, 0}, {5, 1.4f, 5}, p.palette.metal);
    // The foot and size repeat those of the hoist house, because the windows are laid out on the
    // box given here. Change both together.
    p.Windows({.foot = {0, 14.7f, 0}, .size = {4.4f, 3.2f, 4.4f}, .pitch = {2.2f, 3}, .sill = 1.2f});
    p.Block({-2.6f, 4, -2.2f}, {0.5f, 9, 0.5f}, Steel).MirrorX();
    p.Panel({0, 6.5f, -2.9f}, {4.2f, 4.6f}, GateRed);
}

/// A radial gate between two piers: the spillway's side.
void SpillGate(PropDraft& p) {
    const Color face = p.palette.concrete;
    // Piers 1.6 wide at x = ±4.4 leave a gap from -3.6 to 3.6, exactly the gate's 7.2. Their outer
    // faces at ±5.2 give the bridge above its 10.4.
    p.Block({-4.4f, -1, 0}, {1.6f, 9, 6}, face, {1, 0.8f}).MirrorX().Mottle(0.05f);
    p.Block({0, 7.5f, 0.6f}, {10.4f, 1.2f, 2.4f}, face.Shaded(1.05f));
    p.Block({0, -0.5f, 0.9f}, {7.2f, 6.4f, 0.3f}, GateRed, {1, 0.94f}).Rotate({-12, 0, 0}, {0, 0, 0.9f});
    for (int rib = 0; rib < 4; ++rib) {
        // The ribs are not rotated with the gate but stepped to follow it: 0.3 back for 1.5 up is
        // about 11 degrees, close to the gate's tilt of 12. A new tilt needs a new step.
        p.Block({0, 0.6f + 1.5f * rib, 0.52f + 0.3f * rib}, {7.2f, 0.22f, 0.25f}, GateRed.Shaded(0.7f));
    }
    p.Rod({-3.3f, 5.6f, 2.2f}, {-3.3f, 1, 0.9f}, 0.2f, Steel).MirrorX();
    p.Block({0, 8.7f, 0.6f}, {2.4f, 1.6f, 1.6f}, p.palette.metal);
    p.Block({1.2f, 9.6f, -0.3f}, {0.4f, 0.3f, 0.3f}, p.Beacon({.at = {1.2f, 9.8f, -0.5f}, .color = Rgb(0xff9a30)}));
}

/// Four tubes on a trailer, raised towards the sky.
void Launcher(PropDraft& p) {
    const Color body = p.OneOf({Olive, Rgb(0x8c7c58)});
    p.Block({0, 0.5f, 0}, {5.2f, 0.9f, 2.2f}, body);
    p.Wheels({-1.6f, 1.6f}, 0.5f, 2.3f);
    p.Block({2, 1.4f, 0}, {1.2f, 0.8f, 1.4f}, p.palette.metal);
    // The tubes and their cradle lie level in this draft, which keeps their coordinates simple and
    // lets one rotation raise them as a whole.
    PropDraft pod(p.palette, 0);
    for (int i = 0; i < 4; ++i) {
        // Tubes 0 and 1 form the lower row and 2 and 3 the upper, with i % 2 choosing the side: z
        // is -0.18 or 0.18, which leaves 0.02 between tubes of radius 0.17.
        const int row = i / 2;
        pod.Tube({.from = {0, 0.32f * row, 0.36f * (i % 2) - 0.18f},
                  .to = {4, 0.32f * row, 0.36f * (i % 2) - 0.18f},
                  .radius = 0.17f,
                  .material = body.Shaded(0.85f),
                  .sides = 6});
        pod.Disc({4.02f, 0.32f * row, 0.36f * (i % 2) - 0.18f}, 0.12f, Soot, 6).Rotate({0, -90, 0});
    }
    pod.Block({2, -0.3f, 0}, {4.2f, 0.3f, 1}, body);
    // The pod is turned first, about its own origin at the rear end of the lower tubes, and then
    // lifted onto the trailer. Moving it first would make the rotation swing the offset as well.
    p.Add(pod).Rotate({0, 0, 38}).Move({-1.6f, 2, 0});
    p.Rod({-1.2f, 1, 0}, {0.4f, 3, 0}, 0.12f, p.palette.metal);
}

/// Four metres of wire baskets filled with earth: a blast wall.
void BlastWall(PropDraft& p) {
    const Color fill = p.OneOf({Rgb(0xb89a6c), Rgb(0xa48a60)});
    for (int i = 0; i < 4; ++i) {
        const float height = p.Vary(1.9f, 2.2f);
        // The foot lies 0.4 under the ground and the block is 0.4 taller to make up for it, so the
        // top still ends at height, while uneven ground shows no gap below.
        p.Block({-1.5f + i, -0.4f, 0}, {0.98f, height + 0.4f, 1}, fill.Shaded(p.Vary(0.9f, 1.05f)), {0.97f, 0.97f})
            .Mottle(0.06f);
        // Two layers make the basket's frame. This one ends up at z = -0.515 and the next at
        // -0.52, 0.08 narrower, so a rim of 0.04 stays visible at either side.
        p.Panel({-1.5f + i, height / 2, -0.51f}, {0.9f, height - 0.1f}, Rgb(0x8c9088)).Move({0, 0, -0.005f});
        p.Panel({-1.5f + i, height / 2, -0.52f}, {0.82f, height - 0.25f}, fill.Shaded(0.95f));
    }
}

/// A dish on a tripod, bolted to the rock, with a warning light.
void RelayDish(PropDraft& p) {
    p.Block({0, -1, 0}, {2.6f, 1.6f, 2.6f}, p.palette.concrete);
    p.Rod({-1, 0.6f, -1}, {0, 3.4f, 0}, 0.16f, p.palette.metal).RepeatAround(3, AxisY);
    p.Rod({0, 0.6f, 0}, {0, 3.6f, 0}, 0.2f, p.palette.metal);
    PropDraft dish(p.palette, 0);
    // The profile runs out along the back of the bowl to the rim at radius 2.5 and returns along
    // the inside, which gives the dish two skins.
    dish.Lathe({.profile = {{0.1f, -0.1f}, {1.6f, 0.3f}, {2.5f, 1}, {1.5f, 0.4f}, {0.1f, 0.05f}},
                .hollow = true,
                .material = Chalk,
                .sides = 10});
    // The struts start just above the inner skin at radius 2 and meet on the axis at 2.3, inside
    // the little drum that spans 2.2 to 2.5.
    dish.Rod({2, 0.8f, 0}, {0, 2.3f, 0}, 0.06f, p.palette.metal).RepeatAround(3, AxisY);
    dish.Drum({0, 2.2f, 0}, 0.2f, 0.3f, p.palette.accent, 6);
    p.Add(dish).Rotate({-62, p.Vary(-40, 40), 0}).Move({0, 3.7f, 0});
    p.Rod({0.9f, 3.4f, 0.8f}, {0.9f, 6.4f, 0.8f}, 0.06f,
          p.Beacon({.at = {0.9f, 6.5f, 0.8f}, .color = Rgb(0xff4030), .halo = 0.9f}));
}

/// A sheer buttress of rock that rises from far below, in stacked, broken blocks.
void RockFace(PropDraft& p) {
    const float height = p.Vary(24, 32);
    float radius = 8.5f, base = -30;
    for (int tier = 0; tier < 3; ++tier) {
        // The last tier ends exactly at height; the lower ones take 45 and 65 percent of what is
        // left, give or take 2. With height 28 and no variation, tier 0 ends at -3.9 and tier 1,
        // starting at -6.4, at about 16.
        const float top = tier == 2 ? height : base + (height - base) * (0.45f + 0.2f * tier) + p.Vary(-2, 2);
        const float shift = p.Vary(-1.5f, 1.5f);
        // Scaling is done about the tier's own foot, so stretching it sideways doesn't shift it.
        // The jitter is a share of the radius, which breaks thin upper tiers no more than wide
        // ones.
        p.Lathe({.at = {shift, base, 0.3f * tier},
                 .profile = {{radius, 0},
                             {radius * 0.92f, 0.5f * (top - base)},
                             {radius * 0.7f, top - base},
                             {radius * 0.25f, top - base + 1.5f}},
                 .material = p.palette.stone.Shaded(1 - 0.06f * tier),
                 .sides = 7})
            .Scale({1.3f, 1, 0.8f}, {shift, base, 0})
            .Jitter(0.22f * radius, p.variant * 5 + tier)
            .Mottle(0.1f, p.variant + tier)
            .Flat();
        // The next tier begins 2.5 below this one's shoulder, so the joint is buried in rock even
        // after the jitter.
        base = top - 2.5f;
        radius *= 0.72f;
    }
}

/// A mountain hut of the relay's crew, on stilts over the drop.
void CliffHut(PropDraft& p) {
    p.Rod({-2, -6, -1.4f}, {-2, 0, -1.4f}, 0.18f, Steel).MirrorX().MirrorZ();
    p.Rod({-2, -6, -1.4f}, {2, 0, -1.4f}, 0.08f, Steel).MirrorZ();
    p.Block({0, 0, 0}, {5, 0.3f, 3.4f}, p.palette.metal);
    // The walls are set 0.2 back on a deeper floor, which leaves a ledge half a metre wide along
    // the front, from -1.7 to -1.2.
    p.Block({0, 0.3f, 0.2f}, {4.2f, 2.6f, 2.8f}, p.palette.wall);
    p.Roof({0, 2.9f, 0.2f}, {4.8f, 1.1f, 3.4f}, p.palette.metal);
    p.Windows({.foot = {0, 0.3f, 0.2f}, .size = {4.2f, 2.6f, 2.8f}, .pitch = {2, 3}, .sill = 1});
    p.Block({-1.6f, 2.2f, -1.3f}, {0.4f, 0.3f, 0.3f}, p.Lamp({-1.6f, 2.1f, -1.6f}, 1.6f, 8));
}

}  // namespace

// The number after a function tells how many variants it has; a launcher, for instance, has two,
// matching its two body colours.
std::vector<PropRecipe> FrontierProps() {
    return {{"dam wall", DamWall},      {"sluice tower", SluiceTower}, {"spill gate", SpillGate},
            {"launcher", Launcher, 2},  {"blast wall", BlastWall, 2},  {"relay dish", RelayDish, 3},
            {"rock face", RockFace, 3}, {"cliff hut", CliffHut}};
}

}  // namespace content
