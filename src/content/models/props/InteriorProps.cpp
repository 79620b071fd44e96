// What lines halls and tunnels. A bay is eight metres of wall dressing, with the wall at z = 0.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// Dresses walls in bays that run from x = -4 to 4, and adds roof members, lamps, machines and a
// train for the same rooms. A bay has a pillar at its left edge only, since the next bay brings
// the other, and its pipes run the full width to meet the neighbour's. Depth on the wall is a
// matter of small steps towards -z, each layer lying a little before the last. Several props use
// variant 0 for a different object altogether. Things that hang have their origin at the ceiling
// and reach down from there.
void HallBay(PropDraft& p) {
    p.Block({-4, -6, -0.3f}, {0.6f, 30, 0.6f}, p.palette.metal);
    p.Block({0, 8.2f, -0.35f}, {8, 0.55f, 0.7f}, Ochre.Shaded(0.85f));
    p.Tube({.from = {-4, 2.7f, -0.25f},
            .to = {4, 2.7f, -0.25f},
            .radius = 0.14f,
            .material = p.palette.accent,
            .ends = shapes::Ends::Open,
            .sides = 5});
    p.Panel({0, 5.5f, -0.05f}, {5.5f, 4.1f}, Soot);
    // Five columns by three rows: the remainder picks x from -2.12 to 2.12, and the division picks
    // the row at 4.2, 5.5 or 6.8.
    for (int i = 0; i < 15; ++i) {
        const bool isBoarded = p.Vary(0, 1) < 0.14f;
        // The brightness is drawn for boarded panes too, so each pane takes two draws whichever
        // way it turns out.
        const Surface pane = Surface(p.palette.lamp.Shaded(p.Vary(0.95f, 1.2f))).Glowing();
        const int floor = i / 5;
        p.Panel({1.06f * (i % 5 - 2), 4.2f + 1.3f * floor, -0.1f}, {0.95f, 1.18f}, isBoarded ? Surface(Bark) : pane);
    }
}

void MetroBay(PropDraft& p) {
    p.Block({-4, -6, -0.2f}, {0.8f, 30, 0.5f}, p.palette.accent.Shaded(0.75f));
    p.Panel({0, 4.1f, -0.05f}, {8, 0.5f}, p.palette.accent);
    p.Rod({-4, 5.4f, -0.1f}, {4, 5.4f, -0.1f}, 0.09f, Soot).Repeat(2, {0, 0.25f, 0});
    if (p.variant == 0) {
        // Four sides turn the disc into a square plate, on which the polygon below sets a letter.
        p.Disc({0, 2.5f, -0.06f}, 0.95f, Surface(Rgb(0x3050a0)).Glowing(0.6f), 4);
        p.Polygon({{-0.4f, 2.2f, -0.1f},
                   {-0.25f, 2.85f, -0.1f},
                   {0, 2.5f, -0.1f},
                   {0.25f, 2.85f, -0.1f},
                   {0.4f, 2.2f, -0.1f}},
                  Surface(White).Glowing());
        return;
    }
    // Only variants 1 and up get here, as the station sign has already returned. They show a
    // poster.
    const Color poster = p.OneOf({White, Rgb(0xd868a0), Rgb(0x58a8d8), Rgb(0x88c070)});
    p.Panel({0, 2.4f, -0.05f}, {3.6f, 2.1f}, Soot);
    p.Panel({0, 2.4f, -0.08f}, {3.4f, 1.9f}, Surface(poster).Glowing(0.8f));
    // The number of sides makes the picture differ: 5, 7 or 9 for variants 1 to 3.
    p.Disc({-0.9f, 2.4f, -0.11f}, 0.62f, Surface(Chalk).Glowing(0.8f), 3 + 2 * p.variant);
    p.Panel({0.75f, 2.1f, -0.11f}, {1.4f, 0.17f}, Soot).Repeat(3, {0, 0.34f, 0});
}

void BunkerBay(PropDraft& p) {
    p.Block({-4, -6, -0.4f}, {1.1f, 30, 0.9f}, p.palette.concrete.Shaded(0.8f));
    p.Tube({.from = {-4, 4.2f, -0.3f},
            .to = {4, 4.2f, -0.3f},
            .radius = 0.2f,
            .material = Rust,
            .ends = shapes::Ends::Open,
            .sides = 5})
        .Repeat(2, {0, 0.55f, 0});
    // The light sits a little before and inside the small housing on the pillar, and takes the
    // palette's lamp colour.
    p.Block({-4, 3, -0.95f}, {0.4f, 0.25f, 0.2f}, p.Beacon({{-4, 3.1f, -1.2f}, p.palette.lamp, 0.8f}));
    if (p.variant == 0) {
        p.Block({0, -1, -0.1f}, {2.6f, 4, 0.25f}, p.palette.accent);
        p.Torus({.at = {0, 1.5f, -0.3f},
                 .radius = 0.36f,
                 .thickness = 0.08f,
                 .material = Zinc,
                 .sides = 8,
                 .tubeSides = 3});
    } else {
        // The variant doubles as the number of cabinets, one or two. Zero never reaches this line,
        // because it draws the door instead. Cabinets 0.9 wide at steps of 1.1 stay inside the bay
        // even from the rightmost start, ending at 1.55.
        p.Block({p.Vary(-2, 0), 1.3f, -0.15f}, {0.9f, 1.2f, 0.3f}, p.palette.metal).Repeat(p.variant, {1.1f, 0, 0});
    }
}

/// It spans the room, across the lane.
void RoofTruss(PropDraft& p) {
    p.Truss({0, 0, -22}, {0, 0, 14}, 1.6f, 16, p.palette.metal);
}

void RoofBeam(PropDraft& p) {
    // Centred at -4 with a length of 36, the beam covers -22 to 14, the same span as the truss.
    // Keep the two alike so that either fits the room.
    p.Block({0, -0.7f, -4}, {0.8f, 1.2f, 36}, p.palette.concrete.Shaded(0.7f));
}

void HangingLamp(PropDraft& p) {
    p.Rod({0, 0.3f, 0}, {0, -3, 0}, 0.05f, Soot);
    p.Drum({0, -3.4f, 0}, 0.6f, 0.45f, p.palette.accent, 7, 0.15f);
    // The bulb's lower half shows beneath the shade's rim at -3.4, and the light itself is placed
    // just below at -3.6.
    p.Ellipsoid({.at = {0, -3.42f, 0},
                 .size = {0.8f, 0.25f, 0.8f},
                 .material = p.Beacon({{0, -3.6f, 0}, p.palette.lamp, 1.5f, 15}),
                 .sides = 6,
                 .rings = 2});
}

void StripLight(PropDraft& p) {
    p.Rod({1.2f, 0.3f, 0}, {1.2f, -1.2f, 0}, 0.04f, Soot).MirrorX();
    p.Block({0, -1.3f, 0}, {3.4f, 0.12f, 0.45f}, Soot);
    // The glowing block hangs directly under the housing, its top at the housing's foot of -1.3,
    // so only the sides and the underside show.
    p.Block({0, -1.42f, 0}, {3.2f, 0.12f, 0.32f}, p.Beacon({{0, -1.7f, 0}, p.palette.lamp, 1.6f, 14}));
}

void Machine(PropDraft& p) {
    const Color paint = p.OneOf({p.palette.accent, p.palette.metal.Shaded(1.3f)});
    p.Block({0, 0, 0}, {4.4f, 0.4f, 2}, p.palette.concrete);
    // Variant 0 is a boiler with a pipe that rises from it and bends back to z = 1.6. It returns
    // before the press is built; the plinth and paint above are common to both.
    if (p.variant == 0) {
        p.Capsule({.from = {-1.1f, 1.4f, 0}, .to = {1.1f, 1.4f, 0}, .radius = 0.95f, .material = paint});
        p.Tube({.from = {-0.8f, 2, 0},
                .via = {{-0.8f, 3.6f, 0}},
                .to = {-0.8f, 3.6f, 1.6f},
                .radius = 0.22f,
                .bend = 0.4f,
                .material = Rust,
                .sides = 5,
                .steps = 2});
        p.Disc({0.6f, 1.5f, -0.97f}, 0.22f, Chalk, 8);
        return;
    }
    // The press stacks up between its columns: these end at 3, where the head sits, and the ram
    // fills 1.7 to 3 over the die.
    p.Block({1.1f, 0.4f, 0}, {0.55f, 2.6f, 1.3f}, paint).MirrorX();
    p.Block({0, 3, 0}, {3.2f, 1.1f, 1.6f}, paint, {0.8f, 0.9f});
    p.Drum({0, 1.7f, 0}, 0.3f, 1.3f, Zinc, 6);
    p.Block({0, 1.4f, 0}, {1.4f, 0.35f, 1.1f}, Ochre);
    p.Torus(
        {.at = {1.3f, 3.2f, -0.95f}, .radius = 0.75f, .thickness = 0.2f, .material = Rust, .sides = 9, .tubeSides = 3});
}

void Rack(PropDraft& p) {
    p.Rod({2.6f, 0, 0.6f}, {2.6f, 5.2f, 0.6f}, 0.14f, p.palette.accent).MirrorX().MirrorZ();
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.2f + 1.7f * shelf;
        p.Block({0, y, 0}, {5.3f, 0.14f, 1.3f}, Ochre);
        for (const float x : {-1.7f, 0.f, 1.7f}) {
            // About one slot in five stays empty if the draws are even.
            if (p.Vary(0, 1) < 0.2f) continue;
            // The limits keep goods apart: at most 1.5 wide on places 1.7 apart, and at most 1.44
            // above the shelf's foot with shelves 1.7 apart.
            p.Block({x, y + 0.14f, 0}, {p.Vary(1, 1.5f), p.Vary(0.7f, 1.3f), 1.1f},
                    Lerp(Timber, Olive, p.Vary(-1, 2)).Shaded(1.2f));
        }
    }
}

void MetroCar(PropDraft& p) {
    p.Wheels({-5, 5}, 0.4f, 2);
    // Box takes its centre, unlike Block, which takes its foot: the body spans 0.55 to 3.55.
    p.Box({.at = {0, 2.05f, 0}, .size = {15, 3, 2.7f}, .bevel = 0.3f, .material = Zinc.Shaded(1.1f)});
    p.Panel({0, 1.35f, -1.37f}, {14.4f, 0.4f}, p.palette.accent);
    p.Panel({-6, 2.4f, -1.37f}, {1.5f, 0.9f}, Surface(p.palette.lamp).Glowing()).Repeat(7, {2, 0, 0});
    // Rotation carries the pane from z = -7.52 to one end of the car, just outside the body's 7.5,
    // and the mirror then fills the other end. Mirrored first, it would only fall on itself.
    p.Panel({0, 2.4f, -7.52f}, {1.9f, 1}, Glass).Rotate({0, 90, 0}).MirrorX();
}

}  // namespace

// Four metro bays are one sign and three posters; three bunker bays are a door, then one and two
// cabinets.
std::vector<PropRecipe> InteriorProps() {
    return {{"hall bay", HallBay, 4},    {"metro bay", MetroBay, 4}, {"bunker bay", BunkerBay, 3},
            {"roof truss", RoofTruss},   {"roof beam", RoofBeam},    {"hanging lamp", HangingLamp},
            {"strip light", StripLight}, {"machine", Machine, 2},    {"rack", Rack, 3},
            {"metro car", MetroCar}};
}

}  // namespace content
