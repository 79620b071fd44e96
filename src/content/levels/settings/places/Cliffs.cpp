// A relay station bolted to a sea cliff, by moonlight.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// Must stand before Cliff, whose constant initializer copies it. The level of 34 is less than
// Cliff's cut of 40, so the two numbers should be changed with an eye on each other.
constexpr Water Sea{.below = 34, .color = Rgb(0x16344c)};

// Ledge() uses this as it stands and Station() edits a copy, so both share the same drop and the
// same sea. Gallery() writes its own land and is not affected. It sets front but not back, which
// keeps the default of Terrain. Designated fields must stay in the order the type declares them,
// or the initializer won't compile.
constexpr Terrain Cliff{.ground = Rgb(0x5c6470),
                        .patches = Rgb(0x4c5c58),
                        .rock = Rgb(0x6c7484),
                        .trail = Rgb(0x847c74),
                        .cut = 40,
                        .front = 36,
                        .isLevel = true,
                        .bumps = 0.4f,
                        .hills = 24,
                        .hillsFrom = 16,
                        .hillsOver = 26,
                        .hillSize = 60,
                        .water = Sea};

/// A path cut into the cliff, with the sea far below.
Area Ledge() {
    // The sign of depth parts the two sides: the crags and lighthouse on the water lie from -30 to
    // -90, while the rock face, trees, huts and litter have positive depths. Ground, support and
    // climate are left at the defaults of Area. In the second band "crag" is named twice among
    // three entries, so it outweighs the lighthouse in the list.
    return {
        .name = "ledge",
        .terrain = Cliff,
        .rows = {{.prop = "wood fence", .depth = 0, .on = On::Lane, .joined = true, .share = 0.5f}},
        .bands = {
            {.props = {"rock face"}, .depth = {4, 12}, .every = 34, .turn = 20},
            {.props = {"crag", "crag", "lighthouse"}, .depth = {-30, -90}, .every = 50, .turn = 30, .on = On::Water},
            {.props = {"pine", "dead tree", "rock", "stones"}, .depth = {0.8f, 4}, .every = 7, .scale = {0.6f, 1}},
            {.props = {"relay dish", "cliff hut"}, .depth = {14, 26}, .every = 80, .turn = 15},
            {.props = {"stones", "grass", "stones"}, .depth = {0.1f, 3}, .every = 2.5f}}};
}

/// The station itself: steel decks on brackets, dishes and masts.
Area Station() {
    // A copy, because Cliff is constant. Just hillsFrom differs, 20 in place of 16; the cut of 40,
    // the front of 36 and the sea carry over, so later changes to Cliff reach the station too.
    Terrain terrain = Cliff;
    terrain.hillsFrom = 20;
    // The railing and the lamps are both placed on the lane, at depths 0 and 0.05, so they go with
    // the deck and not with the land below. The stores keep to depths 0.6 to 3, in front of the
    // masts and dishes that begin at 7, and the rock face starts at 18, behind those.
    return {.name = "station",
            .ground = Ground::metal,
            .support = Support::Deck,
            .terrain = terrain,
            .rows = {{.prop = "railing", .depth = 0, .on = On::Lane, .joined = true},
                     {.prop = "street lamp", .depth = 0.05f, .every = 24, .on = On::Lane}},
            .bands = {
                {.props = {"mast", "relay dish", "relay dish", "cliff hut"}, .depth = {7, 16}, .every = 30, .turn = 20},
                {.props = {"rock face"}, .depth = {18, 30}, .every = 40, .turn = 20},
                {.props = {"crag", "crag"}, .depth = {-30, -90}, .every = 45, .turn = 30, .on = On::Water},
                {.props = {"crates", "cable drum", "barrels"}, .depth = {0.6f, 3}, .every = 14, .turn = 20}}};
}

/// A gallery blasted through a buttress.
Area Gallery() {
    // Starts from a plain Terrain and not from Cliff, so it inherits neither the cut nor the sea,
    // and hills is 0. The climate is likewise a complete value: fields it doesn't name, such as
    // stars or cloudColor, take the defaults of their type and not the figures in Cliffs(). The
    // positive band ends at 2.5, inside the room's depth of 4.5, so a narrower room needs that
    // range checked again.
    return {.name = "gallery",
            .ground = Ground::soil,
            .terrain = {.ground = Rgb(0x4c5058),
                        .patches = Rgb(0x585c64),
                        .rock = Rgb(0x5c6068),
                        .trail = Rgb(0x7c746c),
                        .bumps = 0.2f,
                        .hills = 0},
            .room = Room{.depth = 4.5f,
                         .headroom = 7.5f,
                         .wall = Rgb(0x646c78),
                         .dado = Rgb(0x4c545c),
                         .ceiling = Rgb(0x50565e),
                         .roughness = 0.7f},
            .climate = Climate{.air = {.zenith = Rgb(0x202838),
                                       .horizon = Rgb(0x141a24),
                                       .skyFill = Rgb(0x5c6c88),
                                       .groundBounce = Rgb(0x383c48),
                                       .fogStart = 6,
                                       .fogEnd = 150,
                                       .clouds = 0.8f},
                               .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xa8b8e0), .intensity = 0.25f}},
            .rows = {{.prop = "hanging lamp", .depth = 0.3f, .every = 14, .on = On::Ceiling}},
            .bands = {{.props = {"rock", "stones", "crates", "cable drum"},
                       .depth = {0.8f, 2.5f},
                       .every = 6,
                       .scale = {0.6f, 1}},
                      {.props = {"rock", "stones"}, .depth = {-0.6f, -5}, .every = 6}}};
}

}  // namespace

// Puts the palette, the night climate, two skylines and the three areas into one value. The
// climate is written in place since Gallery() brings its own and shares nothing with it: a change
// to the fog here, 30 to 380, leaves the gallery's 6 to 150 as it is. The lamp colour and isLit
// are set side by side for a place seen at night.
Setting Cliffs() {
    return {.palette = {.stone = Rgb(0x6c7484),
                        .foliage = Rgb(0x2f4c48),
                        .wall = Rgb(0x8c7c6c),
                        .concrete = Rgb(0x8c929c),
                        .metal = Rgb(0x4c5868),
                        .accent = Rgb(0x4c6c9c),
                        .lamp = Rgb(0xffd4a0),
                        .isLit = true},
            .climate = {.air = {.zenith = Rgb(0x060a1c),
                                .horizon = Rgb(0x26385c),
                                .skyFill = Rgb(0x5a6c9c),
                                .groundBounce = Rgb(0x303850),
                                .fogStart = 30,
                                .fogEnd = 380,
                                .clouds = 0.3f,
                                .cloudColor = Rgb(0x56688c),
                                .stars = 1,
                                .sunSize = 6,
                                .sunPlace = {0.7f, 0.3f, 1},
                                .sunColor = Rgb(0xeef2ff)},
                        .sun = {.direction = {0.4f, -0.6f, 0.7f}, .color = Rgb(0xb4c8ff), .intensity = 0.5f}},
            .skylines = {{Skyline::Peaks, 14, Rgb(0x1e2c4c)}, {Skyline::Peaks, 7, Rgb(0x141e38)}},
            .areas = {Ledge(), Station(), Gallery()}};
}

}  // namespace content::places
