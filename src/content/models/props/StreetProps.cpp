// Roads, their furniture and their traffic at rest.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// The nose points to +x. The cabin is a single tapered box of glass whose upward face is painted
// as the roof, and the thin block forms the pillars: at 1.63 wide against 1.6 it stands just clear
// of the glass on both sides. Wheels are left to the caller.
void CarBody(PropDraft& p, Color paint, Color glass) {
    const Outline side{{-2.1f, 0.3f}, {-2.1f, 0.85f}, {-1.4f, 0.95f}, {1, 0.95f}, {2.05f, 0.75f}, {2.1f, 0.3f}};
    p.Extrude({.outline = side, .depth = 1.7f, .material = paint}).Flat();
    p.Box({.at = {-0.25f, 1.18f, 0},
           .size = {2.6f, 0.48f, 1.6f},
           .taper = {0.56f, 0.82f},
           .lean = {-0.1f, 0},
           .material = glass})
        .Paint(paint, [](Vec3, Vec3 n) { return n.y > 0.95f; });
    p.Block({-0.3f, 0.95f, 0}, {0.12f, 0.48f, 1.63f}, paint, {1, 0.82f});
}

// The choice follows the variant, so Lorry can call this several times and get one matching
// colour.
Color CarPaint(PropDraft& p) {
    return p.OneOf({Rgb(0x3f6fb0), Chalk, Rgb(0x4f9a78), Rgb(0xd8b850), Rgb(0x8a4a68)});
}

void Car(PropDraft& p) {
    CarBody(p, CarPaint(p), Glass);
    p.Wheels({-1.3f, 1.3f}, 0.34f, 1.78f);
    // The tail lights are laid out facing -z, mirrored into a pair and then turned to x = -2.11,
    // just behind the tail at -2.1. Mirroring after the turn would put the second pair on the nose
    // instead.
    p.Panel({0.55f, 0.7f, -2.11f}, {0.4f, 0.14f}, Brick).MirrorX().Rotate({0, 90, 0});
}

void Wreck(PropDraft& p) {
    CarBody(p, Lerp(p.palette.accent, Rust, p.Vary(0.3f, 0.9f)), Soot);
    p.Wheels({-1.3f}, 0.34f, 1.78f);
    // This must come last, as All takes in only what has been built. The tilt of -6 degrees lowers
    // the +x end, where the wheels are left out, so the wreck rests on its nose.
    p.All().Mottle(0.14f).Rotate({3, 0, -6}).Move({0, -0.14f, 0});
}

void Lorry(PropDraft& p) {
    p.Wheels({-2.4f, 2.3f}, 0.5f, 2.3f);
    p.Block({0, 0.55f, 0}, {7, 0.4f, 2}, Soot);
    p.Block({2.6f, 0.8f, 0}, {1.8f, 1, 2.2f}, CarPaint(p));
    p.Block({2.55f, 1.8f, 0}, {1.7f, 0.75f, 2.15f}, Glass, {0.8f, 0.92f}).Paint(CarPaint(p), [](Vec3, Vec3 n) {
        return n.y > 0.9f;
    });
    p.Block({-1, 0.95f, 0}, {5.1f, 2.4f, 2.35f}, Chalk);
    p.Panel({-1, 1.9f, -1.2f}, {5.1f, 0.55f}, CarPaint(p)).MirrorZ();
}

/// Its arm reaches towards the lane.
void StreetLamp(PropDraft& p) {
    p.Drum({0, -0.3f, 0}, 0.13f, 1.2f, p.palette.metal, 5);
    p.Tube({.via = {{0, 6.2f, 0}},
            .to = {0, 6.5f, -1.8f},
            .radius = 0.07f,
            .bend = 0.7f,
            .material = p.palette.metal,
            .ends = shapes::Ends::Open,
            .sides = 4,
            .steps = 2});
    p.Block({0, 6.42f, -2}, {0.36f, 0.16f, 0.9f}, p.palette.metal, {0.6f, 0.8f});
    // The glass sits directly under the housing. Its foot is above eye level, so Block keeps the
    // bottom face, the one seen from the street. Lamp also registers the light, but only in a lit
    // setting; otherwise the glass is plain chalk.
    p.Block({0, 6.34f, -2}, {0.28f, 0.08f, 0.7f}, p.Lamp({0, 6.1f, -2}, 1.4f, 14));
    if (!p.palette.isLit) p.Panel({0.42f, 4.4f, 0}, {0.62f, 1.5f}, p.palette.accent).TwoSided();
}

void TrafficLight(PropDraft& p) {
    p.Rod({0, -0.3f, 0}, {0, 3, 0}, 0.12f, p.palette.metal);
    p.Block({0, 2.7f, 0}, {0.4f, 1.1f, 0.32f}, Soot);
    // The two upper lights are dull and only the green one below them glows. That glow is in the
    // surface alone and adds no lamp to the prop.
    p.Disc({0, 3.25f, -0.17f}, 0.12f, Rust.Shaded(0.6f), 6).Repeat(2, {0, 0.32f, 0});
    p.Disc({0, 2.92f, -0.17f}, 0.12f, Surface(Rgb(0x60f090)).Glowing(), 6);
}

void Bench(PropDraft& p) {
    p.Block({0, 0.42f, 0}, {1.8f, 0.07f, 0.5f}, Timber);
    p.Block({0, 0.6f, 0.26f}, {1.8f, 0.14f, 0.05f}, Timber).Repeat(2, {0, 0.19f, 0.03f});
    p.Block({0.7f, 0, 0.05f}, {0.07f, 0.44f, 0.5f}, Soot).MirrorX();
    p.Rod({0.7f, 0.4f, 0.3f}, {0.7f, 0.9f, 0.35f}, 0.06f, Soot).MirrorX();
    p.Drum({1.5f, 0, 0}, 0.22f, 0.75f, p.palette.accent, 6, 1.15f);
}

void Planter(PropDraft& p) {
    p.Block({0, 0, 0}, {2.4f, 0.4f, 0.9f}, p.palette.concrete.Shaded(1.15f));
    p.Lump({0, 0.5f, 0}, {2.3f, 0.65f, 0.85f}, p.palette.foliage, 7);
    for (int i = 0; i < 6; ++i) {
        // The blossoms are spread evenly from -0.85 to 0.85. Their colour goes by the variant, so
        // all six match.
        p.Drum({0.34f * i - 0.85f, p.Vary(0.66f, 0.76f), p.Vary(-0.25f, 0.1f)}, 0.1f, 0.1f,
               p.OneOf({Rgb(0xf08cb4), Chalk}), 4, 0);
    }
}

void BusStop(PropDraft& p) {
    p.Block({0, 2.4f, 0}, {4.2f, 0.14f, 1.7f}, p.palette.accent);
    p.Rod({1.9f, 0, 0.6f}, {1.9f, 2.4f, 0.6f}, 0.1f, p.palette.metal).MirrorX().MirrorZ();
    p.Panel({0, 1.35f, 0.6f}, {3.8f, 1.8f}, Rgb(0xa0c4d4)).TwoSided();
    p.Panel({1.2f, 1.35f, 0.57f}, {1.1f, 1.6f}, Rgb(0xe890a8));
    p.Block({-0.5f, 0.42f, 0.35f}, {2.2f, 0.08f, 0.4f}, Timber);
}

void Billboard(PropDraft& p) {
    const float glow = p.palette.isLit ? 0.9f : 0.3f;
    // Everything on the poster goes through this, so it glows faintly even in an unlit setting and
    // stays readable.
    const auto ink = [glow](Color color) { return Surface(color).Glowing(glow); };
    p.Block({2.2f, -1, 0.3f}, {0.35f, 7, 0.35f}, p.palette.metal).MirrorX();
    p.Block({0, 5, 0}, {8.4f, 3.9f, 0.25f}, p.palette.metal);
    // The layers step towards the viewer, from -0.16 for the ground to -0.2 for the disc and the
    // lines and -0.24 for the dark shape, so each covers the one behind without flicker.
    p.Panel({0, 6.95f, -0.16f}, {8, 3.5f}, ink(p.OneOf({Rgb(0x2a5ca8), Rgb(0xc8487c), Rgb(0x2c8c6c)})));
    p.Disc({-2.3f, 7.1f, -0.2f}, 1.2f, ink(Rgb(0xffe2a0)), 12);
    p.Polygon(
        {{-4, 5.2f, -0.24f}, {-2.8f, 7, -0.24f}, {-2, 6.1f, -0.24f}, {-1.4f, 6.6f, -0.24f}, {-0.2f, 5.2f, -0.24f}},
        ink(Rgb(0x1c2848)));
    for (int line = 0; line < 3; ++line) {
        const float width = 3.6f - 0.8f * line;
        // Half the width is added to the centre, so all three lines start at x = -0.2 while their
        // widths shrink from 3.6 to 2. The first is taller, as a headline.
        p.Panel({width / 2 - 0.2f, 7.8f - 0.8f * line, -0.2f}, {width, line ? 0.28f : 0.62f}, ink(Chalk));
    }
}

/// It faces the oncoming rider, from an arm on the far side.
void RoadSign(PropDraft& p) {
    p.Block({0, -0.3f, 0}, {0.3f, 8.3f, 0.3f}, Zinc);
    p.Truss({0, 7.9f, 0}, {0, 7.9f, -4.2f}, 0.7f, 4, Zinc);
    // The board is built upright and facing -z, then turned to face -x and hung under the truss as
    // one. Its own variant is fixed at 0, so the colour has to be chosen through p.
    PropDraft board(p.palette, 0);
    board.Block({0, 6.5f, 0}, {3.6f, 2, 0.1f}, Chalk);
    board.Panel({0, 7.5f, -0.08f}, {3.45f, 1.85f}, p.OneOf({Rgb(0x237a52), Rgb(0x2a5ca8)}));
    board.Panel({-0.45f, 7.3f, -0.11f}, {1.9f, 0.24f}, Chalk).Repeat(2, {0, 0.55f, 0});
    board.Polygon({{0.8f, 7.5f, -0.11f}, {1.15f, 8.1f, -0.11f}, {1.5f, 7.5f, -0.11f}}, Chalk);
    board.Panel({1.15f, 7.2f, -0.11f}, {0.22f, 0.6f}, Chalk);
    p.Add(board).Rotate({0, 90, 0}).Move({-0.2f, 0, -2.3f});
}

/// Thirty metres of road, whose surface is at `y`.
void Carriageway(PropDraft& p, float y) {
    p.Block({0, y - 1, 0}, {30, 1, 8}, Rgb(0x63666e));
    // The dash is laid flat before it is raised, since the turn is about the origin. Six copies at
    // steps of 5 run from -12.5 to 12.5.
    p.Panel({-12.5f, 0, 0}, {2.4f, 0.2f}, Chalk).Rotate({90, 0, 0}).Move({0, y + 0.04f, 0}).Repeat(6, {5, 0, 0});
    for (int side = -1; side <= 1; side += 2) {
        if (p.Vary(0, 1) < 0.3f) continue;
        // The two seeds differ by 2 and there are five paints, so cars facing each other never
        // match.
        PropDraft car(p.palette, p.variant * 2 + side + 1);
        CarBody(car, CarPaint(car), Glass);
        // The turn is 0 for the side at -2 and 180 for the other, so traffic runs both ways. These
        // cars have no wheels: lowering them by 0.25 leaves the body, which starts at 0.3, only 5
        // cm above the road.
        p.Add(car).Rotate({0, 90.f + 90 * side, 0}).Move({p.Vary(-12, 12), y - 0.25f, 2.f * side});
    }
}

void Road(PropDraft& p) {
    Carriageway(p, 0.25f);
}

/// Thirty metres of road on a pier.
void Viaduct(PropDraft& p) {
    constexpr float Height = 14;
    const Color concrete = p.palette.concrete.Shaded(1.1f);
    Carriageway(p, Height);
    p.Block({0, Height - 1.1f, 4.1f}, {30, 1.8f, 0.35f}, concrete).MirrorZ();
    p.Panel({0, Height - 0.5f, -4.33f}, {30, 0.35f}, p.palette.accent);
    // The pier's head widens from 2.6 to 7.8 across the road, just within the deck's 8. It spans
    // 11 to 13, from the top of the shaft to the underside of the deck, so a change to any of
    // these heights must be carried through the others.
    p.Block({0, Height - 3, 0}, {1.8f, 2, 2.6f}, concrete, {1, 3});
    p.Block({0, -3, 0}, {1.8f, Height, 2.6f}, concrete);
}

// Draws four abstract letters, each a dark outline, a coloured fill and a dark bar. The fill lies
// 6 mm and the bar 11 mm in front of the outline, while the next letter starts at 12 mm, so each
// letter covers the one before it cleanly. Raising the inner offsets past 12 mm would mix them.
void Tag(PropDraft& p, Vec3 at, float size) {
    constexpr std::array Inks{Rgb(0xe858a0), Rgb(0x78d858), Rgb(0x8868e8), Rgb(0xf8e070), Rgb(0x48a0f0)};
    for (int letter = 0; letter < 4; ++letter) {
        const Vec3 center = at + Vec3(size * (letter - 1.5f), size * p.Vary(-0.15f, 0.15f), -0.012f * letter);
        const int sides = 3 + static_cast<int>(p.Vary(0, 4));
        const Vec3 turn{0, 0, p.Vary(0, 90)};
        p.Disc(center, size * 0.85f, Soot, sides).Rotate(turn, center);
        // The whole-number division groups the letters in pairs: variant 1 takes inks 1, 1, 3, 3.
        p.Disc(center - AxisZ * 0.006f, size * 0.68f, Inks[(p.variant + letter / 2 * 2) % Inks.size()], sides)
            .Rotate(turn, center);
        p.Panel(center - AxisZ * 0.011f, {size * 0.14f, size * 0.6f}, Soot).Rotate(turn, center);
    }
}

void GraffitiWall(PropDraft& p) {
    p.Block({0, -0.5f, 0}, {8, 3.3f, 0.35f}, p.OneOf({p.palette.concrete, Rgb(0x5f8fb0), p.palette.wall}));
    p.Block({0, 2.8f, 0}, {8.1f, 0.14f, 0.5f}, Chalk);
    Tag(p, {p.Vary(-0.8f, 0.8f), 1.45f, -0.2f}, 1.15f);
}

void HalfPipe(PropDraft& p) {
    // The curve rises from about 0.1 at x = 1.5 to about 2.5 at x = 4.3, where it meets the flat
    // deck.
    const Outline side = Joined({{{1, 0}}, Arc({1.5f, 2.9f}, 2.8f, -90, -8, 5), {{5.4f, 2.5f}, {5.4f, 0}}});
    const Color paint = p.OneOf({Rgb(0x8868c8), p.palette.accent, Rgb(0xd8689c)});
    p.Extrude({.outline = side, .depth = 5, .material = paint})
        .Paint(Rgb(0xe0cca4), [](Vec3, Vec3 n) { return std::abs(n.z) < 0.5f && n.x < 0.5f; })
        .MirrorX();
    // A truss hangs below its line: from 3.5 with a depth of 1, its lower bar lies at the deck's
    // height of 2.5 and the whole serves as a railing.
    p.Truss({5.3f, 3.5f, -2.4f}, {5.3f, 3.5f, 2.4f}, 1, 4, Zinc).MirrorX();
    Tag(p, {4.3f, 0.6f, -2.52f}, 0.42f);
}

void FunBox(PropDraft& p) {
    // The taper shortens the top to 2.4 of the 6 metres, which turns both ends into ramps and
    // leaves the long sides upright for the paint.
    p.Block({0, 0, 0}, {6, 0.7f, 2.4f}, p.palette.concrete.Shaded(1.15f), {0.4f, 1})
        .Paint(p.OneOf({Rgb(0xd8689c), p.palette.accent}), [](Vec3, Vec3 n) { return std::abs(n.z) > 0.5f; });
    // Only half of the rail is built. It must end at x = 0, where its mirror image carries on.
    p.Tube({.from = {-2.6f, 0, 0},
            .via = {{-2.6f, 0.6f, 0}, {-1.2f, 1.15f, 0}},
            .to = {0, 1.15f, 0},
            .radius = 0.04f,
            .material = Ochre,
            .sides = 4,
            .steps = 1})
        .MirrorX();
}

}  // namespace

// The counts fit the choices made by variant: five paints for the car, five inks for the graffiti
// wall and three grounds for the billboard.
std::vector<PropRecipe> StreetProps() {
    return {{"car", Car, 5},
            {"wreck", Wreck, 2},
            {"lorry", Lorry, 3},
            {"street lamp", StreetLamp},
            {"traffic light", TrafficLight},
            {"bench", Bench},
            {"planter", Planter, 2},
            {"bus stop", BusStop},
            {"billboard", Billboard, 3},
            {"road sign", RoadSign, 2},
            {"road", Road, 5},
            {"viaduct", Viaduct, 5},
            {"graffiti wall", GraffitiWall, 5},
            {"half pipe", HalfPipe, 3},
            {"fun box", FunBox, 2}};
}

}  // namespace content
