// The agency's test ground: white, blue and mown.
#include "content/levels/settings/Setting.h"

namespace content::places {
using namespace engine;

namespace {

Area Grounds() {
    // A row holds one depth, a band a pair. The poplar row at 46 stays short of hillsFrom at 55,
    // and the band of masts and trees starts right at 55, so moving the hills means looking at
    // both. The cones are the one row on the negative side, at -1. A scale of {1, 1} leaves no
    // spread in size for the pavilions and lorries.
    return {
        .name = "grounds",
        .ground = Ground::concrete,
        .terrain = {.ground = Rgb(0x78ac68),
                    .patches = Rgb(0x8cbc70),
                    .rock = Rgb(0x5080b8),
                    .isBuilt = true,
                    .paved = 3,
                    .paving = Rgb(0xd4d8dc),
                    .bumps = 0,
                    .hills = 14,
                    .hillsFrom = 55},
        .rows = {{.prop = "marker", .depth = 0.7f, .every = 10},
                 {.prop = "barrier", .depth = 3.3f, .joined = true},
                 {.prop = "flag", .depth = 4.5f, .every = 25},
                 {.prop = "floodlight", .depth = 6, .every = 50},
                 {.prop = "poplar", .depth = 46, .every = 9},
                 {.prop = "cones", .depth = -1, .every = 12}},
        .bands = {
            {.props = {"pavilion", "pavilion", "hangar", "radar"},
             .depth = {14, 22},
             .every = 45,
             .scale = {1, 1},
             .turn = 0},
            {.props = {"mast", "radar", "tree", "tree", "tree"}, .depth = {55, 130}, .every = 20},
            {.props = {"lorry", "tyres", "bush", "bush"}, .depth = {6, 11}, .every = 12, .scale = {1, 1}, .turn = 5},
            {.props = {"grass", "flowers"}, .depth = {-1.8f, -6}, .every = 1.2f}}};
}

}  // namespace

Setting Proving() {
    // Sets only part of the palette and the air, and no sun or weather at all; the rest comes from
    // the struct defaults, so a change to those shows here more than in a setting that spells them
    // out.
    return {.palette = {.foliage = Rgb(0x58985c),
                        .concrete = Rgb(0xc4c8cc),
                        .metal = Rgb(0x788898),
                        .accent = Rgb(0x2868c0)},
            .climate = {.air = {.zenith = Rgb(0x4088d8), .horizon = Rgb(0xdcecf8), .fogEnd = 380, .clouds = 0.3f}},
            .skylines = {{Skyline::Peaks, 8, Rgb(0xb4cce8)}, {Skyline::Hills, 4.5f, Rgb(0x9cc4c8)}},
            .areas = {Grounds()}};
}

}  // namespace content::places
