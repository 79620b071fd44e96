// A sea of dunes under a blowing sandstorm, cut by dry ravines.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// The light's direction and the sun's place are set separately, and neither is derived from the
// other. Reversing the direction would give {-0.45, 0.6, -0.62}, while sunPlace is {0.6, 0.35,
// 0.7}, so a change to one leaves the other as it was.
constexpr Climate Sandstorm{.air = {.zenith = Rgb(0xb89a78),
                                    .horizon = Rgb(0xe8c08c),
                                    .skyFill = Rgb(0xc0a088),
                                    .groundBounce = Rgb(0xb88c5c),
                                    .fogStart = 6,
                                    .fogEnd = 230,
                                    .clouds = 0.85f,
                                    .cloudColor = Rgb(0xe0b888),
                                    .sunSize = 4,
                                    .sunPlace = {0.6f, 0.35f, 0.7f},
                                    .sunColor = Rgb(0xfff0c8)},
                            .sun = {.direction = {0.45f, -0.6f, 0.62f}, .color = Rgb(0xffd8a0), .intensity = 1.05f},
                            .weather = weather::Sand};

// Erg() uses this as it stands, while Ravine() and Outpost() each change a copy. An edit here
// therefore reaches all three areas, except in the fields a copy overrides. The trail colour and
// hillSize are overridden by neither.
constexpr Terrain Sands{.ground = Rgb(0xe0b47a),
                        .patches = Rgb(0xd4a46c),
                        .rock = Rgb(0xb07c50),
                        .trail = Rgb(0xc8965e),
                        .bumps = 0.5f,
                        .hills = 16,
                        .hillsFrom = 16,
                        .hillsOver = 80,
                        .hillSize = 110};

// Takes the list by value, so the caller can pass a temporary, and keeps the caller's bands first
// with the two shared ones after them. Erg() goes in with three bands and gets five back;
// Outpost() goes in with four and gets six.
std::vector<Band> WithSand(std::vector<Band> bands) {
    // Depth pairs start at the end nearer zero, so on the negative side the first number is the
    // larger: -0.6, then -7. Repeated names weight a list: an even draw would give a hummock three
    // times in five from the first band and twice in five from the second.
    bands.insert(bands.end(), {{.props = {"hummock", "hummock", "hummock", "thornbush", "stones"},
                                .depth = {0.4f, 9},
                                .every = 3.5f,
                                .scale = {0.6f, 1.2f}},
                               {.props = {"hummock", "hummock", "stones", "bones", "thornbush"},
                                .depth = {-0.6f, -7},
                                .every = 4,
                                .scale = {0.6f, 1}}});
    // Returning the parameter by name moves the vector out, so the bands are not copied again
    // here.
    return bands;
}

Area Erg() {
    return {
        .name = "erg",
        .ground = Ground::sand,
        .terrain = Sands,
        .rows = {{.prop = "telegraph pole", .depth = 3, .every = 28, .joined = true, .share = 0.5f}},
        .bands = WithSand(
            {{.props = {"dune", "dune", "dune", "mesa"}, .depth = {30, 140}, .every = 26},
             {.props = {"dune", "dune", "hulk"}, .depth = {9, 26}, .every = 30, .turn = 40},
             {.props = {"thornbush", "palm", "bones", "rock"}, .depth = {3, 14}, .every = 16, .scale = {0.6f, 1.1f}}})};
}

Area Ravine() {
    Terrain terrain = Sands;
    // Sands sets neither cut, front nor back. Only the first two are given here, so back keeps the
    // default of Terrain.
    terrain.cut = 4;
    terrain.front = 9;
    terrain.rock = Rgb(0xa46c48);
    // The hills go from 16 to 26, start at 10 instead of 16, and take 40 instead of 80. The three
    // values belong together, so tune them as a set.
    terrain.hills = 26;
    terrain.hillsFrom = 10;
    terrain.hillsOver = 40;
    return {.name = "ravine",
            .ground = Ground::sand,
            .terrain = terrain,
            .bands = WithSand({{.props = {"hoodoo", "hoodoo", "rock"}, .depth = {4, 16}, .every = 14},
                               {.props = {"mesa", "dune"}, .depth = {40, 150}, .every = 40},
                               {.props = {"scree", "rock", "scree"}, .depth = {1, 8}, .every = 9}})};
}

Area Outpost() {
    Terrain terrain = Sands;
    terrain.patches = Rgb(0xc8a070);
    // Flatter than the 0.5 of Sands, but the hill values are still those of Sands.
    terrain.bumps = 0.2f;
    terrain.isBuilt = true;
    terrain.rock = Rgb(0xc09068);
    return {
        .name = "outpost",
        .ground = Ground::sand,
        .terrain = terrain,
        .rows = {{.prop = "wood fence", .depth = 1.6f, .joined = true, .share = 0.4f}},
        .bands = WithSand(
            {{.props = {"adobe hut", "adobe hut", "water tower", "tent"}, .depth = {6, 14}, .every = 16, .turn = 12},
             {.props = {"palm", "palm", "adobe hut"}, .depth = {15, 30}, .every = 12},
             {.props = {"dune", "mesa"}, .depth = {40, 150}, .every = 30},
             {.props = {"barrels", "crates", "hulk", "tyres"}, .depth = {1, 5}, .every = 12}})};
}

}  // namespace

Setting Dunes() {
    // Palette fields left out, here lamp and isLit, keep their defaults. Each call builds the
    // three areas anew, in the order listed.
    return {.palette = {.stone = Rgb(0xb88a60),
                        .foliage = Rgb(0x7c8a48),
                        .wall = Rgb(0xc49066),
                        .concrete = Rgb(0xc8ae8c),
                        .metal = Rgb(0x6c5c50),
                        .accent = Rgb(0x2c7c8c)},
            .climate = Sandstorm,
            .skylines = {{Skyline::Mesas, 8, Rgb(0xd8a880)}, {Skyline::Hills, 5, Rgb(0xdcae7c)}},
            .areas = {Erg(), Ravine(), Outpost()}};
}

}  // namespace content::places
