// Motorways above a white city, at noon.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

Area Skyway() {
    // A joined row's spacing has to grow with its scale. The viaduct at depth 20 repeats every 30
    // at normal size; the one at depth 46 is scaled by 1.5 and so repeats every 30 x 1.5 = 45.
    // Both stand in gaps between the bands: 20 lies between the billboards, which end at 11, and
    // the apartments at 26, and 46 lies between those apartments and the towers at 58. The band on
    // On::Roof goes with the blocks entry, so keep or remove the two together.
    return {.name = "skyway",
            .ground = Ground::asphalt,
            .support = Support::Deck,
            .terrain = {.ground = Rgb(0x7c9c60),
                        .patches = Rgb(0xa8a898),
                        .rock = Rgb(0xb0aca4),
                        .cut = 30,
                        .front = 17,
                        .back = 17,
                        .isLevel = true,
                        .isBuilt = true,
                        .bumps = 0,
                        .hills = 0},
            .blocks = {Blocks::Building, Rgb(0xd8d0c0)},
            .rows = {{.prop = "barrier", .depth = 0, .on = On::Lane, .joined = true},
                     {.prop = "street lamp", .depth = 0.1f, .every = 34, .on = On::Lane},
                     {.prop = "road sign", .depth = 0.1f, .every = 190, .on = On::Lane},
                     {.prop = "viaduct", .depth = 20, .every = 30, .joined = true},
                     {.prop = "viaduct", .depth = 46, .every = 45, .joined = true, .scale = 1.5f},
                     {.prop = "road", .depth = -9, .every = 30, .joined = true}},
            .bands = {{.props = {"tower", "tower", "apartments"}, .depth = {58, 130}, .every = 24, .turn = 0},
                      {.props = {"apartments"}, .depth = {26, 27}, .every = 75, .scale = {0.8f, 0.95f}, .turn = 0},
                      {.props = {"billboard"}, .depth = {7, 11}, .every = 120, .scale = {2.3f, 2.5f}, .turn = 15},
                      {.props = {"house", "house", "tree", "tree"}, .depth = {1, 8}, .every = 14, .turn = 0},
                      {.props = {"house", "house", "tree"}, .depth = {-15, -40}, .every = 10, .turn = 0},
                      {.props = {"tree"}, .depth = {-0.2f, -1}, .every = 16, .scale = {0.7f, 0.9f}},
                      {.props = {"air unit", "roof tank", "stair head"},
                       .depth = {1, 5},
                       .every = 9,
                       .turn = 0,
                       .on = On::Roof}}};
}

Area Embankment() {
    // Lamps and signs share the depth of 1.1, just inside the paved strip of 1.2. With spacings of
    // 34 and 150, a lamp and a sign that start together next coincide after 2550, so a rounder
    // pair such as 30 and 150 would make them collide at each sign. The viaduct at 24 runs through
    // the open stretch between the trees, which end at 17, and the towers, which start at 40.
    return {
        .name = "embankment",
        .ground = Ground::asphalt,
        .terrain = {.ground = Rgb(0x80a058),
                    .patches = Rgb(0xb0b070),
                    .rock = Rgb(0xb8b4ac),
                    .isBuilt = true,
                    .paved = 1.2f,
                    .paving = Rgb(0xc0bcb4),
                    .bumps = 0.2f,
                    .hills = 0},
        .rows = {{.prop = "barrier", .depth = 0.5f, .joined = true},
                 {.prop = "street lamp", .depth = 1.1f, .every = 34},
                 {.prop = "road sign", .depth = 1.1f, .every = 150},
                 {.prop = "viaduct", .depth = 24, .every = 30, .joined = true}},
        .bands = {
            {.props = {"tower", "tower", "apartments"}, .depth = {40, 120}, .every = 24, .turn = 0},
            {.props = {"billboard"}, .depth = {5, 9}, .every = 80, .turn = 15},
            {.props = {"poplar", "tree", "bush", "bush"}, .depth = {3, 17}, .every = 7},
            {.props = {"bush", "cones", "stones"}, .depth = {-0.8f, -6}, .every = 6, .scale = {0.7f, 1}, .turn = 15},
            {.props = {"grass", "flowers", "grass"}, .depth = {-0.2f, -5}, .every = 0.8f}}};
}

}  // namespace

Setting Flyovers() {
    // The climate is written in place because neither area needs a copy to change. Fields it
    // leaves out, among them fogStart, the sun's intensity and the weather, take their defaults.
    // Both skylines are of the same kind, so only their size, 12 against 7, and their colour tell
    // them apart.
    return {.palette = {.foliage = Rgb(0x548c48),
                        .wall = Rgb(0xe0dcd4),
                        .concrete = Rgb(0xc4c4c0),
                        .metal = Rgb(0x8c98a4),
                        .accent = Rgb(0x2f68b8)},
            .climate = {.air = {.zenith = Rgb(0x1f68d0),
                                .horizon = Rgb(0xc8e4f8),
                                .skyFill = Rgb(0x94acd0),
                                .groundBounce = Rgb(0x8c8c88),
                                .fogEnd = 390,
                                .clouds = 0.25f,
                                .sunPlace = {0.6f, 1, 0.5f}},
                        .sun = {.direction = {0.3f, -0.85f, 0.42f}, .color = Rgb(0xfff6e4)}},
            .skylines = {{Skyline::Towers, 12, Rgb(0xa4c4e8)}, {Skyline::Towers, 7, Rgb(0x8cb0d8)}},
            .areas = {Skyway(), Embankment()}};
}

}  // namespace content::places
