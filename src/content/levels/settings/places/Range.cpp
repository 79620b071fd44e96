// The agency's training ground, in a pine forest under high peaks.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

// Forest takes this unchanged; Camp and Lake each alter a copy. A new colour for ground, rock or
// trail therefore shows in all three areas, but new patches do not reach Camp, which sets its own.
constexpr Terrain Woodland{.ground = Rgb(0x54843f),
                           .patches = Rgb(0x789c48),
                           .rock = Rgb(0x88786a),
                           .trail = Rgb(0xa8835a),
                           .bumps = 0.6f,
                           .hills = 30,
                           .hillsFrom = 14,
                           .hillsOver = 110};

std::vector<Band> WithUndergrowth(std::vector<Band> bands) {
    // Added after the caller's bands: one on the positive side and two on the negative, so
    // Forest's five become eight and Lake's three become six. The spacings of 0.9 and 0.7 are far
    // tighter than the rest, a hundred times tighter at 0.9 than the 90 of Forest's crags, so
    // small changes to them weigh most.
    bands.insert(bands.end(),
                 {{.props = {"fern", "grass", "grass", "flowers"}, .depth = {0.05f, 5}, .every = 0.9f},
                  {.props = {"rock", "stump", "bush", "logs"}, .depth = {-1, -7}, .every = 6, .scale = {0.6f, 1}},
                  {.props = {"fern", "grass", "grass", "flowers", "stones"}, .depth = {-0.4f, -5}, .every = 0.7f}});
    return bands;
}

Area Forest() {
    // The single pines stop at depth 14, where Woodland's hills start, and the "pines" bands take
    // over from 16 to 50 and from 50 to 150. Moving hillsFrom in Woodland would part the two.
    return {.name = "forest",
            .terrain = Woodland,
            .rows = {{.prop = "wood fence", .depth = 0.8f, .joined = true, .share = 0.4f}},
            .bands = WithUndergrowth({{.props = {"crag", "watchtower"}, .depth = {10, 30}, .every = 90},
                                      {.props = {"pine"}, .depth = {2, 14}, .every = 6, .scale = {0.7f, 1.35f}},
                                      {.props = {"pines"}, .depth = {16, 50}, .every = 11},
                                      {.props = {"pines"}, .depth = {50, 150}, .every = 8},
                                      {.props = {"rock", "stump", "logs", "bush", "bush"},
                                       .depth = {1, 9},
                                       .every = 6,
                                       .scale = {0.6f, 1.2f}}})};
}

Area Camp() {
    Terrain terrain = Woodland;
    terrain.patches = Rgb(0x9ca05c);
    terrain.bumps = 0.15f;
    // Out from 14 to 35, so that the pavilions and hangars at 22 to 32 come before the hills. The
    // far pines, from 38 on, still stand beyond the start.
    terrain.hillsFrom = 35;
    return {.name = "camp",
            .terrain = terrain,
            .rows = {{.prop = "flag", .depth = 1.2f, .every = 30},
                     {.prop = "target", .depth = 6, .every = 4, .share = 0.35f, .turn = 25}},
            .bands = WithUndergrowth(
                {{.props = {"pavilion", "radar", "mast", "hangar"}, .depth = {22, 32}, .every = 60, .turn = 10},
                 {.props = {"tent", "tent", "barracks", "watchtower", "army truck", "assault course"},
                  .depth = {7.5f, 15},
                  .every = 12,
                  .scale = {1, 1},
                  .turn = 15},
                 {.props = {"sandbags", "sandbags", "crates", "tyres", "barrels"},
                  .depth = {0.7f, 3.5f},
                  .every = 8,
                  .turn = 20},
                 {.props = {"pine"}, .depth = {14, 36}, .every = 9},
                 {.props = {"pines"}, .depth = {38, 150}, .every = 6}})};
}

Area Lake() {
    Terrain terrain = Woodland;
    terrain.cut = 3;
    // Both sides get the same 13. The pines at 1.5 to 9 and all the undergrowth, which runs from
    // -7 to 5, fit within it, while the crags placed on the water begin at 20. A smaller value has
    // to be checked against those ranges.
    terrain.front = terrain.back = 13;
    terrain.hills = 48;
    terrain.hillsFrom = 45;
    // Woodland has no water of its own, so setting it on this copy leaves Forest and Camp dry.
    terrain.water = Water{.below = 10, .color = Rgb(0x2c7c88)};
    return {.name = "lake",
            .terrain = terrain,
            .rows = {{.prop = "wood fence", .depth = 0, .on = On::Lane, .joined = true, .share = 0.6f}},
            .bands = WithUndergrowth({{.props = {"crag"}, .depth = {20, 70}, .every = 60, .on = On::Water},
                                      {.props = {"pine"}, .depth = {1.5f, 9}, .every = 14, .scale = {0.6f, 1.1f}},
                                      {.props = {"pines"}, .depth = {70, 170}, .every = 5}})};
}

}  // namespace

Setting Range() {
    // The sun gets a colour and an intensity but no direction, which stays at its default. No area
    // here brings its own climate, so this is the only one that the setting spells out.
    return {
        .palette = {.stone = Rgb(0x8c9094), .foliage = Rgb(0x3f7c48), .metal = Rgb(0x505c58), .accent = Rgb(0x2c5c98)},
        .climate = {.air = {.zenith = Rgb(0x4890d0),
                            .horizon = Rgb(0xd0e8e0),
                            .skyFill = Rgb(0x88a8b8),
                            .groundBounce = Rgb(0x687858),
                            .fogStart = 15,
                            .fogEnd = 340,
                            .clouds = 0.45f},
                    .sun = {.color = Rgb(0xfff0c8), .intensity = 1.1f},
                    .weather = weather::Motes},
        .skylines = {{Skyline::Peaks, 15, Rgb(0x98b8d0)}, {Skyline::Forest, 7, Rgb(0x80b0a8)}},
        .areas = {Forest(), Camp(), Lake()}};
}

}  // namespace content::places
