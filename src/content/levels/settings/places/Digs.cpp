// An excavation in the desert at mid-morning: the diggers' camp, the scaffolded trenches and the ruins they uncovered.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// The one climate of the setting: Camp(), Trenches() and Ruins() set none, so light, fog and motes
// are tuned here for the three at once. The light's direction and the sun's place in the sky are
// given apart and have to be moved together by hand if they are to agree.
constexpr Climate Glare{.air = {.zenith = Rgb(0x5c98d0),
                                .horizon = Rgb(0xf0dcb8),
                                .skyFill = Rgb(0xa8a8b8),
                                .groundBounce = Rgb(0xb08c64),
                                .fogStart = 30,
                                .fogEnd = 360,
                                .clouds = 0.12f,
                                .cloudColor = Rgb(0xfff4e0),
                                .sunSize = 3.5f,
                                .sunPlace = {0.7f, 0.45f, 0.9f},
                                .sunColor = Rgb(0xfffae8)},
                        .sun = {.direction = {0.35f, -0.8f, 0.5f}, .color = Rgb(0xfff0d0), .intensity = 1.25f},
                        .weather = weather::Motes};

// Base for the three areas. Camp() uses it unedited, so a change made for the camp also reaches
// the fields that the trenches and the ruins don't override, such as rock, trail and hillSize.
constexpr Terrain Diggings{.ground = Rgb(0xd4b080),
                           .patches = Rgb(0xc09868),
                           .rock = Rgb(0xa87c54),
                           .trail = Rgb(0xc8a070),
                           .bumps = 0.3f,
                           .hills = 10,
                           .hillsFrom = 30,
                           .hillsOver = 90,
                           .hillSize = 110};

// Adds three ground bands behind the caller's own. Camp() goes from five to eight, Trenches() and
// Ruins() from four to seven. Since the three areas pass through here, one edit changes the litter
// of the whole setting. The list is a copy owned by this function, so the caller's value is not
// altered.
std::vector<Band> WithLitter(std::vector<Band> bands) {
    // One band covers the positive side, 0.1 to 6, and two cover the negative, -0.6 to -6 and -2
    // to -12. The last two overlap between -2 and -6, so the ground there is fuller, while from -6
    // to -12 the third band is alone.
    bands.insert(bands.end(),
                 {{.props = {"stones", "stones", "grass"}, .depth = {0.1f, 6}, .every = 2.4f, .scale = {0.6f, 1}},
                  {.props = {"stones", "rubble", "amphorae", "stones"}, .depth = {-0.6f, -6}, .every = 5},
                  {.props = {"grass", "stones", "rock", "grass", "logs"}, .depth = {-2, -12}, .every = 2.2f}});
    return bands;
}

Area Camp() {
    // The bands step outward, tents at 7 to 13, palms at 12 to 30, heaps at 24 to 60 and obelisks
    // from 70, and the small finds at 1 to 5 come last. Tents and trucks keep a scale of exactly
    // 1, while the finds vary by a tenth either way.
    return {.name = "camp",
            .terrain = Diggings,
            .rows = {{.prop = "wood fence", .depth = 0.9f, .joined = true, .share = 0.35f}},
            .bands = WithLitter(
                {{.props = {"tent", "dig awning", "tent", "army truck"},
                  .depth = {7, 13},
                  .every = 16,
                  .scale = {1, 1},
                  .turn = 12},
                 {.props = {"palm", "palm", "dead tree"}, .depth = {12, 30}, .every = 14},
                 {.props = {"spoil heap", "dig scaffold", "temple column"}, .depth = {24, 60}, .every = 26, .turn = 15},
                 {.props = {"obelisk", "palm", "temple wall"}, .depth = {70, 150}, .every = 45},
                 {.props = {"sieve", "amphorae", "crates", "barrels", "dig awning"},
                  .depth = {1, 5},
                  .every = 8,
                  .scale = {0.9f, 1.1f},
                  .turn = 25}})};
}

/// The lane runs on planks over the cuttings, whose land lies deep on both sides.
Area Trenches() {
    // Edits a copy of the shared ground. The cut of 6 comes with front at 5 and back at 4, so the
    // two sides differ slightly. The hills start nearer, at 14 in place of 30, and hillsOver drops
    // from 90 to 40, but their height stays at the base's 10.
    Terrain terrain = Diggings;
    terrain.cut = 6;
    terrain.front = 5;
    terrain.back = 4;
    terrain.ground = Rgb(0xc09060);
    terrain.bumps = 0.5f;
    terrain.hillsFrom = 14;
    terrain.hillsOver = 40;
    // The deck carries the lane over the cut land, so support and cut belong together. The
    // scaffold row at depth 3 fits between the finds, which end at 2.6, and the walls, which begin
    // at 6. Its share of 0.7 goes with an every of 14.
    return {.name = "trenches",
            .ground = Ground::wood,
            .support = Support::Deck,
            .terrain = terrain,
            .rows = {{.prop = "dig scaffold", .depth = 3, .every = 14, .share = 0.7f}},
            .bands = WithLitter(
                {{.props = {"temple wall", "fallen drums", "temple column"}, .depth = {6, 14}, .every = 13, .turn = 8},
                 {.props = {"spoil heap", "spoil heap", "dig awning"}, .depth = {16, 36}, .every = 15, .turn = 20},
                 {.props = {"palm", "dead tree", "obelisk"}, .depth = {40, 110}, .every = 30},
                 {.props = {"sieve", "amphorae", "crates", "logs"}, .depth = {0.5f, 2.6f}, .every = 9, .turn = 25}})};
}

Area Ruins() {
    // Overrides three values of the copy. The hills rise from 10 to 16 and start at 40 in place of
    // 30, but hillsOver stays at 90, so a change to that base value still acts here.
    Terrain terrain = Diggings;
    terrain.patches = Rgb(0xdcc098);
    terrain.hills = 16;
    terrain.hillsFrom = 40;
    // The large monuments and the walls turn by at most 6, so they keep nearly square to the lane
    // and read as parts of one plan. The bands with palms name no turn and take the default of
    // Band.
    return {.name = "ruins",
            .ground = Ground::sand,
            .terrain = terrain,
            .rows = {{.prop = "temple column", .depth = 8, .every = 11, .share = 0.6f}},
            .bands = WithLitter(
                {{.props = {"sphinx", "temple gate", "obelisk"}, .depth = {26, 46}, .every = 70, .turn = 6},
                 {.props = {"temple wall", "fallen drums", "fallen drums"}, .depth = {3.5f, 9}, .every = 15, .turn = 6},
                 {.props = {"palm", "palm", "spoil heap"}, .depth = {14, 30}, .every = 16},
                 {.props = {"temple column", "obelisk", "palm"}, .depth = {55, 140}, .every = 28}})};
}

}  // namespace

// Returns a new Setting built from the constants and the three areas, in the order camp, trenches,
// ruins. The palette names neither lamp nor isLit, so both stay at their defaults under the
// daylight climate. The skylines differ in kind, height and colour, mesas at 9 and hills at 5.
Setting Digs() {
    return {.palette = {.stone = Rgb(0xc8a478),
                        .foliage = Rgb(0x7c8c48),
                        .wall = Rgb(0xc08a5c),
                        .concrete = Rgb(0xc4b090),
                        .metal = Rgb(0x6c7470),
                        .accent = Rgb(0x3c6c90)},
            .climate = Glare,
            .skylines = {{Skyline::Mesas, 9, Rgb(0xd8b8a0)}, {Skyline::Hills, 5, Rgb(0xc8a07c)}},
            .areas = {Camp(), Trenches(), Ruins()}};
}

}  // namespace content::places
