// A desert airfield under a thunderstorm.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// The climate for the road, the apron and the runway, which name none of their own; the hangar
// brings its own. Its fog end of 300 is the deepest here, so Site::Horizon() comes to 270. The sun
// has size 0 in the sky but still lights the ground at intensity 0.5, since the air and the
// sunlight are separate values.
constexpr Climate Storm{.air = {.zenith = Rgb(0x2c3440),
                                .horizon = Rgb(0x687480),
                                .skyFill = Rgb(0x7c8898),
                                .groundBounce = Rgb(0x585854),
                                .fogStart = 15,
                                .fogEnd = 300,
                                .clouds = 0.95f,
                                .cloudColor = Rgb(0x4c5460),
                                .sunSize = 0},
                        .sun = {.direction = {0.4f, -0.7f, 0.55f}, .color = Rgb(0xc8d4e0), .intensity = 0.5f},
                        .weather = weather::Rain};

// The road uses this as it stands, and PavedScrub() starts from a copy for the apron and the
// runway. A change of colour here therefore shows in all three, while the hangar has a terrain of
// its own.
constexpr Terrain Scrub{.ground = Rgb(0x6c6c50),
                        .patches = Rgb(0x7c7458),
                        .rock = Rgb(0x7c6c5c),
                        .trail = Rgb(0x8c7c64),
                        .bumps = 0.3f,
                        .hills = 10,
                        .hillsFrom = 60,
                        .hillsOver = 80};

// A row has one depth and a band has a range of depths. Ranges run outward from the lane, so on
// the negative side the number nearer to zero comes first, as in -0.4 to -6. The bands go from
// large and sparse to small and dense: one every 60 for the hangars, every 1 for the grass.
Area Road() {
    return {
        .name = "road",
        .ground = Ground::asphalt,
        .terrain = Scrub,
        .rows = {{.prop = "telegraph pole", .depth = 2.6f, .every = 26, .joined = true},
                 {.prop = "wire fence", .depth = 6, .joined = true, .share = 0.7f}},
        .bands = {
            {.props = {"hangar", "control tower", "radar", "water tower"}, .depth = {60, 140}, .every = 60, .turn = 10},
            {.props = {"shed", "army truck", "wreck", "fuel bowser"}, .depth = {8, 20}, .every = 30, .turn = 25},
            {.props = {"bush", "bush", "dead tree", "rock"}, .depth = {3, 40}, .every = 6, .scale = {0.6f, 1.2f}},
            {.props = {"grass", "grass", "stones"}, .depth = {0.05f, 4}, .every = 1},
            {.props = {"bush", "rock", "grass", "stones"}, .depth = {-0.4f, -6}, .every = 1.5f}}};
}

/// The scrub, paved for `width` metres from the lane.
Terrain PavedScrub(float width, Color paving, float bumps) {
    // A copy, because Scrub is constant and shared. What is not set below, such as the patches,
    // the rock and the hills, carries over from it, and the callers adjust the hills afterwards.
    Terrain terrain = Scrub;
    terrain.isBuilt = true;
    terrain.paved = width;
    terrain.paving = paving;
    terrain.bumps = bumps;
    return terrain;
}

// The paving is 14 wide and has no bumps, so the vehicles and containers at 6 to 14 and the crates
// at 0.8 to 4 stand on level concrete. The buildings begin at 24, beyond its edge. Narrowing the
// paving means moving those bands as well.
Area Apron() {
    Terrain terrain = PavedScrub(14, Rgb(0x8c8c88), 0);
    // The band of cargo planes ends at 90, so it lies wholly in front of the hills. The 60 from
    // Scrub would fall inside it.
    terrain.hillsFrom = 90;
    return {
        .name = "apron",
        .ground = Ground::concrete,
        .terrain = terrain,
        .rows = {{.prop = "floodlight", .depth = 3, .every = 36}, {.prop = "runway light", .depth = 0.6f, .every = 10}},
        .bands = {
            {.props = {"hangar", "hangar", "control tower", "warehouse"}, .depth = {24, 40}, .every = 36, .turn = 0},
            {.props = {"cargo plane"}, .depth = {55, 90}, .every = 110, .turn = 15},
            {.props = {"fuel bowser", "container", "army truck", "windsock"},
             .depth = {6, 14},
             .every = 18,
             .turn = 20},
            {.props = {"barrels", "crates", "pallets", "cones"}, .depth = {0.8f, 4}, .every = 9, .turn = 30},
            {.props = {"cones", "barrels", "grass"}, .depth = {-0.6f, -6}, .every = 5}}};
}

// The paving ends at 6 and the grass starts at 6.5, so nothing grows on the runway; the two
// numbers have to change together. On the other side the grass starts at -1.2, outside the second
// row of lights at -0.8.
Area Runway() {
    Terrain terrain = PavedScrub(6, Rgb(0x5c5c5c), 0.05f);
    terrain.hills = 6;
    // Past the masts and radars, whose band ends at 80. The hangars at 90 to 160 reach in among
    // the hills.
    terrain.hillsFrom = 100;
    return {.name = "runway",
            .ground = Ground::asphalt,
            .terrain = terrain,
            .rows = {{.prop = "runway light", .depth = 0.4f, .every = 8},
                     {.prop = "runway light", .depth = -0.8f, .every = 8, .scale = 0.9f}},
            .bands = {{.props = {"radar", "mast", "windsock", "pylon"}, .depth = {30, 80}, .every = 40, .turn = 10},
                      {.props = {"hangar", "control tower", "hangar"}, .depth = {90, 160}, .every = 70, .turn = 10},
                      {.props = {"grass", "grass", "stones"}, .depth = {6.5f, 30}, .every = 1.5f},
                      {.props = {"grass", "grass", "bush", "stones", "stones"},
                       .depth = {-1.2f, -6},
                       .every = 0.9f,
                       .scale = {0.5f, 0.9f}}}};
}

// An indoor area, so it has a room and a terrain written out in full instead of one taken from
// Scrub. The deepest band ends at 7, within the room's depth of 10, and a deeper one would have to
// stay below that. Its climate replaces the storm as a whole: the weather is not named, so it
// falls back to the default of its type and the rain is not carried indoors. Halfway through the
// change the fog ends at 245, between 300 and 190.
Area Hangar() {
    return {
        .name = "hangar",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0x6c7074),
                    .patches = Rgb(0x646868),
                    .rock = Rgb(0x70747c),
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0x7c8084),
                    .bumps = 0,
                    .hills = 0},
        .room =
            Room{.depth = 10, .headroom = 11, .wall = Rgb(0x7c8478), .dado = Rgb(0x3c4c5c), .ceiling = Rgb(0x3c4044)},
        .climate = Climate{.air = {.zenith = Rgb(0x8894a4),
                                   .horizon = Rgb(0x343840),
                                   .skyFill = Rgb(0x8c94a0),
                                   .groundBounce = Rgb(0x5c6064),
                                   .fogStart = 12,
                                   .fogEnd = 190},
                           .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xfff0d8), .intensity = 0.45f}},
        .rows = {{.prop = "bunker bay", .every = 8, .on = On::Wall},
                 {.prop = "roof truss", .depth = 0, .every = 10, .on = On::Ceiling},
                 {.prop = "hanging lamp", .depth = 0.5f, .every = 20, .on = On::Ceiling}},
        .bands = {
            {.props = {"fuel bowser", "army truck", "containers", "fuel bowser"},
             .depth = {4, 7},
             .every = 16,
             .scale = {1, 1},
             .turn = 8},
            {.props = {"crates", "barrels", "pallets", "cable drum"}, .depth = {0.6f, 2.5f}, .every = 7, .turn = 25},
            {.props = {"barrels", "pallets", "cones", "tyres"}, .depth = {-0.6f, -7}, .every = 5, .turn = 25}}};
}

}  // namespace

// Built afresh and returned by value on each call. The climate here serves the areas without one,
// and its horizon colour is also what AddSky() hands to the skylines, even if the route starts in
// the hangar. The mesas have the same colour as the clouds of the storm, so a new cloud colour
// calls for a look at them too.
Setting Airfield() {
    return {.palette = {.stone = Rgb(0x787068),
                        .foliage = Rgb(0x5c6c44),
                        .wall = Rgb(0x8c8070),
                        .concrete = Rgb(0xa0a09c),
                        .metal = Rgb(0x4c5660),
                        .accent = Rgb(0x3c6c9c),
                        .lamp = Rgb(0xffe4b0),
                        .isLit = true},
            .climate = Storm,
            .skylines = {{Skyline::Mesas, 6, Rgb(0x4c5460)}, {Skyline::Hills, 3.5f, Rgb(0x3c4048)}},
            .areas = {Road(), Apron(), Runway(), Hangar()}};
}

}  // namespace content::places
