// A village of mud brick in the afternoon haze: its dusty lanes, its flat roofs and its market.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// The one climate in this village: none of the three areas names its own, so an edit here is not
// held back by an override. Sunlight and the sun in the sky are set apart, and sunPlace and
// sun.direction both need changing if the hour does.
constexpr Climate Haze{.air = {.zenith = Rgb(0x6c94c0),
                               .horizon = Rgb(0xf0d0a0),
                               .skyFill = Rgb(0xa89cac),
                               .groundBounce = Rgb(0xb08460),
                               .fogStart = 20,
                               .fogEnd = 330,
                               .clouds = 0.2f,
                               .cloudColor = Rgb(0xffecd0),
                               .sunSize = 4,
                               .sunPlace = {0.8f, 0.3f, 0.8f},
                               .sunColor = Rgb(0xfff0c8)},
                       .sun = {.direction = {0.55f, -0.6f, 0.58f}, .color = Rgb(0xffe0b0), .intensity = 1.2f},
                       .weather = weather::Motes};

constexpr Terrain Streets{.ground = Rgb(0xc89c70),
                          .patches = Rgb(0xb88c60),
                          .rock = Rgb(0xa87450),
                          .trail = Rgb(0xc09468),
                          .bumps = 0.2f,
                          .hills = 8,
                          .hillsFrom = 40,
                          .hillsOver = 90,
                          .hillSize = 120};

Area Lanes() {
    // The near houses form a row at depth 4.5, and the goods in front of them end at 2.5, which
    // keeps the two apart. Further houses follow in bands at 14 to 22 and 45 to 150, with the
    // minarets at 22 to 40 between them.
    return {.name = "lanes",
            .terrain = Streets,
            .rows = {{.prop = "mud house", .depth = 4.5f, .every = 10, .share = 0.8f}},
            .bands = {{.props = {"minaret", "dome house", "palm"}, .depth = {22, 40}, .every = 40, .turn = 0},
                      {.props = {"mud house", "mud house", "dome house", "palm"},
                       .depth = {14, 22},
                       .every = 11,
                       .scale = {1, 1.15f},
                       .turn = 4},
                      {.props = {"mud house", "palm", "minaret", "dome house"}, .depth = {45, 150}, .every = 16},
                      {.props = {"amphorae", "crates", "rug line", "barrels"},
                       .depth = {0.5f, 2.5f},
                       .every = 9,
                       .scale = {0.9f, 1},
                       .turn = 10},
                      {.props = {"stones", "grass"}, .depth = {0.1f, 3}, .every = 3, .scale = {0.6f, 1}},
                      {.props = {"amphorae", "stones", "rubble", "palm"}, .depth = {-0.6f, -7}, .every = 7},
                      {.props = {"stones", "grass", "crates", "grass"}, .depth = {-2, -12}, .every = 2.6f}}};
}

/// Flat roofs, one house to the next; the street lies far below.
Area Roofs() {
    // The copy keeps the colours of Streets, while the lines below give it another shape. Lanes
    // and Market are not affected.
    Terrain terrain = Streets;
    terrain.isLevel = true;
    terrain.isBuilt = true;
    terrain.cut = 10;
    // The rug lines and reed shades placed on the roof reach to depth 6, exactly this value.
    // Lowering it without shortening that band would leave part of the band past the edge.
    terrain.front = 6;
    terrain.back = 9;
    terrain.bumps = 0.1f;
    // With the hills at 0, the hillsFrom, hillsOver and hillSize copied from Streets are still in
    // the struct but have no height to apply to.
    terrain.hills = 0;
    // Only the first two bands are placed on the roof; the others leave the on field at its
    // default, so a new band for the roof has to say so itself. The blocks entry is filled by
    // position, kind first and colour second, unlike the named fields around it.
    return {.name = "roofs",
            .ground = Ground::soil,
            .support = Support::Block,
            .terrain = terrain,
            .blocks = {Blocks::MudBrick, Rgb(0xc4946a)},
            .bands = {{.props = {"rug line", "reed shade", "amphorae"},
                       .depth = {1.5f, 6},
                       .every = 11,
                       .scale = {0.9f, 1},
                       .turn = 0,
                       .on = On::Roof},
                      {.props = {"amphorae"}, .depth = {0.4f, 1.2f}, .every = 14, .turn = 20, .on = On::Roof},
                      {.props = {"mud house", "mud house", "dome house"}, .depth = {10, 18}, .every = 9, .turn = 0},
                      {.props = {"minaret", "dome house", "palm", "mud house"},
                       .depth = {24, 60},
                       .every = 14,
                       .scale = {1, 1.3f}},
                      {.props = {"mud house", "palm", "minaret"}, .depth = {70, 160}, .every = 15},
                      {.props = {"palm", "mud house"}, .depth = {-6, -16}, .every = 16}}};
}

Area Market() {
    Terrain terrain = Streets;
    terrain.isBuilt = true;
    terrain.paved = 4;
    terrain.paving = Rgb(0xd0ac80);
    terrain.bumps = 0.05f;
    // Names no ground, so paving changes the terrain's paved width and colour but not the ground
    // kind. The stalls stand at 1.2, ahead of the rug lines at 5 to 7.5 and the houses from 8 on;
    // those two bands leave just 0.5 between them.
    return {.name = "market",
            .terrain = terrain,
            .rows = {{.prop = "market stall", .depth = 1.2f, .every = 6, .share = 0.75f}},
            .bands = {{.props = {"minaret"}, .depth = {30, 45}, .every = 120, .scale = {1.1f, 1.3f}, .turn = 0},
                      {.props = {"mud house", "dome house", "mud house"}, .depth = {8, 16}, .every = 9, .turn = 0},
                      {.props = {"rug line", "palm", "market stall"}, .depth = {5, 7.5f}, .every = 8, .turn = 5},
                      {.props = {"mud house", "minaret", "palm", "dome house"}, .depth = {24, 150}, .every = 14},
                      {.props = {"amphorae", "crates", "barrels"}, .depth = {-0.6f, -5}, .every = 5, .turn = 30}}};
}

}  // namespace

Setting Village() {
    // The area functions run in the order of this list, and each makes its own terrain copy, so no
    // area can see what another has changed. Skylines are filled by position: kind, then number,
    // then colour.
    return {.palette = {.stone = Rgb(0xb89a7c),
                        .foliage = Rgb(0x6c8c40),
                        .wall = Rgb(0xc48c5c),
                        .concrete = Rgb(0xc0a080),
                        .metal = Rgb(0x5c6460),
                        .accent = Rgb(0x2c80a0),
                        .lamp = Rgb(0xffc070)},
            .climate = Haze,
            .skylines = {{Skyline::Mesas, 7, Rgb(0xe0c0a8)}, {Skyline::Towers, 4, Rgb(0xc8a088)}},
            .areas = {Lanes(), Roofs(), Market()}};
}

}  // namespace content::places
