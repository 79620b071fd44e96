// The ruins of Al'fazel at sunrise: the avenue of sphinxes, the colonnade and the sanctum under the hill.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// Used twice: Temple hands it to the whole setting, and Sanctum dims a copy. The place of the sun
// in the sky, with a y of 0.06, and the direction of its light, with a y of -0.38, are separate
// numbers and have to be kept in agreement by hand.
constexpr Climate Sunrise{.air = {.zenith = Rgb(0x4a6aa8),
                                  .horizon = Rgb(0xf8b890),
                                  .skyFill = Rgb(0x9888b0),
                                  .groundBounce = Rgb(0xa87860),
                                  .fogStart = 25,
                                  .fogEnd = 350,
                                  .clouds = 0.35f,
                                  .cloudColor = Rgb(0xffc8a8),
                                  .sunSize = 6,
                                  .sunPlace = {1, 0.06f, 0.7f},
                                  .sunColor = Rgb(0xffd8a0)},
                          .sun = {.direction = {0.62f, -0.38f, 0.68f}, .color = Rgb(0xffc890), .intensity = 1.15f},
                          .weather = weather::Motes};

// Approach uses it as it is and Colonnade changes a copy; Sanctum has a terrain of its own, so
// edits here do not reach it.
constexpr Terrain Dunes{.ground = Rgb(0xd8a878),
                        .patches = Rgb(0xe4b888),
                        .rock = Rgb(0xb07c58),
                        .trail = Rgb(0xd0a070),
                        .bumps = 0.25f,
                        .hills = 14,
                        .hillsFrom = 30,
                        .hillsOver = 80,
                        .hillSize = 120};

Area Approach() {
    // Obelisks at every 48 have twice the spacing of the sphinxes at every 24, which sets one
    // obelisk against two sphinxes before share is counted. On the negative side two bands
    // overlap, from -0.6 to -7 and from -2 to -12, so the ground between -2 and -7 gets props from
    // both.
    return {.name = "approach",
            .ground = Ground::sand,
            .terrain = Dunes,
            .rows = {{.prop = "sphinx", .depth = 5, .every = 24, .share = 0.7f},
                     {.prop = "obelisk", .depth = 16, .every = 48, .share = 0.8f}},
            .bands = {{.props = {"temple gate"}, .depth = {60, 90}, .every = 160, .scale = {1.3f, 1.6f}, .turn = 5},
                      {.props = {"palm", "palm", "temple column"}, .depth = {10, 30}, .every = 15},
                      {.props = {"temple column", "obelisk", "temple wall", "palm"}, .depth = {34, 140}, .every = 22},
                      {.props = {"fallen drums", "rock", "amphorae"}, .depth = {1, 4}, .every = 14, .turn = 30},
                      {.props = {"stones", "grass", "stones"}, .depth = {0.1f, 5}, .every = 2.5f, .scale = {0.6f, 1}},
                      {.props = {"stones", "fallen drums", "rock", "stones"}, .depth = {-0.6f, -7}, .every = 6},
                      {.props = {"grass", "stones", "rock", "grass"}, .depth = {-2, -12}, .every = 2.4f}}};
}

/// Paved, between rows of columns that still stand.
Area Colonnade() {
    // Copied so that the avenue keeps its open sand. The colours of the ground, patches, rock and
    // trail stay those of Dunes, as do hills at 14 and hillSize at 120.
    Terrain terrain = Dunes;
    terrain.isBuilt = true;
    terrain.paved = 5;
    terrain.paving = Rgb(0xcca070);
    terrain.bumps = 0.1f;
    terrain.cut = 2.5f;
    // Ten further out than in Dunes. The walls and gates at 12 to 20 stand well before it, the
    // band at 26 to 60 crosses it, and the far ruins from 70 on lie beyond.
    terrain.hillsFrom = 40;
    // Columns come at every 9 and braziers at every 27, three columns to a brazier, so a new
    // column spacing needs a new brazier spacing to keep the ratio. The braziers stand at 1.2,
    // nearer than the columns at 3.2.
    return {.name = "colonnade",
            .ground = Ground::concrete,
            .terrain = terrain,
            .rows = {{.prop = "temple column", .depth = 3.2f, .every = 9, .share = 0.85f},
                     {.prop = "brazier", .depth = 1.2f, .every = 27}},
            .bands = {{.props = {"temple wall", "temple wall", "temple gate"},
                       .depth = {12, 20},
                       .every = 20,
                       .scale = {1, 1.3f},
                       .turn = 0},
                      {.props = {"obelisk", "temple column", "palm"}, .depth = {26, 60}, .every = 18},
                      {.props = {"sphinx", "temple gate", "obelisk"}, .depth = {70, 150}, .every = 50, .turn = 10},
                      {.props = {"fallen drums", "amphorae", "stones"}, .depth = {-0.6f, -6}, .every = 7, .turn = 40},
                      {.props = {"stones", "grass", "rock"}, .depth = {-2, -12}, .every = 3}}};
}

/// The hall inside the hill, lit by torches and the sun through the doors.
Area Sanctum() {
    // Starts from Sunrise, so the zenith, clouds, sun direction and Motes weather carry over and
    // follow later edits to it. The six fields set below do not: a change to the fog in Sunrise,
    // for one, has no effect in here.
    Climate dim = Sunrise;
    dim.air.horizon = Rgb(0x8c5838);
    dim.air.skyFill = Rgb(0x806070);
    dim.air.groundBounce = Rgb(0x704838);
    // Fog comes in at 10 and closes at 180, against 25 and 350 outdoors. The two belong together,
    // since the start has to stay below the end.
    dim.air.fogStart = 10;
    dim.air.fogEnd = 180;
    dim.sun.intensity = 0.4f;
    // The positive band ends at 4.5, inside the room's depth of 6. Bays and beams share a spacing
    // of 8, one beam to each bay, and should be changed as a pair. The bays name no depth, so that
    // stays at the default of the row, whereas the beams set theirs to 0.
    return {.name = "sanctum",
            .ground = Ground::concrete,
            .terrain = {.ground = Rgb(0x9c7654),
                        .patches = Rgb(0x8a6648),
                        .rock = Rgb(0xa07858),
                        .isBuilt = true,
                        .paved = 9,
                        .paving = Rgb(0xa8845c),
                        .bumps = 0,
                        .hills = 0},
            .room = Room{.depth = 6,
                         .headroom = 9,
                         .wall = Rgb(0xc09068),
                         .dado = Rgb(0x7c4c34),
                         .ceiling = Rgb(0x6c4c38),
                         .roughness = 0},
            .climate = dim,
            .rows = {{.prop = "temple bay", .every = 8, .on = On::Wall},
                     {.prop = "stone beam", .depth = 0, .every = 8, .on = On::Ceiling}},
            .bands = {{.props = {"temple column", "brazier", "amphorae"},
                       .depth = {2, 4.5f},
                       .every = 9,
                       .scale = {0.8f, 1},
                       .turn = 0},
                      {.props = {"amphorae", "fallen drums", "stones"}, .depth = {-0.6f, -6}, .every = 6, .turn = 30}}};
}

}  // namespace

Setting Temple() {
    // Leaves isLit at its default, though a lamp colour is given; the two are separate fields.
    // Approach and Colonnade name no climate, while Sanctum brings its dimmed copy along.
    return {.palette = {.stone = Rgb(0xd0a47c),
                        .foliage = Rgb(0x6c8a48),
                        .wall = Rgb(0xc8906a),
                        .concrete = Rgb(0xc8a07c),
                        .metal = Rgb(0x6c5c50),
                        .accent = Rgb(0x2c7488),
                        .lamp = Rgb(0xffb060)},
            .climate = Sunrise,
            .skylines = {{Skyline::Mesas, 8, Rgb(0xe8a8a0)}, {Skyline::Hills, 5, Rgb(0xd89888)}},
            .areas = {Approach(), Colonnade(), Sanctum()}};
}

}  // namespace content::places
