/*
 * Turns the few shapes that props need into calls on the mesh builder, saving triangles by leaving
 * out faces that are not seen. A recipe calls these methods on a draft, and each returns the new
 * piece for further painting or moving. Random details come from the draft's single generator, so
 * the order of calls decides what a variant looks like. Lamps are gathered in a list beside the
 * mesh, and Finish, which must come last, shades the whole and hands over both.
 */
#include "content/models/props/PropDraft.h"

#include <algorithm>

namespace content {
using namespace engine;

namespace {

// The limit lets through only faces within about 8 degrees of straight down, so slanted undersides
// are kept.
bool FacesDown(Vec3, Vec3 normal) {
    return normal.y < -0.99f;
}

}  // namespace

Piece& PropDraft::Block(Vec3 foot, Vec3 size, Surface surface, Vec2 taper) {
    Piece& box = Box({.at = foot + AxisY * (size.y / 2), .size = size, .taper = taper, .material = surface});
    constexpr float EyeLevel = 1.5f;  // what starts above it is seen from below
    // The bottom also stays when the foot is below the origin, as it is for a prop that hangs.
    // Only the foot passed in counts, not a later Move: a block at 0.55 loses its bottom even if
    // it is raised afterwards.
    return foot.y < 0 || foot.y > EyeLevel ? box : box.Remove(FacesDown);
}

Piece& PropDraft::Drum(Vec3 foot, float radius, float height, Surface surface, int sides, float taper) {
    return Tube({.from = foot,
                 .to = foot + AxisY * height,
                 .radius = radius,
                 .endRadius = radius * taper,
                 .material = surface,
                 .sides = sides})
        .Remove(FacesDown);
}

Piece& PropDraft::Rod(Vec3 from, Vec3 to, float thickness, Surface surface) {
    // A triangle whose corners lie 0.6 of the thickness from its centre has sides about 1.04 times
    // the thickness, so the bar looks as wide as asked. Its faces turn by 120 degrees at each
    // edge, which is within the 130 given to Smooth.
    constexpr float RadiusPerThickness = 0.6f;
    return Tube({.from = from,
                 .to = to,
                 .radius = thickness * RadiusPerThickness,
                 .material = surface,
                 .ends = shapes::Ends::Open,
                 .sides = 3})
        .Smooth(130);
}

Piece& PropDraft::Panel(Vec3 center, Vec2 size, Surface surface) {
    const Vec3 right = AxisX * (size.x / 2), up = AxisY * (size.y / 2);
    // The order of the corners makes the panel face -z; reversing it would turn the panel's back
    // to the front.
    return Polygon({center - right - up, center - right + up, center + right + up, center + right - up}, surface);
}

Piece& PropDraft::Disc(Vec3 center, float radius, Surface surface, int sides) {
    std::vector<Vec3> corners;
    corners.reserve(sides);
    // The negative angle gives the corners the same winding as in Panel, and so the same facing.
    for (int i = 0; i < sides; ++i) corners.push_back(center + Vec3(radius * Direction(-360.f * i / sides), 0));
    return Polygon(corners, surface);
}

Piece& PropDraft::Lump(Vec3 center, Vec3 size, Surface surface, int sides) {
    // One seed serves both the dents and the mottling, and it is drawn anew for each lump so that
    // no two need look alike. The dents scale with the smallest extent, which keeps a flat lump
    // from being torn: a size of 0.3, 0.2, 0.25 gives 0.034.
    const int seed = _random.RangeInt(0, 1000);
    return Ellipsoid({.at = center,
                      .size = size,
                      .turn = {0, Vary(-25, 25), 0},
                      .material = surface,
                      .sides = sides,
                      .rings = sides / 2 + 1})
        .Jitter(0.17f * std::min({size.x, size.y, size.z}), seed)
        .Mottle(0.07f, seed);
}

Piece& PropDraft::Roof(Vec3 foot, Vec3 size, Surface surface) {
    // The gable is drawn across the roof, with size.z as its width, and the quarter turn lays the
    // extrusion along x.
    const Outline gable{{-size.z / 2, 0}, {0, size.y}, {size.z / 2, 0}};
    return Extrude({.at = foot, .outline = gable, .depth = size.x, .turn = {0, -90, 0}, .material = surface}).Flat();
}

Piece& PropDraft::Lattice(Vec3 foot, float height, float footWidth, float topWidth, int bays, Surface surface) {
    const float thickness = 0.06f + 0.008f * height;
    const auto corner = [&](int level, float side) {
        const float share = static_cast<float>(level) / bays;
        const float half = Lerp(footWidth, topWidth, share) / 2;
        return Vec3(side * half, height * share, -half);
    };
    // One side is built in a draft of its own with a single leg, and the four copies around the
    // axis supply the other legs. The copies must be made before the move to the foot, while the
    // axis still runs through the middle.
    PropDraft face(palette, variant);
    face.Rod(corner(0, 1), corner(bays, 1), thickness, surface);
    for (int bay = 0; bay < bays; ++bay) {
        // Each brace starts on the side where the last one ended: bay 0 goes from left to right,
        // bay 1 from right to left.
        const float side = bay % 2 ? 1 : -1;
        const Vec3 from = corner(bay, side), to = corner(bay + 1, -side), half = AxisY * (thickness * 0.5f);
        face.Polygon({from - half, from + half, to + half, to - half}, surface).TwoSided();
    }
    return Add(face).RepeatAround(4, AxisY).Move(foot);
}

Piece& PropDraft::Truss(Vec3 from, Vec3 to, float depth, int bays, Surface surface) {
    const Vec3 down = -AxisY * depth;
    PropDraft truss(palette, variant);
    truss.Rod(from, to, depth * 0.18f, surface).Repeat(2, down);
    for (int bay = 0; bay < bays; ++bay) {
        // Odd joints drop to the lower bar, which makes the zigzag. With 4 bays it ends at the top
        // again, with an odd number at the bottom.
        const auto joint = [&](int i) { return Lerp(from, to, static_cast<float>(i) / bays) + down * float(i % 2); };
        truss.Rod(joint(bay), joint(bay + 1), depth * 0.11f, surface);
    }
    return Add(truss);
}

void PropDraft::Wheels(std::initializer_list<float> axles, float radius, float width) {
    for (const float x : axles) {
        const Vec3 hub{x, radius, -width / 2};
        Tube({.from = hub, .to = {x, radius, width / 2}, .radius = radius, .material = stock::Soot});
        Disc(hub - AxisZ * 0.01f, radius * 0.55f, stock::Zinc, 6).MirrorZ();
    }
}

void PropDraft::Windows(const Glazing& glazing) {
    constexpr float Proud = 0.06f;  // metres; enough for the depth buffer at any distance drawn
    constexpr float ShareLit = 0.45f;
    for (const float turn : {0.f, 90.f, -90.f}) {
        const float width = turn == 0 ? glazing.size.x : glazing.size.z;
        const float out = (turn == 0 ? glazing.size.z : glazing.size.x) / 2 + Proud;
        const int columns = std::max(1, static_cast<int>(width / glazing.pitch.x));
        const Vec2 pane{std::min(glazing.pane.x, width - 1), glazing.pane.y};
        // A row is placed only if its top stays 0.3 below the block's. With the default glazing on
        // a block 10 high, rows start at 1.2, 4.4 and 7.6. The vertical pitch must be positive, or
        // the loop would not end.
        for (float y = glazing.sill; y + pane.y < glazing.size.y - 0.3f; y += glazing.pitch.y) {
            for (int column = 0; column < columns; ++column) {
                // Chance is drawn only when the palette is lit, so one variant can differ in its
                // later random details between lit and unlit settings.
                const Surface glass = palette.isLit && _random.Chance(ShareLit)
                                          ? Surface(palette.lamp.Shaded(Vary(0.65f, 1))).Glowing()
                                          : Surface(glazing.glass.Shaded(Vary(0.8f, 1.25f)));
                const Vec3 center{(column - (columns - 1) / 2.f) * glazing.pitch.x, y + pane.y / 2, -out};
                Panel(center, pane, glass).Rotate({0, turn, 0}).Move(glazing.foot);
            }
        }
    }
}

Surface PropDraft::Lamp(Vec3 at, float halo, float range) {
    return palette.isLit ? Beacon({at, palette.lamp, halo, range}) : Surface(stock::Chalk);
}

Surface PropDraft::Beacon(const PropLamp& lamp) {
    // The position is stored as given and does not follow a piece that is moved later. It must be
    // in the finished prop's coordinates, and on the draft that is finished.
    _lamps.push_back(lamp);
    return Surface(Lerp(lamp.color, White, 0.4f)).Glowing();
}

Prop PropDraft::Finish() {
    Piece& all = All();
    // Snow goes on slopes of up to about 52 degrees. It is painted before the tint so that the
    // shade at the foot falls on it too.
    if (palette.isSnowy) all.Paint(Rgb(0xf2f6fc), [](Vec3, Vec3 normal) { return normal.y > 0.62f; });
    const Bounds bounds = all.GetBounds();
    // A prop that reaches further below its origin than above it counts as hanging and gets no
    // shade, having no foot on the ground. For a standing one 2 high, the shade fades out at 1.2;
    // from about 8.3 upwards the limit is 5.
    const bool hangs = bounds.max.y < -bounds.min.y;
    if (!hangs) {
        const float shadedUpTo = std::min(0.6f * bounds.max.y, 5.f);
        all.Tint([=](Vec3 point) { return Lerp(Color{0.72f, 0.72f, 0.77f}, White, point.y / shadedUpTo); });
    }
    return {Build(), _lamps};
}

}  // namespace content
