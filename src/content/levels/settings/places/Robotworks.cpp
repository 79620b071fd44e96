// A robot factory under the plateau: the assembly halls, the foundry, and the night outside.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// Given to the setting as a whole; Plateau is the one area that names no climate of its own. The
// sunSize of 0 applies to the sky alone: the sun entry below still carries light at an intensity
// of 0.5, so the night is not without a directed light.
constexpr Climate Night{.air = {.zenith = Rgb(0x1c1834),
                                .horizon = Rgb(0x6c4850),
                                .skyFill = Rgb(0x685c7c),
                                .groundBounce = Rgb(0x5c4440),
                                .fogStart = 20,
                                .fogEnd = 340,
                                .clouds = 0.5f,
                                .cloudColor = Rgb(0x7c5060),
                                .stars = 0.5f,
                                .sunSize = 0,
                                .sunColor = Rgb(0xffd8b0)},
                        .sun = {.direction = {0.35f, -0.6f, 0.65f}, .color = Rgb(0xffc8a0), .intensity = 0.5f},
                        .weather = weather::Embers};

Area Assembly() {
    // Depths are laid out around the assembly line at 3.2: loose goods end at 2 in front of it and
    // the robot arms start at 4.6 behind it, all within the room's depth of 9. Widening either
    // band brings its props closer to the line. Trusses and lamps share a spacing of 16, twice the
    // 8 of the wall bays and the line, so a change to one spacing breaks that match. The climate
    // is a fresh one and takes nothing from Night, neither its clouds nor its Embers.
    return {
        .name = "assembly",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0x68686c),
                    .patches = Rgb(0x5c5c60),
                    .rock = Rgb(0x6c6460),
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0x7c7a78),
                    .bumps = 0,
                    .hills = 0},
        .room =
            Room{.depth = 9, .headroom = 10, .wall = Rgb(0x7c8088), .dado = Rgb(0x3c4048), .ceiling = Rgb(0x404450)},
        .climate = Climate{.air = {.zenith = Rgb(0x8c8ca0),
                                   .horizon = Rgb(0x3c3840),
                                   .skyFill = Rgb(0x9c98a8),
                                   .groundBounce = Rgb(0x706458),
                                   .fogStart = 12,
                                   .fogEnd = 200},
                           .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xfff0d8), .intensity = 0.5f}},
        .rows = {{.prop = "works bay", .every = 8, .on = On::Wall},
                 {.prop = "roof truss", .depth = 0, .every = 16, .on = On::Ceiling},
                 {.prop = "hanging lamp", .depth = 0.5f, .every = 16, .on = On::Ceiling},
                 {.prop = "assembly line", .depth = 3.2f, .every = 8, .share = 0.8f}},
        .bands = {
            {.props = {"robot arm", "robot arm", "robot frame"}, .depth = {4.6f, 6}, .every = 6, .turn = 0},
            {.props = {"robot frame", "crates", "pallets", "barrels"}, .depth = {0.5f, 2}, .every = 7, .turn = 20},
            {.props = {"robot frame", "crates", "pallets", "cable drum"},
             .depth = {-0.7f, -6},
             .every = 5,
             .turn = 25}}};
}

Area Foundry() {
    // A deck that reaches 3 to the front and 3 to the back, over glowing water 1.6 below. The only
    // band is placed on the water at 6 to 9, past the deck's 3 and short of the room's 10, so
    // these three numbers have to move together. No band puts loose props on the deck itself.
    // Weather is named here because a fresh Climate does not inherit the Embers in Night. Bays at
    // every 8 and trusses at every 12 share a common step of 24.
    return {
        .name = "foundry",
        .ground = Ground::metal,
        .support = Support::Deck,
        .terrain = {.ground = Rgb(0x3c3430),
                    .patches = Rgb(0x4c3c34),
                    .rock = Rgb(0x5c4c44),
                    .cut = 0,
                    .front = 3,
                    .back = 3,
                    .isBuilt = true,
                    .bumps = 0,
                    .hills = 0,
                    .water = Water{.below = 1.6f, .color = Rgb(0xff7820), .glow = Rgb(0xd84810)}},
        .room =
            Room{.depth = 10, .headroom = 10, .wall = Rgb(0x6c5448), .dado = Rgb(0x2c2828), .ceiling = Rgb(0x302828)},
        .climate = Climate{.air = {.zenith = Rgb(0xa06040),
                                   .horizon = Rgb(0x4c2418),
                                   .skyFill = Rgb(0x9c7468),
                                   .groundBounce = Rgb(0xd06830),
                                   .fogStart = 10,
                                   .fogEnd = 170},
                           .sun = {.direction = {0.25f, -0.85f, 0.4f}, .color = Rgb(0xffb080), .intensity = 0.45f},
                           .weather = weather::Embers},
        .rows = {{.prop = "works bay", .every = 8, .on = On::Wall},
                 {.prop = "roof truss", .depth = 0, .every = 12, .on = On::Ceiling},
                 {.prop = "duct", .depth = 5, .every = 8, .on = On::Ceiling, .share = 0.6f}},
        .bands = {{.props = {"tank", "silos"}, .depth = {6, 9}, .every = 22, .on = On::Water}}};
}

/// Where the finished robots wait in ranks for their orders.
Area Store() {
    // The ranks are two rows of the same prop at depths 3.8 and 5.6, thus 1.8 apart, with a robot
    // at every 1.6 along each. They are rows and not bands, so each rank keeps a single depth. The
    // racks and crates end at 2, which leaves the ranks clear, and the rear rank is still within
    // the room's depth of 8. The differing shares, 0.85 and 0.6, belong to the rear and front rank
    // in that order.
    return {
        .name = "store",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0x5c6068),
                    .patches = Rgb(0x545860),
                    .rock = Rgb(0x60646c),
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0x6c7078),
                    .bumps = 0,
                    .hills = 0},
        .room = Room{.depth = 8, .headroom = 9, .wall = Rgb(0x5c6c7c), .dado = Rgb(0x2c3440), .ceiling = Rgb(0x30343c)},
        .climate = Climate{.air = {.zenith = Rgb(0x7c8ca8),
                                   .horizon = Rgb(0x28303c),
                                   .skyFill = Rgb(0x8490a8),
                                   .groundBounce = Rgb(0x505868),
                                   .fogStart = 10,
                                   .fogEnd = 180},
                           .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xd8e8ff), .intensity = 0.4f}},
        .rows = {{.prop = "works bay", .every = 8, .on = On::Wall},
                 {.prop = "strip light", .depth = 0.3f, .every = 12, .on = On::Ceiling},
                 {.prop = "robot frame", .depth = 5.6f, .every = 1.6f, .share = 0.85f},
                 {.prop = "robot frame", .depth = 3.8f, .every = 1.6f, .share = 0.6f}},
        .bands = {{.props = {"rack", "server rack", "crates"}, .depth = {0.6f, 2}, .every = 9, .turn = 5},
                  {.props = {"robot frame", "crates", "pallets"}, .depth = {-0.7f, -6}, .every = 4, .turn = 30}}};
}

// Outpost.cpp has a function of the same name and signature in the same outer namespace. The
// anonymous namespace round each gives them internal linkage; taken out of it, both would define
// content::places::Plateau and clash.
Area Plateau() {
    // Spells out its terrain in full, with nothing taken from the area of the same name in
    // Outpost.cpp. The barrels and crates end at depth 4, where the wire fence stands, and the
    // containers and wagons begin at 6 behind it. The works at 14 to 24 stay short of hillsFrom at
    // 45, but the chimneys at 40 to 120 lie on both sides of it.
    return {
        .name = "plateau",
        .ground = Ground::asphalt,
        .terrain = {.ground = Rgb(0x6c5c50),
                    .patches = Rgb(0x7c6450),
                    .rock = Rgb(0x845c48),
                    .trail = Rgb(0x9c7c64),
                    .isBuilt = true,
                    .paved = 2.5f,
                    .paving = Rgb(0x787070),
                    .bumps = 0.25f,
                    .hills = 14,
                    .hillsFrom = 45},
        .rows = {{.prop = "wire fence", .depth = 4, .joined = true, .share = 0.6f},
                 {.prop = "floodlight", .depth = 2.4f, .every = 40},
                 {.prop = "pipeline", .depth = 6.5f, .every = 12, .joined = true, .share = 0.5f}},
        .bands = {
            {.props = {"works", "warehouse", "works", "silos", "tank"}, .depth = {14, 24}, .every = 28, .turn = 0},
            {.props = {"chimney", "chimney", "cooling tower", "pylon"}, .depth = {40, 120}, .every = 32, .turn = 10},
            {.props = {"container", "robot frame", "gantry crane", "wagon"}, .depth = {6, 10}, .every = 20, .turn = 6},
            {.props = {"barrels", "crates", "pallets", "rubble", "tyres"}, .depth = {0.6f, 4}, .every = 7, .turn = 30},
            {.props = {"rock", "rubble", "barrels", "crates"}, .depth = {-0.6f, -6}, .every = 6}}};
}

}  // namespace

// Copies Night into a new Setting on each call, so a caller that alters the result does not touch
// the constant.
Setting Robotworks() {
    // The areas are listed with Plateau before Store, which is not the order in which their
    // functions stand above. Whoever picks an area by its place in the list has to count here:
    // Plateau is third and Store fourth.
    return {.palette = {.stone = Rgb(0x6c6460),
                        .foliage = Rgb(0x5c6c3c),
                        .wall = Rgb(0x8c5a40),
                        .concrete = Rgb(0x94908c),
                        .metal = Rgb(0x3c424c),
                        .accent = Rgb(0x5c8c9c),
                        .lamp = Rgb(0xffc878),
                        .isLit = true},
            .climate = Night,
            .skylines = {{Skyline::Mesas, 9, Rgb(0x5c3c4c)}, {Skyline::Works, 6, Rgb(0x3c2c38)}},
            .areas = {Assembly(), Foundry(), Plateau(), Store()}};
}

}  // namespace content::places
