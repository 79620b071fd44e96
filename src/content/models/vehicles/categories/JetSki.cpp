/*
 * Draws the jet skis as a boat's hull with a hood and a stern on top. JetSkis gives each id a
 * Style, and JetSki draws the three in turn, from the water up. Bow length, seat length and fins
 * vary, and most of the outline near the bow and the stern is measured from those, so the pieces
 * keep meeting when a value changes.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

struct Style {
    // Has to stay above 1: the hood has a section at bow - 0.3, which must lie ahead of the next
    // one at 0.7.
    float bow = 1.35f;     ///< how far forward it reaches
    float screen = 0.12f;  ///< its height
    Surface keel = Trim;
    Surface seat = Vinyl;
    bool pillion = false;
    bool fins = false;
};

// The height of the hull's edge along the stern. The footwells and the feet of the fins are
// measured from it.
constexpr float Gunwale = 0.47f;

/// The same sheer line gives the keel, the rubbing strake and the deck.
void Boat(Draft& draft, const Style& style) {
    // Sections from stern to bow, each with its x, bottom, top and width. The top climbs from 0.47
    // to 0.71, and that rise is the sheer line.
    const std::vector<Station> keel{{-1.15f, 0.16f, Gunwale, 0.72f},          {-0.6f, 0.1f, Gunwale, 0.84f},
                                    {0.2f, 0.1f, Gunwale + 0.02f, 0.86f},     {0.7f, 0.16f, 0.56f, 0.72f},
                                    {style.bow - 0.25f, 0.36f, 0.65f, 0.42f}, {style.bow, 0.66f, 0.71f, 0.06f}};
    // Makes a band that follows the keel's top edge, from `from` to `to` relative to it. At the
    // bow, where the top is 0.71, the rubber runs from 0.67 to 0.72. `spread` widens it and
    // stretches it lengthwise a little; it must stay above -0.06, or the bow section would have no
    // width left.
    const auto layer = [&](float from, float to, float spread, Surface material) {
        std::vector<Station> stations;
        stations.reserve(keel.size());
        for (const Station& s : keel)
            stations.push_back({s.x * (1 + spread * 0.3f), s.top + from, s.top + to, s.width + spread});
        Hull(draft.chassis, {.stations = stations, .square = 0.85f, .material = material, .sides = 8, .steps = 2});
    };
    Hull(draft.chassis, {.stations = keel, .square = 0.75f, .taper = -0.55f, .material = style.keel, .steps = 2});
    layer(-0.15f, -0.03f, -0.01f, Body);
    // Starts at -0.04 while the painted band ends at -0.03, so they overlap and no gap shows.
    layer(-0.04f, 0.01f, 0.06f, Rubber);
    Panel(draft.chassis, {{0, 0.25f, 0.39f}, {0.04f, 0.3f}},
          {{-0.45f, 0.27f}, {-1.15f, 0.3f}, {-1.2f, 0.18f}, {-0.7f, 0.2f}}, Plastic);  // the sponsons
    // The rider's feet rest just above the hull's edge instead of on pegs.
    draft.look.peg = {-0.02f, Gunwale + 0.02f, 0.28f};
}

void Hood(Draft& draft, const Style& style) {
    const Flank flank{{0.5f, 0.75f, 0.285f}, {-0.05f, -0.3f}};
    Striped(Hull(draft.body, {.stations = {{style.bow - 0.03f, 0.68f, 0.73f, 0.08f},
                                           {style.bow - 0.3f, 0.58f, 0.84f, 0.4f},
                                           {0.7f, 0.5f, 0.98f, 0.58f},
                                           {0.42f, 0.45f, 1.07f, 0.54f},
                                           {0.15f, 0.45f, 0.96f, 0.36f}},
                              .taper = 0.35f,
                              .steps = 2}));
    Panel(draft.body, flank, {{0.92f, 0.74f}, {0.5f, 0.92f}, {0.24f, 0.85f}, {0.38f, 0.64f}}, Plastic);
    Decals(draft.body, flank, {{0.66f, 0.8f}, {0.6f, 0.825f}, {0.5f, 0.7f}, {0.57f, 0.71f}}, 3, {-0.11f, 0.012f});
    draft.body
        .Box({.at = {style.bow - 0.3f, 0.745f, 0.16f},
              .size = {0.18f, 0.04f, 0.06f},
              .turn = {0, 22, -8},
              .material = HeadLight})
        .MirrorZ();
    // The foot is fixed and `screen` is added to 1.07, so the three models reach 1.12, 1.33 and
    // 1.19.
    Windscreen(draft.cockpit, {0.7f, 0.97f}, {0.52f, 1.07f + style.screen}, 0.36f);
    Handlebar(draft, {.clamp = {0.45f, 1, 0}, .grip = {0.35f, 1.2f, 0.33f}, .pad = Plastic, .mirrors = style.pillion});
}

void Stern(Draft& draft, const Style& style) {
    // `end` is where the seat stops. The saddle's last section lies at end - 0.04 and must stay
    // behind the one at -0.52, so `end` has to be below -0.48.
    const float end = style.pillion ? -0.95f : -0.62f, hump = style.pillion ? 1.08f : 1.1f;
    const Flank flank{{0, 0.65f, 0.215f}, {0, -0.15f}};
    Hull(draft.tail, {.stations = {{0.2f, 0.44f, 0.92f, 0.36f},
                                   {-0.3f, 0.44f, 0.88f, 0.4f},
                                   {end, 0.44f, 0.96f, 0.4f},
                                   {end - 0.25f, 0.44f, 0.54f, 0.36f}},
                      .square = 0.75f,
                      .taper = 0.15f});
    Panel(draft.tail, flank, {{0.15f, 0.8f}, {end, 0.84f}, {end + 0.08f, 0.7f}, {-0.2f, 0.68f}}, Trim);
    Saddle(draft,
           {{0.22f, 0.92f, 1.02f, 0.18f},
            {0, 0.84f, 0.99f, 0.34f},
            {-0.36f, 0.83f, 0.98f, 0.38f},
            {-0.52f, 0.86f, hump, 0.36f},
            {end - 0.04f, 0.9f, hump - 0.02f, 0.28f}},
           style.seat);
    TailLamp(draft, {end - 0.07f, 0.86f}, 0.2f);
    // A grab rail: one half is drawn from the side to the middle, at z 0, and the mirror closes
    // it.
    Rod(draft.tail, {{end + 0.1f, 0.9f, 0.18f}, {end - 0.16f, 1, 0.14f}, {end - 0.16f, 1, 0}}, 0.016f, Alloy).MirrorZ();
    Silencer(draft, {-1, 0.27f, 0}, {-1.34f, 0.29f, 0}, 0.1f);  // the jet's nozzle
    // Only the fins follow; parts for all models go above.
    if (!style.fins) return;
    Panel(draft.tail, {{0, Gunwale, 0.36f}, {0, 0.2f}},
          {{-0.6f, Gunwale}, {-1.1f, 0.86f}, {-1.3f, 0.9f}, {-1.1f, Gunwale}});
    // Spans the two uprights at the height of their rear edge, 0.86, so the two have to be moved
    // together.
    draft.tail.Box({.at = {-1.18f, 0.86f, 0}, .size = {0.18f, 0.02f, 0.84f}, .turn = {0, 0, -10}, .material = Trim});
}

/// A boat's hull with a raised bow, ridden astride.
void JetSki(Draft& draft, const Style& style) {
    Boat(draft, style);
    Hood(draft, style);
    Stern(draft, style);
}

}  // namespace

std::vector<Design> JetSkis() {
    return {
        {"bike_28_jetSki", JetSki, {.bow = 1.25f, .screen = 0.05f}},
        {"bike_29_jetSki", JetSki, {.screen = 0.26f, .keel = Rgb(0x1f3558), .seat = Rgb(0xd8c6a0), .pillion = true}},
        {"bike_30_jetSki", JetSki, {.bow = 1.5f, .keel = Plastic, .seat = Rgb(0xb52a26), .fins = true}},
    };
}

}  // namespace content::vehicle
