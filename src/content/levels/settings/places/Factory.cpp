// Derelict works in the last hour of the sun.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// Serves twice: Factory() gives it to the whole setting, and Hall() starts its dimmer indoor
// climate from a copy. A change to a field that Hall() does not override, such as the sun's
// direction or the weather, shows in both.
constexpr Climate GoldenHour{.air = {.zenith = Rgb(0x5f8fc0),
                                     .horizon = Rgb(0xf7cf9a),
                                     .skyFill = Rgb(0x9696b4),
                                     .groundBounce = Rgb(0x94745a),
                                     .fogStart = 20,
                                     .fogEnd = 360,
                                     .clouds = 0.42f,
                                     .cloudColor = Rgb(0xffe2c0),
                                     .sunSize = 5,
                                     .sunPlace = {1, 0.2f, 0.55f},
                                     .sunColor = Rgb(0xffeab8)},
                             .sun = {.direction = {0.5f, -0.52f, 0.62f}, .color = Rgb(0xffd9a0), .intensity = 1.2f},
                             .weather = weather::Motes};

// Leaves bumps, hillsOver and hillSize at the defaults of Terrain. Wasteland() takes it unchanged
// and Yard() alters a copy; Hall() does not use it at all and spells out a terrain of its own.
constexpr Terrain Scrub{.ground = Rgb(0x8f9048),
                        .patches = Rgb(0xb8a05c),
                        .rock = Rgb(0x9c7450),
                        .trail = Rgb(0xc49c6a),
                        .hills = 9,
                        .hillsFrom = 50};

Area Wasteland() {
    // The spacing decides how many props a band costs. Over a stretch of 84, the works at 42 have
    // room for two, while the grass at 0.8 has room for 105 and the grass on the negative side at
    // 0.7 for 120, so small changes to the grass weigh the most. The ground kind is not set and
    // stays at the default of Area.
    return {.name = "wasteland",
            .terrain = Scrub,
            .rows = {{.prop = "sheet fence", .depth = 4, .joined = true, .share = 0.35f},
                     {.prop = "telegraph pole", .depth = 2.4f, .every = 24, .joined = true}},
            .bands = {
                {.props = {"works", "mill", "works", "silos", "conveyor"}, .depth = {26, 48}, .every = 42, .turn = 12},
                {.props = {"chimney", "chimney", "cooling tower", "mill", "pylon"},
                 .depth = {60, 150},
                 .every = 42,
                 .turn = 20},
                {.props = {"shed", "broken wall", "broken wall", "water tower", "wagon"},
                 .depth = {7, 20},
                 .every = 24,
                 .turn = 20},
                {.props = {"tree", "poplar", "poplar", "dead tree"}, .depth = {7, 45}, .every = 13},
                {.props = {"barrels", "tyres", "wreck", "pipes", "rubble", "cable drum"}, .depth = {1, 7}, .every = 10},
                {.props = {"bush", "bush", "rock"}, .depth = {2, 22}, .every = 7, .scale = {0.6f, 1.2f}},
                {.props = {"grass", "grass", "grass", "stones"}, .depth = {0.05f, 5}, .every = 0.8f},
                {.props = {"bush", "tyres", "rubble", "rock"}, .depth = {-1, -7}, .every = 6, .scale = {0.6f, 1}},
                {.props = {"grass", "grass", "flowers", "stones"}, .depth = {-0.4f, -5}, .every = 0.7f}}};
}

Area Yard() {
    Terrain terrain = Scrub;
    terrain.ground = Rgb(0x9a8c70);
    terrain.patches = Rgb(0x8c8c54);
    terrain.rock = Rgb(0xa06a4c);
    // The paved strip needs both its width and its own colour, since Scrub gives neither. The
    // hills of Scrub, 9 from a depth of 50, are kept.
    terrain.isBuilt = true;
    terrain.paved = 3;
    terrain.paving = Rgb(0xa89c88);
    terrain.bumps = 0.1f;
    // The pipeline's depth of 5 falls in the gap between the barrels band, which ends at 4, and
    // the wagons band, which starts at 6.5. Widening either band past 5 would put its larger props
    // in the pipe's path. Bands that write a turn of 0 do so explicitly; check the default of Band
    // before dropping it.
    return {.name = "yard",
            .ground = Ground::concrete,
            .terrain = terrain,
            .rows = {{.prop = "pipeline", .depth = 5, .every = 12, .joined = true, .share = 0.6f},
                     {.prop = "street lamp", .depth = 0.8f, .every = 36}},
            .bands = {{.props = {"works", "mill", "works", "warehouse", "tank", "silos"},
                       .depth = {12, 20},
                       .every = 27,
                       .turn = 0},
                      {.props = {"chimney", "chimney", "mill", "cooling tower", "water tower"},
                       .depth = {40, 110},
                       .every = 30,
                       .turn = 10},
                      {.props = {"gantry crane", "wagon", "wagon", "container", "shed"},
                       .depth = {6.5f, 9},
                       .every = 24,
                       .turn = 4},
                      {.props = {"barrels", "crates", "pallets", "skip", "cable drum", "tyres"},
                       .depth = {0.6f, 4},
                       .every = 7,
                       .turn = 30},
                      {.props = {"bush", "poplar", "bush"}, .depth = {6, 14}, .every = 14},
                      {.props = {"grass"}, .depth = {0.05f, 6}, .every = 1.5f},
                      {.props = {"barrels", "pallets", "rubble", "tyres"}, .depth = {-0.6f, -6}, .every = 6},
                      {.props = {"grass"}, .depth = {-0.05f, -5}, .every = 1.3f}}};
}

Area Hall() {
    // Works on a copy, because GoldenHour is constexpr and is also the climate of the setting.
    Climate dusty = GoldenHour;
    dusty.air.horizon = Rgb(0xb08858);
    dusty.air.skyFill = Rgb(0x8c8088);
    // Pulls the far end of the fog in from 360 to 220. The start stays at 20, so the fog thickens
    // over 200 units instead of 340.
    dusty.air.fogEnd = 220;
    // Less than half of the 1.2 outdoors; colour and direction stay the same.
    dusty.sun.intensity = 0.55f;
    // The bays stand every 8, the trusses every 16 and the lamps every 24. Counted from one
    // starting point, each truss meets every second bay, each lamp every third, and all three meet
    // every 48, so change these spacings together. The machines and barrels stay inside the room's
    // depth of 8, while the chimneys and mills start at 34, well beyond it. Hills and bumps are
    // set to 0 to keep the floor flat.
    return {
        .name = "hall",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0x857c70),
                    .patches = Rgb(0x70685e),
                    .rock = Rgb(0x8c6a54),
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0x948a7c),
                    .bumps = 0,
                    .hills = 0},
        .room =
            Room{.depth = 8, .headroom = 10, .wall = Rgb(0xa86448), .dado = Rgb(0x4f7472), .ceiling = Rgb(0x6a5c54)},
        .climate = dusty,
        .rows = {{.prop = "hall bay", .every = 8, .on = On::Wall},
                 {.prop = "roof truss", .depth = 0, .every = 16, .on = On::Ceiling},
                 {.prop = "hanging lamp", .depth = 0.5f, .every = 24, .on = On::Ceiling}},
        .bands = {{.props = {"machine", "machine", "rack"}, .depth = {3.5f, 5}, .every = 10, .turn = 0},
                  {.props = {"barrels", "crates", "pallets", "rubble", "cable drum"},
                   .depth = {0.5f, 3},
                   .every = 7,
                   .turn = 30},
                  {.props = {"barrels", "pallets", "rubble", "tyres"}, .depth = {-0.6f, -7}, .every = 5},
                  {.props = {"chimney", "mill"}, .depth = {34, 70}, .every = 60, .turn = 0}}};
}

}  // namespace

Setting Factory() {
    // The palette leaves out metal as well as the lamp fields, so those keep their defaults.
    // Hall() is the one area here that brings its own climate; the other two leave that field
    // unset.
    return {.palette = {.stone = Rgb(0x9c8c78),
                        .foliage = Rgb(0x7c8c3c),
                        .wall = Rgb(0xb06446),
                        .concrete = Rgb(0xb0a696),
                        .accent = Rgb(0x458a88)},
            .climate = GoldenHour,
            .skylines = {{Skyline::Hills, 7, Rgb(0xd4ac98)}, {Skyline::Works, 7, Rgb(0xb88c80)}},
            .areas = {Wasteland(), Yard(), Hall()}};
}

}  // namespace content::places
