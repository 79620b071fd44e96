// Camps, ranges and fortifications.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// Builds towers, tents, fortifications, radar, huts and training gear from PropDraft solids. Most
// are a single list of parts stacked from the ground up, often sunk a little below y = 0 so that
// uneven ground doesn't expose a lower edge. Arched is the shared shell of the barracks and the
// hangar: it runs first and puts the front at -depth / 2, and both callers then lay doors and
// panes just before that plane. Radar chooses between two different buildings by its variant.
// MilitaryProps names the functions for callers outside.
constexpr Color Canvas = Rgb(0xb0a078);

void Watchtower(PropDraft& p) {
    // The legs start at -0.5 and are 7.5 high, so they end at 7 under the platform.
    p.Lattice({0, -0.5f, 0}, 7.5f, 3.4f, 2.3f, 3, Bark);
    p.Block({0, 7, 0}, {3.2f, 1.1f, 3.2f}, Olive);
    p.Rod({1.45f, 8, 1.45f}, {1.45f, 9.4f, 1.45f}, 0.14f, Bark).MirrorX().MirrorZ();
    p.Block({0, 9.4f, 0}, {4, 0.9f, 4}, p.palette.metal, {0.1f, 0.1f});
    p.Block({-0.8f, 8.15f, -1.6f}, {0.5f, 0.45f, 0.4f}, p.Lamp({-0.8f, 8.35f, -1.9f}, 2));
}

void Tent(PropDraft& p) {
    const Color cloth = p.OneOf({Olive, Canvas});
    p.Extrude(
         {.outline = {{-2.3f, -0.3f}, {-2, 1.6f}, {0, 3}, {2, 1.6f}, {2.3f, -0.3f}}, .depth = 5.5f, .material = cloth})
        .Flat();
    // The cloth's front is at -2.75, half the depth. The dark opening lies 0.03 before it and the
    // flaps a little further out.
    p.Polygon({{-0.8f, 0, -2.78f}, {0, 2.3f, -2.78f}, {0.8f, 0, -2.78f}}, Soot);
    p.Polygon({{0.8f, 0, -2.8f}, {0, 2.3f, -2.8f}, {1.3f, 0.7f, -2.9f}}, cloth.Shaded(1.25f)).MirrorX();
    p.Rod({2, 1.6f, 2.6f}, {3.2f, -0.2f, 2.8f}, 0.03f, Chalk).MirrorX().MirrorZ();
}

void Sandbags(PropDraft& p) {
    for (int course = 0; course < 3; ++course) {
        // Integer division gives four bags in the first two courses and three in the top one.
        for (int i = 0; i < 4 - course / 2; ++i) {
            // The comparisons count as 0 or 1: the second course shifts by 0.1 and the third by
            // 0.3, so joints do not line up. The top course starts at -0.78.
            const float x = 0.72f * (i - 1.5f) + 0.3f * (course > 0) - 0.2f * (course == 1);
            // Depth grows with the square of x, bending the wall into an arc whose ends lie about
            // 0.14 further back. Bags are 0.26 high on steps of 0.24, so they sink into one
            // another.
            p.Block({x, 0.24f * course, 0.12f * x * x}, {0.74f, 0.26f, 0.5f}, Canvas.Shaded(p.Vary(0.85f, 1.1f)),
                    {0.84f, 0.72f})
                .Smooth();
        }
    }
}

void Target(PropDraft& p) {
    p.Rod({0.55f, -0.2f, 0.08f}, {0.55f, 2, 0.08f}, 0.1f, Timber).MirrorX();
    p.Block({0, 0.9f, 0}, {1.4f, 1.4f, 0.06f}, Chalk);
    for (int ring = 0; ring < 3; ++ring) {
        // Each smaller disc lies 0.012 before the last, which keeps it visible. Radii 0.58, 0.38
        // and 0.18 alternate dark, pale, dark.
        p.Disc({0, 1.6f, -0.045f - 0.012f * ring}, 0.58f - 0.2f * ring, ring % 2 ? Chalk : Soot, 12);
    }
}

void Bunker(PropDraft& p) {
    const Color concrete = p.palette.concrete;
    const float radius = p.Vary(3.4f, 4.4f);
    // The profile steps in by 0.4 between 1.5 and 2.05 and out again under the roof, which makes a
    // firing slit all the way round. The test near 1.78 matches the middle of that recessed wall
    // and blackens it alone.
    p.Lathe({.profile = {{radius + 0.6f, -1},
                         {radius, 1.5f},
                         {radius - 0.4f, 1.5f},
                         {radius - 0.4f, 2.05f},
                         {radius + 0.25f, 2.05f},
                         {radius + 0.1f, 2.8f},
                         {radius - 1.2f, 3.4f}},
             .material = concrete,
             .sides = 8})
        .Flat()
        .Mottle(0.06f)
        .Paint(Soot, [](Vec3 at, Vec3) { return std::abs(at.y - 1.78f) < 0.1f; });
    // Four blocks stand in the slit and fill its height, so the roof looks carried and the slit is
    // split into four.
    p.Block({radius - 0.3f, 1.5f, 0}, {0.5f, 0.6f, 0.8f}, concrete).RepeatAround(4, AxisY);
    p.Block({radius + 0.8f, -1, 0.5f}, {4, 3.2f, 3.6f}, concrete.Shaded(0.9f), {0.9f, 0.85f});
    p.Rod({0.8f, 3, 0.5f}, {0.8f, 6.2f, 0.5f}, 0.06f, Soot);
}

/// A gate into the ground, between buttresses.
void Blockhouse(PropDraft& p) {
    p.Block({0, -1, 0}, {15, 6.5f, 9}, p.palette.concrete, {0.88f, 0.9f});
    p.Block({0, 5.3f, -0.3f}, {14.4f, 0.8f, 9.2f}, p.palette.concrete.Shaded(0.85f));
    p.Block({3.3f, -1, -4.6f}, {1, 6.3f, 2.4f}, p.palette.concrete.Shaded(0.9f), {1, 0.4f}).MirrorX();
    // The leaf and its mirror image run from 0.05 to 2.65 on either side, leaving a dark joint of
    // 0.1 in the middle.
    p.Block({1.35f, 0, -4.4f}, {2.6f, 3.9f, 0.4f}, p.palette.accent).MirrorX();
    p.Panel({-2.3f, 0.6f, -4.63f}, {0.4f, 0.7f}, Ochre).Repeat(7, {0.77f, 0, 0});
    p.Panel({5.3f, 3.4f, -4.3f}, {1.6f, 0.35f}, Soot).MirrorX();
    p.Block({0, 4.3f, -4.4f}, {0.7f, 0.25f, 0.4f}, p.Lamp({0, 4.3f, -4.8f}, 1.4f));
}

void Hedgehog(PropDraft& p) {
    // The beam's midpoint is within 0.03 of the axis, at a height of 0.5, so its three copies
    // cross there.
    p.Beam({.from = {-0.7f, -0.1f, 0}, .to = {0.65f, 1.1f, 0}, .size = {0.13f, 0.13f}, .material = Rust.Shaded(0.7f)})
        .RepeatAround(3, AxisY);
}

void Radar(PropDraft& p) {
    p.Block({0, -1, 0}, {6, 4, 6}, p.palette.concrete);
    if (p.variant == 0) {
        p.Drum({0, 3, 0}, 2.4f, 4, p.palette.metal);
        // The dome's centre is at 10 and its lowest point at 5.75, so it sinks into the drum,
        // which ends at 7.
        p.Ellipsoid({.at = {0, 10, 0}, .size = Vec3(8.5f), .material = Chalk, .sides = 10}).Flat().Mottle(0.04f);
        return;
    }
    p.Lattice({0, 3, 0}, 5.5f, 3, 1, 3, p.palette.metal);
    // A draft of its own lets the bowl and its struts tilt as one before they are lifted onto the
    // lattice, whose top is at 8.5.
    PropDraft dish(p.palette, 0);
    dish.Lathe({.profile = {{0.1f, -0.2f}, {2.6f, 0.4f}, {4.4f, 1.7f}, {2.5f, 0.6f}, {0.1f, 0.1f}},
                .hollow = true,
                .material = Chalk});
    dish.Rod({3.4f, 1.1f, 0}, {0, 4, 0}, 0.12f, p.palette.metal).RepeatAround(3, AxisY);
    p.Add(dish).Rotate({-58, 35, 0}).Move({0, 8.8f, 0});
}

void Mast(PropDraft& p) {
    p.Lattice({0, -1, 0}, 23, 2.4f, 0.5f, 9, p.palette.metal);
    // The second dish hangs on the other side at x = -0.6 and three metres lower, at 14.
    p.Tube({.from = {0.6f, 17, -0.4f}, .to = {0.6f, 17, -1}, .radius = 0.9f, .material = Chalk})
        .Repeat(2, {-1.2f, -3, 0});
    p.Rod({0, 22, 0}, {0, 26, 0}, 0.14f, p.Beacon({.at = {0, 26, 0}, .color = Rgb(0xff5040), .halo = 1.2f}));
}

/// An arched hut, with its door to the front.
void Arched(PropDraft& p, float radius, float depth, Color sheet) {
    const float front = -depth / 2;
    // The outline climbs from a metre below ground, follows the half circle in eight steps and
    // goes down again on the far side, so the walls have footings. Only the end walls, whose
    // normals point along z, are painted lighter.
    p.Extrude({.outline = Joined({{{radius, -1}}, Arc({0, 0}, radius, 0, 180, 8), {{-radius, -1}}}),
               .depth = depth,
               .material = sheet})
        .Paint(sheet.Shaded(1.25f), [](Vec3, Vec3 n) { return std::abs(n.z) > 0.9f; });
    // Three ribs half a depth apart stand at the front, the middle and the back: -5, 0 and 5 for a
    // depth of 10.
    p.Torus({.at = {0, 0, front},
             .radius = radius,
             .thickness = radius * 0.07f,
             .arc = {0, 180},
             .material = sheet.Shaded(0.7f),
             .sides = 8,
             .tubeSides = 3})
        .Repeat(3, {0, 0, depth / 2});
}

void Barracks(PropDraft& p) {
    Arched(p, 3.4f, 10, p.OneOf({Olive, p.palette.metal}));
    p.Panel({0, 1.05f, -5.04f}, {1.1f, 2.1f}, Bark);
    // One lamp in the middle, at x = 0, serves both windows, because the panel is mirrored after
    // Lamp has been called.
    p.Panel({1.7f, 1.5f, -5.04f}, {0.9f, 0.8f}, p.Lamp({0, 2.5f, -5.2f}, 0.8f)).MirrorX();
}

void Hangar(PropDraft& p) {
    Arched(p, 10, 22, p.OneOf({p.palette.metal.Shaded(1.2f), Olive}));
    // The doors stay dark; at night a row of lit panes over them tells of the lamps inside.
    p.Panel({0, 3, -11.05f}, {13, 6}, Soot);
    if (p.palette.isLit) p.Panel({0, 5.3f, -11.07f}, {12.4f, 0.9f}, Surface(p.palette.lamp.Shaded(0.8f)).Glowing());
    // Two leaves on either side cover 1.75 to 6.5, ending flush with the dark opening's edge at
    // 6.5 and leaving 3.5 metres open in the middle.
    p.Block({2.9f, 0, -11.2f}, {2.3f, 6.1f, 0.2f}, p.palette.accent).Repeat(2, {2.45f, 0, 0}).MirrorX();
    p.Disc({0, 7.9f, -11.08f}, 1.1f, Chalk, 6);
}

void ArmyTruck(PropDraft& p) {
    p.Wheels({-2.2f, -1, 2.1f}, 0.55f, 2.3f);
    p.Block({0, 0.7f, 0}, {6.4f, 0.75f, 2.1f}, Olive.Shaded(0.85f));
    p.Block({2.5f, 1.1f, 0}, {1.5f, 0.7f, 1.7f}, Olive, {0.95f, 0.85f});
    p.Block({1.3f, 1.45f, 0}, {1.4f, 1.15f, 2.1f}, Olive, {0.85f, 0.95f});
    p.Panel({1.3f, 2.15f, -1.05f}, {0.85f, 0.5f}, Glass).MirrorZ();
    // The canvas is placed by its centre: it spans 1.35 to 3.05 and so dips 0.1 into the bed,
    // whose top is at 1.45.
    p.Box({.at = {-1.35f, 2.2f, 0}, .size = {3.7f, 1.7f, 2.25f}, .bevel = 0.25f, .material = Canvas.Shaded(0.85f)});
}

void Flag(PropDraft& p) {
    p.Rod({0, -0.3f, 0}, {0, 6, 0}, 0.08f, Chalk);
    // The cloth starts at the pole with u = 0, sags by 0.25 at the free end and ripples along its
    // length with the sine.
    const auto cloth = [](float u, float v) {
        return Vec3(1.9f * u, 4.7f + 1.2f * v - 0.25f * u * u, 0.18f * std::sin(7 * u));
    };
    p.Grid({.point = cloth, .material = p.palette.accent, .columns = 4, .rows = 3})
        .Paint(Chalk, [](Vec3 at, Vec3) { return std::abs(at.y - 5.22f) < 0.2f; })
        .TwoSided();
}

/// A climbing wall and a row of bars.
void AssaultCourse(PropDraft& p) {
    // Planks 0.42 high at steps of 0.46 leave gaps of 0.04 to climb by.
    p.Block({-3.5f, 0, 0}, {2.6f, 0.42f, 0.14f}, Timber).Repeat(6, {0, 0.46f, 0}).Mottle(0.1f);
    p.Rod({-4.8f, -0.3f, 0}, {-4.8f, 3, 0}, 0.22f, Bark).Repeat(2, {2.6f, 0, 0});
    p.Rod({0, -0.3f, 0.5f}, {0, 2.4f, 0.5f}, 0.18f, Bark).Repeat(2, {4.5f, 0, 0}).MirrorZ();
    p.Rod({0, 2.4f, 0.5f}, {4.5f, 2.4f, 0.5f}, 0.14f, Timber).MirrorZ();
    p.Rod({0.5f, 2.4f, -0.5f}, {0.5f, 2.4f, 0.5f}, 0.06f, Zinc).Repeat(6, {0.7f, 0, 0});
}

/// A quartered board for measuring cameras.
void Marker(PropDraft& p) {
    p.Rod({0, -0.3f, 0.06f}, {0, 1.5f, 0.06f}, 0.08f, p.palette.metal);
    p.Block({0, 1.2f, 0}, {0.8f, 0.8f, 0.05f}, White);
    // The copy is shifted by its own size both across and up, so two opposite quarters are
    // coloured and the white board shows in the others.
    p.Panel({-0.18f, 1.42f, -0.04f}, {0.36f, 0.36f}, p.palette.accent).Repeat(2, {0.36f, 0.36f, 0});
}

}  // namespace

std::vector<PropRecipe> MilitaryProps() {
    return {{"watchtower", Watchtower},
            {"tent", Tent, 2},
            {"sandbags", Sandbags, 2},
            {"target", Target},
            {"bunker", Bunker, 2},
            {"blockhouse", Blockhouse},
            {"hedgehog", Hedgehog},
            {"radar", Radar, 2},
            {"mast", Mast},
            {"barracks", Barracks, 2},
            {"hangar", Hangar, 2},
            {"army truck", ArmyTruck},
            {"flag", Flag},
            {"marker", Marker},
            {"assault course", AssaultCourse}};
}

}  // namespace content
