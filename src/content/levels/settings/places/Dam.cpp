// A gravity dam in a dry gorge, in the spray of its spillway, on a bright afternoon.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// One colour for the water of both Crest() and Riverbed(), so the reservoir and the river below
// stay the same shade. Their levels are set apart, at 6 and 1.6.
constexpr Color River = Rgb(0x2a7c8c);

// Base for Spillway() and Riverbed(), which each edit a copy. Crest() spells out its own land, so
// nothing changed here shows up there. No water is named; an area that wants some has to add it.
constexpr Terrain Gorge{.ground = Rgb(0x9c8a6c),
                        .patches = Rgb(0x7c8a58),
                        .rock = Rgb(0xa8906c),
                        .trail = Rgb(0xb09a74),
                        .cut = 2,
                        .front = 3,
                        .bumps = 0.5f,
                        .hills = 38,
                        .hillsFrom = 12,
                        .hillsOver = 34,
                        .hillSize = 70};

// Works on its own copy of the list and returns it, so callers can wrap a braced list in place.
// Spillway() and Riverbed() each pass four bands and get six. Crest() does without it and has no
// loose stones added.
std::vector<Band> WithScree(std::vector<Band> bands) {
    // The shared bands go behind the caller's, whose order is kept. One covers depths 0.2 to 8 and
    // the other -0.5 to -6, with the second held to a scale of 0.5 to 0.9, so its pieces stay
    // below full size.
    bands.insert(bands.end(),
                 {{.props = {"stones", "rock", "grass", "stones"}, .depth = {0.2f, 8}, .every = 2.5f},
                  {.props = {"stones", "rock", "bush"}, .depth = {-0.5f, -6}, .every = 4, .scale = {0.5f, 0.9f}}});
    return bands;
}

/// Along the top of the dam, with the reservoir on both hands.
Area Crest() {
    // Front and back are both 14, which gives the dam top the same shape on its two sides; change
    // one and the other has to follow. The bands follow suit, with towers and buoys on the water
    // at positive depths and crags on it at negative ones. The pylons start at 70, beyond the 60
    // where the hills begin.
    return {.name = "crest",
            .ground = Ground::concrete,
            .support = Support::Block,
            .terrain = {.ground = Rgb(0x8c8a78),
                        .patches = Rgb(0x7a8460),
                        .rock = Rgb(0xb4b0a4),
                        .cut = 30,
                        .front = 14,
                        .back = 14,
                        .isLevel = true,
                        .isBuilt = true,
                        .bumps = 0,
                        .hills = 40,
                        .hillsFrom = 60,
                        .hillsOver = 40,
                        .water = Water{.below = 6, .color = River}},
            .rows = {{.prop = "railing", .depth = 0, .on = On::Lane, .joined = true},
                     {.prop = "street lamp", .depth = 0.1f, .every = 22, .on = On::Lane}},
            .bands = {{.props = {"sluice tower"}, .depth = {14, 30}, .every = 70, .turn = 10, .on = On::Water},
                      {.props = {"buoy"}, .depth = {5, 14}, .every = 8, .on = On::Water},
                      {.props = {"pylon", "crag"}, .depth = {70, 110}, .every = 45, .turn = 20},
                      {.props = {"crag", "crag", "rock"}, .depth = {-12, -40}, .every = 30, .on = On::Water}}};
}

/// Down the stepped chute, between its walls and gates, in the spray.
Area Spillway() {
    // Reshapes a copy of the gorge into built ground: three colours are replaced, but trail is
    // kept from the base. The cut doubles from 2 to 4 while front stays 3.
    Terrain terrain = Gorge;
    terrain.ground = Rgb(0xa4a294);
    terrain.patches = Rgb(0x8c9470);
    terrain.rock = Rgb(0xb0aca0);
    terrain.isBuilt = true;
    terrain.cut = 4;
    terrain.paved = 1.2f;
    terrain.paving = Rgb(0x9a988c);
    terrain.hillsFrom = 16;
    // The climate is a whole value of its own and takes nothing from Dam(). Its sun names a colour
    // and a strength but no direction, so the direction is the type's default and not the one set
    // in Dam(). The weather is filled by position, so its five values must keep the order of the
    // members. The spray comes from these particles; the terrain here has no water.
    return {
        .name = "spillway",
        .ground = Ground::concrete,
        .terrain = terrain,
        .climate = Climate{.air = {.zenith = Rgb(0x3f86c8),
                                   .horizon = Rgb(0xd4e2e6),
                                   .skyFill = Rgb(0x98b0c0),
                                   .groundBounce = Rgb(0x7c8478),
                                   .fogStart = 12,
                                   .fogEnd = 300,
                                   .clouds = 0.4f},
                           .sun = {.color = Rgb(0xfff0d4), .intensity = 1.05f},
                           .weather = {700, ParticleLook::Spark, {-2, -9, 0.5f}, 0.03f, Rgb(0xe4f2fa, 0.5f)}},
        .rows = {{.prop = "barrier", .depth = 0.3f, .joined = true, .share = 0.7f},
                 {.prop = "spill gate", .depth = 10, .every = 34, .share = 0.5f}},
        .bands = WithScree({{.props = {"dam wall"}, .depth = {34, 40}, .every = 36, .scale = {1.4f, 1.6f}, .turn = 0},
                            {.props = {"pylon"}, .depth = {20, 30}, .every = 70, .turn = 15},
                            {.props = {"pipes", "cable drum", "cones"}, .depth = {1.5f, 4}, .every = 18, .turn = 20},
                            {.props = {"crag", "dead tree"}, .depth = {60, 140}, .every = 30}})};
}

/// The riverbed below the dam, where the wave runs out.
Area Riverbed() {
    // Keeps the gorge's cut of 2 and its hills, and adds water at 1.6, a little less than that
    // cut. Lowering cut below 1.6 would turn that relation round. The rocks and logs placed on the
    // water depend on this area having some, and they take the negative side, from -2 to -14.
    Terrain terrain = Gorge;
    terrain.water = Water{.below = 1.6f, .color = River};
    terrain.front = 4;
    return {
        .name = "riverbed",
        .ground = Ground::soil,
        .terrain = terrain,
        .rows = {{.prop = "telegraph pole", .depth = 3, .every = 26, .joined = true, .share = 0.6f}},
        .bands = WithScree(
            {{.props = {"crag", "crag", "pylon"}, .depth = {14, 50}, .every = 34, .turn = 30},
             {.props = {"dead tree", "bush", "bush", "logs"}, .depth = {1.5f, 12}, .every = 7, .scale = {0.6f, 1.1f}},
             {.props = {"rock", "rock", "logs"}, .depth = {-2, -14}, .every = 9, .on = On::Water},
             {.props = {"dam wall"}, .depth = {90, 120}, .every = 38, .scale = {2, 2.4f}, .turn = 0}})};
}

}  // namespace

// Gathers the palette, the climate, the skylines and the areas into a new value on each call. The
// climate serves the crest and the riverbed, which name none, while Spillway() carries its own. An
// edit to the sky or the light meant for the whole dam therefore has to be made in both places,
// for instance to the fog, which ends at 360 here and at 300 there.
Setting Dam() {
    return {.palette = {.stone = Rgb(0xa08c70),
                        .foliage = Rgb(0x6c8440),
                        .wall = Rgb(0xc8b494),
                        .concrete = Rgb(0xc0bcb0),
                        .metal = Rgb(0x58646c),
                        .accent = Rgb(0x2c6c8c)},
            .climate = {.air = {.zenith = Rgb(0x3a80c8),
                                .horizon = Rgb(0xe0e4dc),
                                .skyFill = Rgb(0x98acc0),
                                .groundBounce = Rgb(0x8c7c64),
                                .fogStart = 25,
                                .fogEnd = 360,
                                .clouds = 0.3f},
                        .sun = {.direction = {0.5f, -0.65f, 0.55f}, .color = Rgb(0xfff0d0), .intensity = 1.1f},
                        .weather = weather::Motes},
            .skylines = {{Skyline::Mesas, 11, Rgb(0xc8b49c)}, {Skyline::Hills, 6, Rgb(0xa89c84)}},
            .areas = {Crest(), Spillway(), Riverbed()}};
}

}  // namespace content::places
