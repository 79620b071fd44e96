// A guarded supply depot, as the lamps come on.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// Used whole by Depot() and in part by Store(), which borrows the zenith colour alone. Changing
// that one colour therefore alters the hall as well as the open areas, while the other values stay
// outdoors.
constexpr Climate Dusk{.air = {.zenith = Rgb(0x282868),
                               .horizon = Rgb(0xe08878),
                               .skyFill = Rgb(0x7870a8),
                               .groundBounce = Rgb(0x645060),
                               .fogStart = 25,
                               .fogEnd = 380,
                               .clouds = 0.35f,
                               .cloudColor = Rgb(0xf09890),
                               .stars = 0.35f,
                               .sunSize = 6,
                               .sunPlace = {1, 0.13f, 0.42f},
                               .sunColor = Rgb(0xffc890)},
                       .sun = {.direction = {0.3f, -0.5f, 0.7f}, .color = Rgb(0xffb090), .intensity = 0.55f}};

// The land of Perimeter(), used unedited. Compound() and Store() write out built ground instead,
// so this can be tuned without touching them. Fields not named, cut and water among them, keep the
// defaults of Terrain.
constexpr Terrain Heath{.ground = Rgb(0x6c7450),
                        .patches = Rgb(0x8c7868),
                        .rock = Rgb(0x84706a),
                        .trail = Rgb(0xa89078),
                        .hills = 12,
                        .hillsFrom = 55};

Area Perimeter() {
    // The rows and bands are layered by depth. Grass and stones lie between 0.05 and 3,
    // floodlights stand at 2.6, the fence runs at 3.5, and the trucks and tents begin at 6, so the
    // camp is behind the wire. Moving the fence means checking the ranges on both sides of it. The
    // trucks have a scale of 1 to 1, which leaves no spread in size, unlike the bushes at 0.6 to
    // 0.9.
    return {
        .name = "perimeter",
        .terrain = Heath,
        .rows = {{.prop = "wire fence", .depth = 3.5f, .joined = true},
                 {.prop = "floodlight", .depth = 2.6f, .every = 34},
                 {.prop = "watchtower", .depth = 7.5f, .every = 75}},
        .bands = {
            {.props = {"hangar", "tank", "tank", "barracks", "radar"}, .depth = {16, 40}, .every = 28, .turn = 15},
            {.props = {"mast", "pylon", "hangar", "water tower"}, .depth = {50, 120}, .every = 55, .turn = 15},
            {.props = {"army truck", "tent", "container"}, .depth = {6, 13}, .every = 22, .scale = {1, 1}, .turn = 25},
            {.props = {"poplar", "bush", "bush"}, .depth = {5, 50}, .every = 9},
            {.props = {"grass", "grass", "stones"}, .depth = {0.05f, 3}, .every = 1},
            {.props = {"bush", "hedgehog", "rock"}, .depth = {-1, -7}, .every = 6, .scale = {0.6f, 0.9f}},
            {.props = {"grass", "grass", "flowers", "stones"}, .depth = {-0.4f, -5}, .every = 0.8f}}};
}

Area Compound() {
    // The depths leave lanes between the layers: loose stores end at 4, vehicles take 4.5 to 7,
    // and the large buildings start at 11, past the paving's 9. The turn narrows with size, from
    // 20 for crates to 6 for trucks and 0 for the buildings, which thus stay square to the lane.
    // Widening one range can close the gap to the next.
    return {
        .name = "compound",
        .ground = Ground::asphalt,
        .terrain = {.ground = Rgb(0x787478),
                    .patches = Rgb(0x6c7060),
                    .rock = Rgb(0x8c888c),
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0x98949a),
                    .bumps = 0,
                    .hills = 10,
                    .hillsFrom = 70},
        .blocks = {Blocks::Containers},
        .rows = {{.prop = "barrier", .depth = 0.6f, .joined = true, .share = 0.45f},
                 {.prop = "floodlight", .depth = 1.6f, .every = 30}},
        .bands = {
            {.props = {"warehouse", "hangar", "warehouse", "blockhouse", "tank"},
             .depth = {11, 17},
             .every = 28,
             .turn = 0},
            {.props = {"radar", "mast", "silos", "water tower", "tank"}, .depth = {42, 100}, .every = 36, .turn = 15},
            {.props = {"army truck", "container", "containers", "watchtower"},
             .depth = {4.5f, 7},
             .every = 19,
             .scale = {1, 1},
             .turn = 6},
            {.props = {"crates", "crates", "barrels", "sandbags", "pallets"},
             .depth = {1.2f, 4},
             .every = 7,
             .turn = 20},
            {.props = {"barrels", "pallets", "sandbags", "cones"}, .depth = {-0.6f, -6}, .every = 6, .turn = 20}}};
}

Area Store() {
    // An indoor area: it has a room, and hills is 0. Things on the positive side stay within the
    // room's depth of 7, with crates up to 2.5, trucks from 2.5 to 3.5 and racks at 4.8, so a
    // smaller room needs these numbers lowered too. Ground and patches share one colour, which
    // keeps the floor even. The climate takes the zenith from Dusk by name, but its unnamed
    // fields, such as the sun's colour, get their defaults and not Dusk's values.
    return {
        .name = "store",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0x6c7478),
                    .patches = Rgb(0x6c7478),
                    .rock = Rgb(0x687078),
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0x78848c),
                    .bumps = 0,
                    .hills = 0},
        .blocks = {Blocks::Containers},
        .room = Room{.depth = 7, .headroom = 9, .wall = Rgb(0x7c8898), .dado = Rgb(0x4c5c48), .ceiling = Rgb(0x505868)},
        .climate = Climate{.air = {.zenith = Dusk.air.zenith,
                                   .horizon = Rgb(0x383450),
                                   .skyFill = Rgb(0x8488a4),
                                   .groundBounce = Rgb(0x5c5c6c),
                                   .fogStart = 10,
                                   .fogEnd = 200},
                           .sun = {.direction = {0.2f, -0.9f, 0.35f}, .intensity = 0.3f}},
        .rows = {{.prop = "bunker bay", .every = 8, .on = On::Wall},
                 {.prop = "roof truss", .depth = 0, .every = 16, .on = On::Ceiling},
                 {.prop = "hanging lamp", .depth = 0.5f, .every = 20, .on = On::Ceiling},
                 {.prop = "rack", .depth = 4.8f, .every = 5.6f, .share = 0.7f}},
        .bands = {
            {.props = {"army truck", "container"}, .depth = {2.5f, 3.5f}, .every = 22, .scale = {1, 1}, .turn = 3},
            {.props = {"crates", "barrels", "pallets"}, .depth = {0.6f, 2.5f}, .every = 8, .turn = 15},
            {.props = {"barrels", "pallets", "crates"}, .depth = {-0.6f, -6}, .every = 5, .turn = 15}}};
}

}  // namespace

// Joins Dusk to the palette, two skylines and the areas in the order perimeter, compound, store.
// Dusk serves the first two, which set no climate; Store() brings one of its own. No wall colour
// is given in the palette, so that one is the default, while the store's walls get theirs from its
// Room.
Setting Depot() {
    return {.palette = {.stone = Rgb(0x887c80),
                        .foliage = Rgb(0x54704c),
                        .concrete = Rgb(0xa4a0a4),
                        .metal = Rgb(0x606878),
                        .accent = Rgb(0x688058),
                        .lamp = Rgb(0xfff0c8),
                        .isLit = true},
            .climate = Dusk,
            .skylines = {{Skyline::Mesas, 7, Rgb(0xa86480)}, {Skyline::Hills, 4.5f, Rgb(0x7c5078)}},
            .areas = {Perimeter(), Compound(), Store()}};
}

}  // namespace content::places
