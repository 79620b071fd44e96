// A laboratory dug under the plateau: a raw shaft, clean white rooms, and a hall of acid.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

/// The desert night that shows at the shaft's mouth.
constexpr Climate Night{.air = {.zenith = Rgb(0x141c3c),
                                .horizon = Rgb(0x3c4c6c),
                                .skyFill = Rgb(0x58688c),
                                .groundBounce = Rgb(0x40404c),
                                .fogStart = 20,
                                .fogEnd = 300,
                                .clouds = 0.2f,
                                .cloudColor = Rgb(0x4c5878),
                                .stars = 0.8f,
                                .sunSize = 4,
                                .sunPlace = {0.8f, 0.3f, 0.6f},
                                .sunColor = Rgb(0xe0ecff)},
                        .sun = {.direction = {0.3f, -0.7f, 0.6f}, .color = Rgb(0xb8c8f0), .intensity = 0.45f}};

Area Shaft() {
    // Only the zenith is taken from Night, so a new night sky colour carries over to the shaft
    // while other edits to Night do not. The remaining light is its own: the fog ends at 150
    // instead of 300, and the sun is weaker, warmer and steeper. The pipes at depth 5 run between
    // the bands, which end at 4, and the wall at 6; a shallower room would leave them no space.
    return {
        .name = "shaft",
        .ground = Ground::metal,
        .support = Support::Deck,
        .terrain = {.ground = Rgb(0x5c5450),
                    .patches = Rgb(0x6c6058),
                    .rock = Rgb(0x6a5c52),
                    .trail = Rgb(0x7c6c5c),
                    .bumps = 0.5f,
                    .hills = 0},
        .room = Room{.depth = 6,
                     .headroom = 9,
                     .wall = Rgb(0x7c6a5c),
                     .dado = Rgb(0x4c4440),
                     .ceiling = Rgb(0x5c5048),
                     .roughness = 1.3f},
        .climate = Climate{.air = {.zenith = Night.air.zenith,
                                   .horizon = Rgb(0x1c2230),
                                   .skyFill = Rgb(0x6c7488),
                                   .groundBounce = Rgb(0x4c4844),
                                   .fogStart = 8,
                                   .fogEnd = 150},
                           .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xffe0b8), .intensity = 0.3f},
                           .weather = weather::Motes},
        .rows = {{.prop = "hanging lamp", .depth = 0.5f, .every = 22, .on = On::Ceiling},
                 {.prop = "pipes", .depth = 5, .every = 14, .joined = true, .share = 0.5f}},
        .bands = {{.props = {"rock", "rock", "crag"}, .depth = {1.5f, 4}, .every = 9, .scale = {0.6f, 1.1f}},
                  {.props = {"cable drum", "crates", "rubble", "barrels"}, .depth = {0.4f, 2}, .every = 9, .turn = 30},
                  {.props = {"rock", "rubble", "stones"}, .depth = {-0.5f, -6}, .every = 4, .scale = {0.5f, 1}}}};
}

Area Lab() {
    // Both the bays and the ducts repeat every 8 and the lights every 12, so from a common start
    // the pattern as a whole repeats every 24. The paving of 9 is deeper than the room's 6, which
    // carries it past the back wall and leaves no strip of bare ground in front of it. The props
    // on the positive side end at 4, which keeps them 2 clear of that wall.
    return {
        .name = "lab",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0xa8b4b8),
                    .patches = Rgb(0x98a4ac),
                    .rock = Rgb(0x8c9aa4),
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0xb8c4c8),
                    .bumps = 0,
                    .hills = 0},
        .room = Room{.depth = 6, .headroom = 8, .wall = Rgb(0xd8e0e2), .dado = Rgb(0x4c6a8c), .ceiling = Rgb(0x8c98a0)},
        .climate = Climate{.air = {.zenith = Rgb(0x9cb8d8),
                                   .horizon = Rgb(0x5c7088),
                                   .skyFill = Rgb(0x8494ac),
                                   .groundBounce = Rgb(0x6c7888),
                                   .fogStart = 12,
                                   .fogEnd = 170},
                           .sun = {.direction = {0.15f, -0.92f, 0.3f}, .color = Rgb(0xe8f4ff), .intensity = 0.85f}},
        .rows = {{.prop = "lab bay", .every = 8, .on = On::Wall},
                 {.prop = "strip light", .depth = 0.3f, .every = 12, .on = On::Ceiling},
                 {.prop = "duct", .depth = 4, .every = 8, .on = On::Ceiling, .share = 0.7f}},
        .bands = {{.props = {"server rack", "server rack", "specimen tube", "machine"},
                   .depth = {2.2f, 4},
                   .every = 6,
                   .turn = 0},
                  {.props = {"specimen tube", "crates", "barrels"}, .depth = {0.5f, 1.8f}, .every = 11, .turn = 10},
                  {.props = {"server rack", "crates", "cones"}, .depth = {-0.8f, -6}, .every = 6, .turn = 10}}};
}

Area Vats() {
    // The weather is filled by position, not by field name, so its six values must stay in the
    // order its type declares them; swapping two numbers could still compile. The middle vector
    // has a positive y of 0.8, which points up, against the sun's direction, whose y is -0.9. The
    // two bands stand on the water, which lies 1.6 below, and neither comes closer to the lane
    // than 2.5 on its side. The larger depth, 6, still fits in the room's 9. The trusses and lamps
    // both repeat every 16, twice the spacing of the bays, so changing one of the three breaks the
    // match.
    return {
        .name = "vats",
        .ground = Ground::metal,
        .support = Support::Deck,
        .terrain = {.ground = Rgb(0x505c58),
                    .patches = Rgb(0x5c6858),
                    .rock = Rgb(0x60686c),
                    .cut = 0,
                    .front = 3,
                    .back = 3,
                    .isBuilt = true,
                    .bumps = 0,
                    .hills = 0,
                    .water = Water{.below = 1.6f, .color = Rgb(0x2a5a26), .glow = Rgb(0x123a06)}},
        .room =
            Room{.depth = 9, .headroom = 10, .wall = Rgb(0x8c9c98), .dado = Rgb(0x3c5040), .ceiling = Rgb(0x4c5858)},
        .climate =
            Climate{.air = {.zenith = Rgb(0x78a878),
                            .horizon = Rgb(0x2c4834),
                            .skyFill = Rgb(0x88a890),
                            .groundBounce = Rgb(0x6cb050),
                            .fogStart = 10,
                            .fogEnd = 160},
                    .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xd8ffc8), .intensity = 0.35f},
                    .weather = {120, engine::ParticleLook::Soft, {0.2f, 0.8f, 0}, 0.12f, Rgb(0xa0ff60, 0.5f), 1}},
        .rows = {{.prop = "lab bay", .every = 8, .on = On::Wall},
                 {.prop = "roof truss", .depth = 0, .every = 16, .on = On::Ceiling},
                 {.prop = "hanging lamp", .depth = 0.5f, .every = 16, .on = On::Ceiling}},
        .bands = {{.props = {"acid vat", "acid vat", "specimen tube"}, .depth = {2.5f, 6}, .every = 9, .on = On::Water},
                  {.props = {"specimen tube", "acid vat"}, .depth = {-2.5f, -5}, .every = 16, .on = On::Water}}};
}

/// The plateau at the shaft's mouth, where the wrecks' tracks end.
Area Mouth() {
    // Alone among the four areas it sets neither a room nor a climate, so it is the open-air one.
    // The floodlights at 3 stand in front of the fence at 4.5. The fence gives no spacing and
    // takes the default of Row, and its share of 0.5 leaves it incomplete.
    return {.name = "mouth",
            .ground = Ground::sand,
            .terrain = {.ground = Rgb(0x8c7460),
                        .patches = Rgb(0x7c6c5c),
                        .rock = Rgb(0x7c5c4c),
                        .trail = Rgb(0x9c8068),
                        .bumps = 0.4f,
                        .hills = 16,
                        .hillsFrom = 30,
                        .hillsOver = 50},
            .rows = {{.prop = "wire fence", .depth = 4.5f, .joined = true, .share = 0.5f},
                     {.prop = "floodlight", .depth = 3, .every = 50}},
            .bands = {{.props = {"crag", "crag", "rock", "mast"}, .depth = {12, 60}, .every = 18, .turn = 30},
                      {.props = {"wreck", "army truck", "shed", "rock"}, .depth = {5, 14}, .every = 26, .turn = 40},
                      {.props = {"rock", "stones", "stones", "dead tree"}, .depth = {0.5f, 8}, .every = 4},
                      {.props = {"rock", "stones", "stones"}, .depth = {-0.5f, -6}, .every = 3, .scale = {0.5f, 1}}}};
}

}  // namespace

Setting Laboratory() {
    // The areas run from the shaft through the lab and the vats to the mouth, and the list keeps
    // that order. The palette is the place where isLit is switched on, together with the lamp
    // colour; both would otherwise stay at their defaults. Night applies to the setting, while the
    // three indoor areas each carry a climate of their own. Mine.cpp also has a Night and a
    // Mouth(): the unnamed namespaces keep them apart, and moving either Mouth() out of its own
    // would risk a clash of definitions.
    return {.palette = {.stone = Rgb(0x6c6a70),
                        .foliage = Rgb(0x4c7c64),
                        .wall = Rgb(0xd0d8dc),
                        .concrete = Rgb(0xc4ccd0),
                        .metal = Rgb(0x4c5a68),
                        .accent = Rgb(0x6a7cd8),
                        .lamp = Rgb(0xe4f4ff),
                        .isLit = true},
            .climate = Night,
            .skylines = {{Skyline::Mesas, 8, Rgb(0x3c4464)}, {Skyline::Hills, 4, Rgb(0x2c3048)}},
            .areas = {Shaft(), Lab(), Vats(), Mouth()}};
}

}  // namespace content::places
