// A mountain mine by night: lamp-lit galleries above a lava rift.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// This is the open-air climate, given to the setting as a whole. Tunnel() and Rift() use
// Underground instead, so changes to the stars, clouds or moonlit colours here do not reach them.
constexpr Climate Night{.air = {.zenith = Rgb(0x141c34),
                                .horizon = Rgb(0x5a4050),
                                .skyFill = Rgb(0x40486c),
                                .groundBounce = Rgb(0x4c3c38),
                                .fogStart = 12,
                                .fogEnd = 260,
                                .clouds = 0.3f,
                                .cloudColor = Rgb(0x504868),
                                .stars = 0.8f,
                                .sunSize = 3,
                                .sunPlace = {-0.5f, 0.5f, 0.7f},
                                .sunColor = Rgb(0xd8e0ff)},
                        .sun = {.direction = {-0.4f, -0.7f, 0.6f}, .color = Rgb(0xa8b8e8), .intensity = 0.5f},
                        .weather = weather::Motes};

// Tunnel() takes this directly and Rift() recolours a copy. Clouds are set to 0 outright, and the
// fog is closer than at night outside: it runs from 6 to 150 instead of 12 to 260.
constexpr Climate Underground{.air = {.zenith = Rgb(0x40302c),
                                      .horizon = Rgb(0x2a1c18),
                                      .skyFill = Rgb(0x685048),
                                      .groundBounce = Rgb(0x6c4430),
                                      .fogStart = 6,
                                      .fogEnd = 150,
                                      .clouds = 0},
                              .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xffc890), .intensity = 0.3f},
                              .weather = weather::Motes};

constexpr Terrain Spoil{.ground = Rgb(0x6c5a4c),
                        .patches = Rgb(0x5a4c44),
                        .rock = Rgb(0x7c6452),
                        .trail = Rgb(0x8c7058),
                        .bumps = 0.4f,
                        .hills = 40,
                        .hillsFrom = 14,
                        .hillsOver = 60,
                        .hillSize = 80};

// Base for both underground areas. With hills at 0 the other hill fields can be left out; Rift()
// adds its cut and its lava on a copy.
constexpr Terrain Floor{.ground = Rgb(0x5c4a40),
                        .patches = Rgb(0x4c3c34),
                        .rock = Rgb(0x6c5446),
                        .trail = Rgb(0x7c6450),
                        .bumps = 0.15f,
                        .hills = 0};

Room Gallery() {
    // Returns a new Room on each call, so Rift() can deepen its own without changing the one in
    // Tunnel(). The wall colours and the roughness of 1.2 stay common to both.
    return {.depth = 6,
            .headroom = 8,
            .wall = Rgb(0x6c5648),
            .dado = Rgb(0x4c3c34),
            .ceiling = Rgb(0x54443c),
            .roughness = 1.2f};
}

Area Mouth() {
    return {.name = "mouth",
            .terrain = Spoil,
            .rows = {{.prop = "telegraph pole", .depth = 2.2f, .every = 26, .joined = true},
                     {.prop = "rails", .depth = 2.5f, .every = 6, .joined = true, .share = 0.5f}},
            .bands = {{.props = {"headframe", "shed", "crag", "conveyor"}, .depth = {12, 40}, .every = 45, .turn = 10},
                      {.props = {"crag", "crag", "pines"}, .depth = {45, 150}, .every = 30},
                      {.props = {"mine cart", "ore heap", "ore heap", "barrels", "logs", "cable drum"},
                       .depth = {1, 7},
                       .every = 9,
                       .turn = 25},
                      {.props = {"dead tree", "rock", "scree", "pine"}, .depth = {6, 20}, .every = 12},
                      {.props = {"stones", "stones", "scree"}, .depth = {0.2f, 5}, .every = 3},
                      {.props = {"ore heap", "rock", "stones", "scree"}, .depth = {-0.8f, -7}, .every = 4}}};
}

Area Tunnel() {
    // Frames on the wall and beams on the ceiling share the spacing of 7, so that the two can line
    // up as one support, and a lamp comes at every second one, 14. Change all three together. The
    // rails at 1.6 lie just past the loose stones, which end at 1.5, while the carts' range of 1
    // to 3.5 takes in the track.
    return {.name = "tunnel",
            .terrain = Floor,
            .room = Gallery(),
            .climate = Underground,
            .rows = {{.prop = "mine frame", .every = 7, .on = On::Wall},
                     {.prop = "mine beam", .depth = 0, .every = 7, .on = On::Ceiling},
                     {.prop = "mine lamp", .depth = 0.6f, .every = 14, .on = On::Ceiling},
                     {.prop = "rails", .depth = 1.6f, .every = 6, .joined = true, .share = 0.7f}},
            .bands = {{.props = {"mine cart", "ore heap", "crates", "barrels", "cable drum"},
                       .depth = {1, 3.5f},
                       .every = 9,
                       .turn = 8},
                      {.props = {"stones", "scree", "ore heap"}, .depth = {0.2f, 1.5f}, .every = 5},
                      {.props = {"ore heap", "scree", "stones", "logs"}, .depth = {-0.6f, -6}, .every = 4}}};
}

Area Rift() {
    Terrain terrain = Floor;
    terrain.cut = 3;
    // Sets both sides to 12 in one statement, so the rift stays symmetrical.
    terrain.front = terrain.back = 12;
    // The lava lies 9 below, and its glow is given along with its colour, since the default would
    // not match it.
    terrain.water = Water{.below = 9, .color = Rgb(0xff6020), .glow = Rgb(0xff5418)};
    Room room = Gallery();
    // Must be more than the rift's 12 in front, or the back wall would stand inside it: the
    // gallery's own depth of 6 would, while 14 leaves 2 to spare.
    room.depth = 14;
    room.headroom = 10;
    Climate glow = Underground;
    glow.air.horizon = Rgb(0x6a2818);
    glow.air.groundBounce = Rgb(0xc05428);
    // Replaces the whole sun, not single fields. The y of 0.8 is positive where Underground has
    // -0.9, so the light travels upwards, as if from the lava, and it is stronger, 0.55 against
    // 0.3.
    glow.sun = {.direction = {0.1f, 0.8f, 0.4f}, .color = Rgb(0xff8040), .intensity = 0.55f};
    glow.weather = weather::Embers;
    // Both bands are placed on the lava's surface and keep within 12 on either side: 3 to 12 in
    // front and -2 to -10 behind. The lamps repeat every 18, at every second beam.
    return {.name = "rift",
            .terrain = terrain,
            .room = room,
            .climate = glow,
            .rows = {{.prop = "mine beam", .depth = 0, .every = 9, .on = On::Ceiling},
                     {.prop = "mine lamp", .depth = 0.5f, .every = 18, .on = On::Ceiling}},
            .bands = {{.props = {"hoodoo", "rock", "crag"}, .depth = {3, 12}, .every = 14, .on = On::Water},
                      {.props = {"scree", "rock"}, .depth = {-2, -10}, .every = 9, .on = On::Water}}};
}

}  // namespace

Setting Mine() {
    // The lamp colour and isLit are set together here, as the night and the galleries have little
    // other light. The two skylines are both Peaks, the one listed first twice the size of the
    // second, 16 against 8.
    return {.palette = {.stone = Rgb(0x6c5c54),
                        .foliage = Rgb(0x3c5440),
                        .wall = Rgb(0x7c5444),
                        .concrete = Rgb(0x8c8078),
                        .metal = Rgb(0x4c4c50),
                        .accent = Rgb(0x8c6c30),
                        .lamp = Rgb(0xffc070),
                        .isLit = true},
            .climate = Night,
            .skylines = {{Skyline::Peaks, 16, Rgb(0x3c3c58)}, {Skyline::Peaks, 8, Rgb(0x2c2838)}},
            .areas = {Mouth(), Tunnel(), Rift()}};
}

}  // namespace content::places
