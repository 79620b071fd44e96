// An army outpost on the plateau behind the dam, under siege, in the smoke of a late afternoon.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// Plateau uses this as it stands, while Compound changes a copy. An edit here reaches both, except
// for what Compound sets again: isBuilt, bumps, paved, paving and hillsFrom.
constexpr Terrain Scrub{.ground = Rgb(0xb49668),
                        .patches = Rgb(0x8c8850),
                        .rock = Rgb(0xa07854),
                        .trail = Rgb(0xc0a070),
                        .bumps = 0.7f,
                        .hills = 22,
                        .hillsFrom = 22,
                        .hillsOver = 50,
                        .hillSize = 110};

// Appends two bands after the caller's own, which keep their order, so a list of four comes back
// as six. The first covers depths 0.2 to 8. The second lies on the negative side and is written
// from the end nearer zero, {-0.5, -6}, so code reading a depth pair cannot take its first number
// for the smaller.
std::vector<Band> WithDebris(std::vector<Band> bands) {
    bands.insert(
        bands.end(),
        {{.props = {"stones", "grass", "rubble", "stones"}, .depth = {0.2f, 8}, .every = 3},
         {.props = {"stones", "rock", "tyres", "rubble"}, .depth = {-0.5f, -6}, .every = 5, .scale = {0.5f, 0.9f}}});
    // A by-value parameter is moved out on return, so the grown vector is not copied here.
    return bands;
}

/// The open plateau round the outpost, where the dam's cable runs.
Area Plateau() {
    // Names no ground, support, room or climate, so those keep the defaults declared in Area. The
    // fields that are named must follow the order in which the struct declares them, or the build
    // fails.
    return {
        .name = "plateau",
        .terrain = Scrub,
        .rows = {{.prop = "pylon", .depth = 24, .every = 70, .joined = true, .turn = 10}},
        .bands = WithDebris({{.props = {"crag", "crag", "wreck", "radar"}, .depth = {14, 60}, .every = 36, .turn = 30},
                             {.props = {"dead tree", "bush", "bush", "hedgehog", "wreck"},
                              .depth = {1.5f, 12},
                              .every = 8,
                              .scale = {0.7f, 1.1f}},
                             {.props = {"crag"}, .depth = {70, 160}, .every = 40, .scale = {1.4f, 2}},
                             {.props = {"bush", "dead tree", "wreck", "rock", "hedgehog"},
                              .depth = {-1.5f, -9},
                              .every = 6,
                              .scale = {0.6f, 1}}})};
}

/// Inside the wire: blast walls, towers, trucks, and the launchers the attackers took.
Area Compound() {
    // A copy, because Scrub is constexpr and Plateau needs it unchanged. Whatever is not set
    // below, such as hills at 22 and hillSize at 110, still comes from Scrub.
    Terrain terrain = Scrub;
    terrain.isBuilt = true;
    terrain.bumps = 0.15f;
    terrain.paved = 1.5f;
    terrain.paving = Rgb(0x9c9484);
    // Moves the start from 22 to 50, past the band of hangars and barracks at 26 to 40. With 22
    // kept, that whole band would lie beyond the start of the hills; now just the crags and pylons
    // at 60 to 150 do.
    terrain.hillsFrom = 50;
    return {.name = "compound",
            .ground = Ground::concrete,
            .terrain = terrain,
            .rows = {{.prop = "blast wall", .depth = 5, .joined = true, .share = 0.7f},
                     {.prop = "floodlight", .depth = 5.8f, .every = 40},
                     {.prop = "flag", .depth = 1.4f, .every = 60}},
            .bands = WithDebris(
                {{.props = {"hangar", "barracks", "radar", "mast"}, .depth = {26, 40}, .every = 45, .turn = 10},
                 {.props = {"watchtower", "launcher", "army truck", "launcher", "tent", "bunker"},
                  .depth = {8, 18},
                  .every = 14,
                  .scale = {1, 1},
                  .turn = 20},
                 {.props = {"sandbags", "sandbags", "crates", "barrels", "wreck"},
                  .depth = {0.6f, 3.2f},
                  .every = 9,
                  .turn = 20},
                 {.props = {"crag", "pylon"}, .depth = {60, 150}, .every = 40}})};
}

/// The magazine under the outpost.
Area Magazine() {
    // Terrain and climate are built afresh, so a field left out takes its struct default: the
    // Embers weather set in Outpost is not copied in. Writing bumps and hills as 0 makes them zero
    // whatever those defaults are. The positive band ends at 2.5, within the room's depth of 5.5.
    // Lamps at every 16 have twice the spacing of the beams and bays at 8.
    return {.name = "magazine",
            .ground = Ground::concrete,
            .terrain = {.ground = Rgb(0x6c6458),
                        .patches = Rgb(0x7c7264),
                        .rock = Rgb(0x7c7468),
                        .isBuilt = true,
                        .paved = 9,
                        .paving = Rgb(0x7c7468),
                        .bumps = 0,
                        .hills = 0},
            .room = Room{.depth = 5.5f,
                         .headroom = 7.5f,
                         .wall = Rgb(0xa09480),
                         .dado = Rgb(0x5c6444),
                         .ceiling = Rgb(0x6c6458)},
            .climate = Climate{.air = {.zenith = Rgb(0x908070),
                                       .horizon = Rgb(0x3c3228),
                                       .skyFill = Rgb(0x8c8070),
                                       .groundBounce = Rgb(0x5c5248),
                                       .fogStart = 8,
                                       .fogEnd = 160,
                                       .clouds = 0.8f},
                               .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xffd0a0), .intensity = 0.3f}},
            .rows = {{.prop = "bunker bay", .every = 8, .on = On::Wall},
                     {.prop = "roof beam", .depth = 0, .every = 8, .on = On::Ceiling},
                     {.prop = "hanging lamp", .depth = 0.3f, .every = 16, .on = On::Ceiling}},
            .bands = {{.props = {"crates", "barrels", "rack", "launcher"}, .depth = {1, 2.5f}, .every = 8, .turn = 5},
                      {.props = {"crates", "sandbags", "barrels"}, .depth = {-0.6f, -6}, .every = 7, .turn = 20}}};
}

}  // namespace

// Each call builds a new Setting and runs the three area functions in list order; nothing is kept
// between calls.
Setting Outpost() {
    // The sun in the sky and its light have separate numbers: sunPlace has a y of 0.12,
    // sun.direction one of -0.5. Turning one leaves the other where it was. The direction is not
    // of unit length, as 0.55² + 0.5² + 0.6² gives 0.9125.
    return {.palette = {.stone = Rgb(0xa08060),
                        .foliage = Rgb(0x74783c),
                        .wall = Rgb(0xb0a07c),
                        .concrete = Rgb(0xb0a894),
                        .metal = Rgb(0x545c48),
                        .accent = Rgb(0x5c6c44),
                        .lamp = Rgb(0xffc070),
                        .isLit = true},
            .climate = {.air = {.zenith = Rgb(0x50628c),
                                .horizon = Rgb(0xe8b484),
                                .skyFill = Rgb(0x9890a0),
                                .groundBounce = Rgb(0x8c6c50),
                                .fogStart = 20,
                                .fogEnd = 330,
                                .clouds = 0.55f,
                                .cloudColor = Rgb(0x8c7c78),
                                .sunSize = 4,
                                .sunPlace = {0.6f, 0.12f, 1},
                                .sunColor = Rgb(0xffb060)},
                        .sun = {.direction = {0.55f, -0.5f, 0.6f}, .color = Rgb(0xffc890), .intensity = 1},
                        .weather = weather::Embers},
            .skylines = {{Skyline::Mesas, 8, Rgb(0xb08868)}, {Skyline::Hills, 4, Rgb(0x9c7c60)}},
            .areas = {Plateau(), Compound(), Magazine()}};
}

}  // namespace content::places
