// Turquoise shallows between islands, for a lane of water.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// The water lies just 0.06 below, and its glow is left at the default. The hills start only at 70,
// beyond the deepest water band of Reef(), which ends at 55. Beach() moves them much closer in its
// copy.
constexpr Terrain Shallows{.ground = Rgb(0xf0dca8),
                           .patches = Rgb(0x88b858),
                           .rock = Rgb(0xa09480),
                           .trail = Rgb(0xe8d09c),
                           .cut = 0,
                           .front = 2.5f,
                           .back = 2.5f,
                           .bumps = 0,
                           .hills = 26,
                           .hillsFrom = 70,
                           .hillsOver = 90,
                           .water = Water{.below = 0.06f, .color = Rgb(0x1cb0c0)}};

// Shared by both areas, so a change to the buoys shows in each. The row on the negative side is
// scaled to 0.55 and spaced wider, 14 against 9.
std::vector<Row> Buoys() {
    return {{.prop = "buoy", .depth = 3.4f, .every = 9, .on = On::Water},
            {.prop = "buoy", .depth = -2, .every = 14, .on = On::Water, .scale = 0.55f}};
}

Area Reef() {
    // The palms and trees name no surface and keep the default of Band, unlike the two bands on
    // the water. They start at 95, which is 25 past the start of the hills at 70, so lowering
    // hillsFrom is harmless to them but raising it past 95 is not.
    return {.name = "reef",
            .ground = Ground::water,
            .terrain = Shallows,
            .rows = Buoys(),
            .bands = {{.props = {"islet", "islet", "islet", "crag", "lighthouse"},
                       .depth = {10, 55},
                       .every = 34,
                       .on = On::Water},
                      {.props = {"sailboat", "rock", "rock"}, .depth = {6, 40}, .every = 22, .on = On::Water},
                      {.props = {"palm", "tree"}, .depth = {95, 150}, .every = 7, .scale = {1.2f, 1.8f}}}};
}

Area Beach() {
    Terrain terrain = Shallows;
    // These three bring the land close: lower hills, 9 instead of 26, that start at 3 instead of
    // 70. The houses from 26 and the palms from 12 depend on this, as they are not placed on the
    // water.
    terrain.hills = 9;
    terrain.hillsFrom = 3;
    terrain.hillsOver = 30;
    return {.name = "beach",
            .ground = Ground::water,
            .terrain = terrain,
            .rows = Buoys(),
            .bands = {{.props = {"stilt hut", "stilt hut", "sailboat", "piles"},
                       .depth = {4.5f, 8},
                       .every = 20,
                       .turn = 20,
                       .on = On::Water},
                      {.props = {"house", "crag"}, .depth = {26, 70}, .every = 45, .turn = 25},
                      {.props = {"palm", "palm", "bush", "rock"}, .depth = {12, 45}, .every = 3.5f}}};
}

}  // namespace

Setting Lagoon() {
    // Neither area sets a climate, so this is the only one written for the lagoon.
    return {
        .palette = {.stone = Rgb(0x9c948c), .foliage = Rgb(0x48a848), .wall = Rgb(0xf0e0c0), .accent = Rgb(0xe85898)},
        .climate = {.air = {.zenith = Rgb(0x1888e0),
                            .horizon = Rgb(0xc8f0f4),
                            .skyFill = Rgb(0x98b8d0),
                            .groundBounce = Rgb(0x80a8a8),
                            .fogStart = 40,
                            .fogEnd = 390,
                            .clouds = 0.36f},
                    .sun = {.direction = {0.35f, -0.8f, 0.5f}, .color = Rgb(0xfff4d8)}},
        .skylines = {{Skyline::Peaks, 8, Rgb(0x90c8d8)}, {Skyline::Hills, 3.5f, Rgb(0x74bcb4)}},
        .areas = {Reef(), Beach()}};
}

}  // namespace content::places
