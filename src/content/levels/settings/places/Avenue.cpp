// A pastel town on a fresh morning: its main street, its skate park and its metro.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// The street and the skate park take this climate, as they name none. Fields left out, such as the
// start of the fog and the strength of the sun, have the defaults of their types. The place of the
// sun in the sky and the direction of its light are separate values: the first goes into the
// atmosphere and the second turns the light, so changing one does not move the other. The fog end
// of 340 is the deepest here and puts the horizon at 306.
constexpr Climate Morning{.air = {.zenith = Rgb(0x4f9ae0),
                                  .horizon = Rgb(0xf4e0dc),
                                  .skyFill = Rgb(0xa0a8cc),
                                  .groundBounce = Rgb(0x988478),
                                  .fogEnd = 340,
                                  .clouds = 0.35f,
                                  .cloudColor = Rgb(0xfff2ee),
                                  .sunPlace = {1, 0.35f, 0.2f}},
                          .sun = {.direction = {0.35f, -0.68f, 0.62f}, .color = Rgb(0xffecd4)}};

// The depths build a street in strips. The paving is 3 wide and carries the lamps at 0.5 and the
// benches and stops at 0.9 to 1.4; the palms at 3.8 stand just past it, then come the cars at
// about 6 and the townhouses from 9.2. Cars keep to a range of 0.4 metres and a turn of 2, so that
// they look parked in line. A scale of 1 to 1 is a range without width, which keeps the size
// fixed. The band on the roofs has its own surface, so its depths of 1 to 5 do not clash with the
// strips below.
Area Street() {
    return {
        .name = "avenue",
        .ground = Ground::asphalt,
        .terrain = {.ground = Rgb(0x74a050),
                    .patches = Rgb(0x88b058),
                    .rock = Rgb(0xa89888),
                    .cut = 0.45f,
                    .front = 0.6f,
                    .isBuilt = true,
                    .paved = 3,
                    .paving = Rgb(0xc8b8a8),
                    .bumps = 0,
                    .hills = 0},
        .blocks = {Blocks::Building, Rgb(0xd9a888)},
        .rows = {{.prop = "street lamp", .depth = 0.5f, .every = 26},
                 {.prop = "palm", .depth = 3.8f, .every = 13},
                 {.prop = "planter", .depth = -2.3f, .every = 9}},
        .bands = {
            {.props = {"townhouse"}, .depth = {9.2f, 10.2f}, .every = 0, .scale = {1, 1}, .turn = 0},
            {.props = {"apartments", "apartments", "tower"}, .depth = {32, 70}, .every = 42, .turn = 0},
            {.props = {"car", "car", "car", "lorry"}, .depth = {5.8f, 6.2f}, .every = 15, .scale = {1, 1}, .turn = 2},
            {.props = {"bench", "bench", "bus stop", "traffic light", "planter"},
             .depth = {0.9f, 1.4f},
             .every = 11,
             .scale = {1, 1},
             .turn = 0},
            {.props = {"air unit", "roof tank", "stair head"}, .depth = {1, 5}, .every = 9, .turn = 0, .on = On::Roof},
            {.props = {"bush"}, .depth = {-4, -9}, .every = 5, .scale = {0.6f, 0.9f}},
            {.props = {"flowers", "grass"}, .depth = {-1.8f, -6}, .every = 0.9f}}};
}

// The fence at 13 divides the park from the town. The ramps at 4.5 to 7 stand on the paving, which
// is 9 wide, and the floodlights at 12 are still inside the fence. Billboards and trees start at
// 14, just behind it, and the apartments at 45. Moving the fence by more than a metre outward
// would put it among the trees.
Area SkatePark() {
    return {
        .name = "skate park",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0x70a04c),
                    .patches = Rgb(0x90b458),
                    .rock = Rgb(0x8f7cb8),
                    .cut = 0.8f,
                    .front = 0.9f,
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0xb4b8c4),
                    .bumps = 0.2f,
                    .hills = 4},
        .rows = {{.prop = "wire fence", .depth = 13, .joined = true}, {.prop = "floodlight", .depth = 12, .every = 32}},
        .bands = {
            {.props = {"half pipe", "graffiti wall", "graffiti wall"},
             .depth = {4.5f, 7},
             .every = 12,
             .scale = {1, 1},
             .turn = 6},
            {.props = {"fun box", "bench", "cones"}, .depth = {0.7f, 1.8f}, .every = 13, .scale = {1, 1}, .turn = 5},
            {.props = {"billboard"}, .depth = {14, 18}, .every = 70, .turn = 10},
            {.props = {"tree", "tree", "palm"}, .depth = {14, 34}, .every = 7},
            {.props = {"apartments", "apartments", "tower"}, .depth = {45, 110}, .every = 28, .turn = 0},
            {.props = {"fun box", "planter", "cones", "bench"},
             .depth = {-1, -5},
             .every = 8,
             .scale = {0.8f, 0.9f},
             .turn = 8}}};
}

// The cars and the first rails share the depth of 4, so that the train stands on its track; move
// them together, and keep them within the room's depth of 6.5. The benches at 0.3 to 0.5 fit on
// the platform, which is paved for 1.2. The zenith and the cloud cover repeat those of the
// morning, so they hold still while the rest of the air blends; the fog end passes through 255 on
// its way from 340 to 170.
Area Metro() {
    return {.name = "metro",
            .ground = Ground::concrete,
            .terrain = {.ground = Rgb(0x4c4a50),
                        .patches = Rgb(0x5a5654),
                        .rock = Rgb(0x6a7480),
                        .isBuilt = true,
                        .paved = 1.2f,
                        .paving = Rgb(0xa8acb0),
                        .bumps = 0,
                        .hills = 0},
            .room = Room{.depth = 6.5f,
                         .headroom = 7.5f,
                         .wall = Rgb(0xd0dcd4),
                         .dado = Rgb(0x2f6a68),
                         .ceiling = Rgb(0x687078)},
            .climate = Climate{.air = {.zenith = Rgb(0x4f9ae0),
                                       .horizon = Rgb(0x1c3038),
                                       .skyFill = Rgb(0x849ca4),
                                       .groundBounce = Rgb(0x5c6c70),
                                       .fogStart = 8,
                                       .fogEnd = 170,
                                       .clouds = 0.35f},
                               .sun = {.direction = {0.2f, -0.9f, 0.35f}, .color = Rgb(0xd8f4ec), .intensity = 0.35f}},
            .rows = {{.prop = "metro bay", .every = 8, .on = On::Wall},
                     {.prop = "roof beam", .depth = 0, .every = 8, .on = On::Ceiling},
                     {.prop = "strip light", .depth = 0.2f, .every = 16, .on = On::Ceiling},
                     {.prop = "metro car", .depth = 4, .every = 15.4f, .joined = true, .share = 0.3f},
                     {.prop = "rails", .depth = 4, .every = 8, .joined = true},
                     {.prop = "rails", .depth = -2, .every = 8, .joined = true}},
            .bands = {{.props = {"bench"}, .depth = {0.3f, 0.5f}, .every = 22, .scale = {1, 1}, .turn = 0},
                      {.props = {"apartments", "tower"}, .depth = {32, 70}, .every = 50, .turn = 0}}};
}

}  // namespace

// No climate in this setting names a weather, so both sides of every change compare equal and
// nothing thins out at the borders between areas. The stone colour and the flags of the palette
// are left at their defaults. The first area goes by the name "avenue" in the data, although the
// function that makes it is called Street().
Setting Avenue() {
    return {.palette = {.foliage = Rgb(0x58a048),
                        .wall = Rgb(0xd8a088),
                        .concrete = Rgb(0xbcb8b4),
                        .metal = Rgb(0x44545c),
                        .accent = Rgb(0x2f9c90),
                        .lamp = Rgb(0xe0fff4)},
            .climate = Morning,
            .skylines = {{Skyline::Hills, 9, Rgb(0xc8c4dc)}, {Skyline::Towers, 11, Rgb(0xb0b0d0)}},
            .areas = {Street(), SkatePark(), Metro()}};
}

}  // namespace content::places
