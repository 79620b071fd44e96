// A fortified pass in falling snow.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// The pass uses this as it stands and the line changes a copy. The gallery is indoors and has a
// terrain of its own, so edits here do not reach it.
constexpr Terrain Snowfield{.ground = Rgb(0xeef3fa),
                            .patches = Rgb(0xd4e0f0),
                            .rock = Rgb(0x6c7688),
                            .trail = Rgb(0x8c8078),
                            .bumps = 0.6f,
                            .hills = 34,
                            .hillsFrom = 20,
                            .hillsOver = 90,
                            .hillSize = 70};

// Takes the list by value, so a temporary from the caller is extended and handed back. The snow
// bands go after the caller's own, whose order stays as written: four bands come back as six, and
// an empty list would come back as two.
std::vector<Band> WithDrifts(std::vector<Band> bands) {
    bands.insert(
        bands.end(),
        {{.props = {"drift", "drift", "rock", "stones"}, .depth = {0.3f, 10}, .every = 4, .scale = {0.6f, 1.2f}},
         {.props = {"drift", "rock", "stones", "stones", "hedgehog"},
          .depth = {-0.5f, -6},
          .every = 3,
          .scale = {0.6f, 1}}});
    return bands;
}

// The open part of the pass, without paving. Single pines stand at 3.5 to 20 and whole groups of
// them from 25 to 130, with crags and bunkers at 12 to 50 bridging the gap between the two.
Area Pass() {
    return {
        .name = "pass",
        .ground = Ground::snow,
        .terrain = Snowfield,
        .rows = {{.prop = "telegraph pole", .depth = 2, .every = 24, .joined = true}},
        .bands = WithDrifts(
            {{.props = {"crag", "crag", "bunker", "radar"}, .depth = {12, 50}, .every = 34},
             {.props = {"pine", "pine", "pine", "dead tree"}, .depth = {3.5f, 20}, .every = 8, .scale = {0.6f, 1.2f}},
             {.props = {"pines"}, .depth = {25, 130}, .every = 11},
             {.props = {"hedgehog"}, .depth = {1, 6}, .every = 16}})};
}

Area Line() {
    // A copy, since Snowfield is constant and the pass needs it unchanged.
    Terrain terrain = Snowfield;
    terrain.rock = Rgb(0x8c929c);
    terrain.isBuilt = true;
    // Worked out from the snow's own colour, so the paving follows if the ground of Snowfield is
    // changed. It has to come after the copy above, which supplies that colour.
    terrain.paving = terrain.ground.Shaded(0.9f);
    // The defences are layered by depth: crates and sandbags up to 2, hedgehogs at 2.6, the fence
    // at 4.5, floodlights at 5.2 and the bunkers from 6. The gaps between the strips are small, so
    // widening one band can push it into the next.
    return {.name = "line",
            .ground = Ground::snow,
            .terrain = terrain,
            .rows = {{.prop = "wire fence", .depth = 4.5f, .joined = true, .share = 0.65f},
                     {.prop = "hedgehog", .depth = 2.6f, .every = 3.2f, .share = 0.45f},
                     {.prop = "floodlight", .depth = 5.2f, .every = 44}},
            .bands = WithDrifts(
                {{.props = {"bunker", "bunker", "blockhouse", "watchtower"}, .depth = {6, 14}, .every = 20, .turn = 20},
                 {.props = {"radar", "mast", "bunker", "crag"}, .depth = {26, 80}, .every = 30, .turn = 30},
                 {.props = {"sandbags", "crates", "barrels"}, .depth = {0.6f, 2}, .every = 13, .turn = 15},
                 {.props = {"pines"}, .depth = {30, 130}, .every = 14}})};
}

// Has no drifts, being under a roof, and its bands end at 2.5, half of the room's depth of 5. The
// climate is its own and names no weather, so the snow is not carried in: it thins out up to the
// middle of the change. There the fog starts at 9 and ends at 230, halfway from 10 and 290 to 8
// and 170. The colour of the sun is left at its default and its strength cut to 0.25.
Area Gallery() {
    return {
        .name = "gallery",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0x70767c),
                    .patches = Rgb(0x80888c),
                    .rock = Rgb(0x70787c),
                    .isBuilt = true,
                    .paved = 9,
                    .paving = Rgb(0x80868c),
                    .bumps = 0,
                    .hills = 0},
        .room =
            Room{.depth = 5, .headroom = 7.5f, .wall = Rgb(0x949aa0), .dado = Rgb(0x50604c), .ceiling = Rgb(0x70767c)},
        .climate = Climate{.air = {.zenith = Rgb(0x7890b0),
                                   .horizon = Rgb(0x28303c),
                                   .skyFill = Rgb(0x788498),
                                   .groundBounce = Rgb(0x585c68),
                                   .fogStart = 8,
                                   .fogEnd = 170,
                                   .clouds = 0.8f},
                           .sun = {.direction = {0.2f, -0.9f, 0.35f}, .intensity = 0.25f}},
        .rows = {{.prop = "bunker bay", .every = 8, .on = On::Wall},
                 {.prop = "roof beam", .depth = 0, .every = 8, .on = On::Ceiling},
                 {.prop = "strip light", .depth = 0.2f, .every = 20, .on = On::Ceiling}},
        .bands = {{.props = {"crates", "barrels", "rack", "sandbags"},
                   .depth = {1, 2.5f},
                   .every = 8,
                   .scale = {0.8f, 1},
                   .turn = 5},
                  {.props = {"barrels", "pallets", "sandbags"}, .depth = {-0.6f, -6}, .every = 7, .turn = 20}}};
}

}  // namespace

// The climate written here holds for the pass and the line. Its fog end of 290 is deeper than the
// gallery's 170, so it sets the horizon, at 261. The direction of the sun is not given and stays
// at the default.
Setting Bunkers() {
    return {.palette = {.stone = Rgb(0x687284),
                        .foliage = Rgb(0x2f5854),
                        .concrete = Rgb(0x949aa0),
                        .metal = Rgb(0x48525c),
                        .accent = Rgb(0x586c50),
                        .isLit = true,
                        .isSnowy = true},
            .climate = {.air = {.zenith = Rgb(0x7890b8),
                                .horizon = Rgb(0xd8e2f0),
                                .skyFill = Rgb(0xa4b4d4),
                                .groundBounce = Rgb(0x9ca8bc),
                                .fogStart = 10,
                                .fogEnd = 290,
                                .clouds = 0.75f,
                                .cloudColor = Rgb(0xe8eef8),
                                .sunColor = Rgb(0xfff8ec)},
                        .sun = {.color = Rgb(0xfff0e0), .intensity = 0.68f},
                        .weather = weather::Snow},
            .skylines = {{Skyline::Peaks, 17, Rgb(0xf6f9ff)}, {Skyline::Peaks, 9, Rgb(0xa0b0cc)}},
            .areas = {Pass(), Line(), Gallery()}};
}

}  // namespace content::places
