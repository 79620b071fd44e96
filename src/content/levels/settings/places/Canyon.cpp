// A road down a red canyon in the afternoon sun.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

constexpr Climate Afternoon{.air = {.zenith = Rgb(0x3c7cc8),
                                    .horizon = Rgb(0xf0c8a0),
                                    .skyFill = Rgb(0x98a8c8),
                                    .groundBounce = Rgb(0xa8643c),
                                    .fogStart = 20,
                                    .fogEnd = 340,
                                    .clouds = 0.3f,
                                    .cloudColor = Rgb(0xfff0dc),
                                    .sunSize = 5,
                                    .sunPlace = {0.8f, 0.4f, 0.45f},
                                    .sunColor = Rgb(0xfff0c0)},
                            .sun = {.direction = {0.55f, -0.55f, 0.6f}, .color = Rgb(0xffe0b0), .intensity = 1.2f},
                            .weather = weather::Motes};

// Base land for the three areas. Being constexpr it can't be edited in place, so an area copies it
// and changes the copy, and the fields it leaves alone keep following the values here.
constexpr Terrain Redrock{.ground = Rgb(0xc0704a),
                          .patches = Rgb(0xa88858),
                          .rock = Rgb(0xa8583c),
                          .trail = Rgb(0xc48a5c),
                          .bumps = 0.45f,
                          .hills = 38,
                          .hillsFrom = 12,
                          .hillsOver = 45,
                          .hillSize = 70};

// Takes the list by value, so a caller can pass a braced list straight in and the result is moved
// out again on return. Road() and Gorge() each pass three bands and get back five. River() lists
// its bands directly, so changes here don't touch it.
std::vector<Band> WithDesert(std::vector<Band> bands) {
    // Inserting at end() leaves the caller's bands first and in their own order. The two added
    // ones take opposite signs of depth, 0.3 to 8 and -0.6 to -7, so both sides get litter.
    // Repeating a name gives it more of the list: "stones" fills two of the four places in the
    // first.
    bands.insert(
        bands.end(),
        {{.props = {"thornbush", "stones", "stones", "cactus"}, .depth = {0.3f, 8}, .every = 3, .scale = {0.6f, 1.1f}},
         {.props = {"stones", "scree", "thornbush", "rock"}, .depth = {-0.6f, -7}, .every = 4, .scale = {0.6f, 1}}});
    return bands;
}

Area Road() {
    Terrain terrain = Redrock;
    // The width and the colour of the paving are set as a pair, since Redrock names neither.
    terrain.paved = 0.6f;
    terrain.paving = Rgb(0xb89878);
    return {
        .name = "road",
        .ground = Ground::asphalt,
        .terrain = terrain,
        .rows = {{.prop = "barrier", .depth = -0.6f, .every = 4, .joined = true, .share = 0.45f},
                 {.prop = "telegraph pole", .depth = 2.5f, .every = 30, .joined = true}},
        .bands = WithDesert(
            {{.props = {"mesa", "mesa", "hoodoo"}, .depth = {40, 160}, .every = 45},
             {.props = {"hoodoo", "cactus", "rock", "road sign", "wreck"}, .depth = {3, 18}, .every = 11, .turn = 30},
             {.props = {"crag"}, .depth = {20, 40}, .every = 50}})};
}

Area Gorge() {
    Terrain terrain = Redrock;
    // The rise is higher, nearer and shorter than the base: hills goes from 38 to 55, hillsFrom
    // from 12 to 6 and hillsOver from 45 to 22. Change them together to keep the walls close.
    terrain.hills = 55;
    terrain.hillsFrom = 6;
    terrain.hillsOver = 22;
    terrain.cut = 2.5f;
    terrain.front = 4;
    return {.name = "gorge",
            .ground = Ground::soil,
            .terrain = terrain,
            .bands = WithDesert({{.props = {"scree", "scree", "rock"}, .depth = {1, 6}, .every = 7},
                                 {.props = {"hoodoo"}, .depth = {8, 20}, .every = 16},
                                 {.props = {"crag", "mesa"}, .depth = {30, 120}, .every = 40}})};
}

Area River() {
    Terrain terrain = Redrock;
    terrain.cut = 3;
    // One chained assignment keeps both sides equal at 10; splitting it lets them drift apart.
    terrain.front = terrain.back = 10;
    terrain.hills = 46;
    // The hills move out from 12 to 40, well past the 10 given to front and back, while hillsOver
    // stays at Redrock's 45.
    terrain.hillsFrom = 40;
    terrain.water = Water{.below = 8, .color = Rgb(0x4c8c78)};
    return {.name = "river",
            .ground = Ground::asphalt,
            .support = Support::Deck,
            .terrain = terrain,
            .rows = {{.prop = "railing", .depth = 0, .on = On::Lane, .joined = true}},
            .bands = {{.props = {"hoodoo", "rock", "crag"}, .depth = {10, 60}, .every = 30, .on = On::Water},
                      {.props = {"mesa"}, .depth = {70, 170}, .every = 50}}};
}

}  // namespace

// Builds a fresh Setting on each call from constants and the three area functions, with no state
// kept between calls. The palette leaves out lamp and isLit, which therefore take their defaults.
// The areas stand in the list in the order written.
Setting Canyon() {
    return {.palette = {.stone = Rgb(0xb4603c),
                        .foliage = Rgb(0x6c8a4c),
                        .wall = Rgb(0xc07c54),
                        .concrete = Rgb(0xb8a490),
                        .metal = Rgb(0x5c5048),
                        .accent = Rgb(0x3c6c9c)},
            .climate = Afternoon,
            .skylines = {{Skyline::Mesas, 11, Rgb(0xd09070)}, {Skyline::Mesas, 6, Rgb(0xb06848)}},
            .areas = {Road(), Gorge(), River()}};
}

}  // namespace content::places
