// A container port under the moon: its quay, its piers and the roofs above them.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// Defined ahead of Quayside because that constant copies it. Its colour reaches the three areas;
// its level of 3 holds for the quay and the piers, while Roofs() sets another.
constexpr Water Harbour{.below = 3, .color = Rgb(0x1c4868)};

// Common base of the three areas: Quay() uses it as it is, and the other two edit copies. It gives
// front but no back, so an area with water on both sides has to set back itself.
constexpr Terrain Quayside{.ground = Rgb(0x747c88),
                           .patches = Rgb(0x646c78),
                           .rock = Rgb(0x78808c),
                           .cut = 30,
                           .front = 6,
                           .isBuilt = true,
                           .paved = 9,
                           .paving = Rgb(0x8c9098),
                           .bumps = 0,
                           .hills = 0,
                           .water = Harbour};

Area Quay() {
    // The positive bands are spaced so that the layers near the lane don't run into one another:
    // stores end at 3.5, containers take 6 to 11, the warehouses 12 to 16, and the farther stacks
    // start at 16. Containers have a scale of 1 to 1 and a turn of 2 or 0, which keeps them one
    // size and in straight rows. The piles and buoys are on the water at negative depths.
    return {
        .name = "quay",
        .ground = Ground::concrete,
        .terrain = Quayside,
        .blocks = {Blocks::Containers},
        .rows = {{.prop = "street lamp", .depth = 0.7f, .every = 24}, {.prop = "bollard", .depth = 0.5f, .every = 9}},
        .bands = {{.props = {"quay crane"}, .depth = {22, 40}, .every = 85, .turn = 25},
                  {.props = {"warehouse"}, .depth = {12, 16}, .every = 80, .turn = 0},
                  {.props = {"containers", "containers", "container"},
                   .depth = {6, 11},
                   .every = 15,
                   .scale = {1, 1},
                   .turn = 2},
                  {.props = {"containers", "containers", "floodlight"},
                   .depth = {16, 55},
                   .every = 13,
                   .scale = {1, 1},
                   .turn = 0},
                  {.props = {"tower", "apartments"}, .depth = {100, 170}, .every = 55, .turn = 0},
                  {.props = {"crates", "barrels", "pallets", "cable drum", "lorry"},
                   .depth = {1.3f, 3.5f},
                   .every = 9,
                   .scale = {1, 1},
                   .turn = 15},
                  {.props = {"piles", "piles", "buoy"}, .depth = {-0.4f, -5}, .every = 9, .on = On::Water}}};
}

Area Piers() {
    Terrain terrain = Quayside;
    // Copies the base's front of 6 to back, so the pier has the same edge on both sides. Reading
    // it from front keeps the two equal if Quayside changes.
    terrain.back = terrain.front;
    // The bands are placed on the water on both sides of the deck, with positive and negative
    // depths, so this area depends on the water carried over from Quayside. The railing and lamps
    // belong to the lane instead.
    return {.name = "piers",
            .ground = Ground::metal,
            .support = Support::Deck,
            .terrain = terrain,
            .blocks = {Blocks::Containers},
            .rows = {{.prop = "railing", .depth = 0, .on = On::Lane, .joined = true},
                     {.prop = "street lamp", .depth = 0.05f, .every = 26, .on = On::Lane}},
            .bands = {{.props = {"freighter"}, .depth = {24, 50}, .every = 120, .turn = 5, .on = On::Water},
                      {.props = {"quay crane", "quay crane", "lighthouse"},
                       .depth = {65, 120},
                       .every = 75,
                       .turn = 30,
                       .on = On::Water},
                      {.props = {"tug"}, .depth = {5, 16}, .every = 55, .turn = 25, .on = On::Water},
                      {.props = {"piles", "buoy"}, .depth = {1, 16}, .every = 9, .scale = {1, 1.6f}, .on = On::Water},
                      {.props = {"piles", "buoy"}, .depth = {-1, -8}, .every = 11, .on = On::Water}}};
}

Area Roofs() {
    // The copy keeps the cut of 30 but gets a wider edge, 11 behind and 16 in front, in place of
    // the single front of 6.
    Terrain terrain = Quayside;
    terrain.back = 11;
    terrain.front = 16;
    // Changes the level alone, from 3 to 13, and keeps the harbour's colour. This works because
    // the copy already holds the water set in Quayside; were that removed from the base, there
    // would be no value here to reach into.
    terrain.water->below = 13;
    // Things on the roof stay at depths up to 6, inside the 11 given to back, and the neighbouring
    // mills start at 14, beyond it. If back is made smaller, the roof bands have to shrink with
    // it. The block support and Blocks::Building go with the raised edge, where the quay has
    // stacked containers.
    return {
        .name = "roofs",
        .ground = Ground::concrete,
        .support = Support::Block,
        .terrain = terrain,
        .blocks = {Blocks::Building},
        .bands = {
            {.props = {"stair head"}, .depth = {0.8f, 2}, .every = 26, .scale = {1, 1}, .turn = 0, .on = On::Roof},
            {.props = {"roof tank", "billboard", "roof tank"},
             .depth = {4, 6},
             .every = 26,
             .scale = {0.8f, 1},
             .turn = 0,
             .on = On::Roof},
            {.props = {"air unit", "skylight", "air unit"}, .depth = {0.5f, 6}, .every = 6, .turn = 0, .on = On::Roof},
            {.props = {"mill", "apartments", "mill", "water tower"}, .depth = {14, 34}, .every = 24, .turn = 0},
            {.props = {"quay crane", "tower", "chimney", "apartments"}, .depth = {50, 130}, .every = 42, .turn = 10},
            {.props = {"tug", "piles"}, .depth = {-3, -16}, .every = 30, .turn = 15, .on = On::Water}}};
}

}  // namespace

// Assembles the moonlit setting on each call. The areas set no climate, so this one serves the
// three. It names no fogStart and no direction for the sun's light, which means both come from the
// defaults of their types, while sunPlace fixes where the moon's disc stands. Stone and foliage
// are likewise left at the palette's defaults.
Setting Docks() {
    return {.palette = {.wall = Rgb(0x94645c),
                        .concrete = Rgb(0x9ca0a8),
                        .metal = Rgb(0x647484),
                        .accent = Rgb(0x3f80a8),
                        .lamp = Rgb(0xffc880),
                        .isLit = true},
            .climate = {.air = {.zenith = Rgb(0x070d24),
                                .horizon = Rgb(0x2c4470),
                                .skyFill = Rgb(0x56689c),
                                .groundBounce = Rgb(0x3c4460),
                                .fogEnd = 360,
                                .clouds = 0.25f,
                                .cloudColor = Rgb(0x4a5c88),
                                .stars = 1,
                                .sunSize = 4.5f,
                                .sunPlace = {0.9f, 0.38f, 0.8f},
                                .sunColor = Rgb(0xe4eeff)},
                        .sun = {.color = Rgb(0xa8c0ff), .intensity = 0.42f}},
            .skylines = {{Skyline::Towers, 9, Rgb(0x22345c)}, {Skyline::Works, 6, Rgb(0x182648)}},
            .areas = {Quay(), Piers(), Roofs()}};
}

}  // namespace content::places
