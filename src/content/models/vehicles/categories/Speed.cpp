/*
 * Builds five sports bikes from one recipe whose shape is set almost wholly by a Style.
 * SpeedBikes() lists the models, and Speed adds the running gear and tank, then calls Nose for the
 * front fairing and Sides for the flanks and belly, and last routes the exhaust. The nose and tail
 * points in the Style drive the outer silhouette, and other parts are placed relative to them. The
 * Streamlined fairing reaches beyond Sides: it also changes the screen, front mudguard, tail and
 * low silencer.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

enum class Fairing { Half, Full, Streamlined };

// The defaults are a full model, which bike_18_speed uses with only its wheels set. Rows use
// designated initialisers, so they must keep to this order of fields.
struct Style {
    Fairing fairing = Fairing::Full;
    WheelStyle wheels;
    Surface sides = Body;
    // Should differ from sides, or the graphics vanish into the panel; the rows that recolour the
    // sides also set this to Body.
    Surface flash = Trim;  ///< the graphics on the sides
    Surface tank = Body;
    // The foremost x of the fairing and the bottom height of its tip.
    Vec2 nose{1.03f, 0.8f};
    // The end point given to SportTail; under-seat silencers end relative to it as well.
    Vec2 tail{-1.02f, 1.1f};
    bool underSeatPipes = false;
    // Also selects a Gunmetal swing arm and, for a low exhaust, a Bronze silencer.
    bool wings = false;  ///< in place of mirrors
};

// Accepts surfaces that face both upwards and sideways, on either side thanks to abs. A normal of
// (0, 0.7, 0.7) passes, while straight up (0, 1, 0) and straight sideways (0, 0, 1) both fail.
bool OnCheek(Vec3 normal) {
    return normal.y > 0.1f && std::abs(normal.z) > 0.4f;
}

void Nose(Draft& draft, const Style& style) {
    const float x = style.nose.x, y = style.nose.y;
    // The first two stations are fixed where the fairing meets the bike, and the last three follow
    // the tip. The tip's x must stay above 0.84 so that x - 0.2 remains ahead of 0.64; the
    // shortest nose here, 0.95, gives 0.75.
    Piece& nose = Hull(draft.cockpit, {.stations = {{0.46f, 0.76f, 0.98f, 0.46f},
                                                    {0.64f, 0.78f, 1.04f, 0.44f},
                                                    {x - 0.2f, y - 0.02f, y + 0.18f, 0.35f},
                                                    {x - 0.07f, y - 0.015f, y + 0.1f, 0.23f},
                                                    {x, y, y + 0.035f, 0.08f}},
                                       .square = 0.35f,
                                       .taper = 0.25f,
                                       .sides = 16});
    // The dark lamp surround lies between the third and fourth stations, so its limits must change
    // with them. For a tip at 1.03 that is x 0.83 to 0.96.
    Striped(nose).Paint(Soot,
                        [=](Vec3 at, Vec3 normal) { return at.x > x - 0.2f && at.x < x - 0.07f && OnCheek(normal); });
    // Offset by 0.135, the midpoint between 0.2 and 0.07, so the lamp sits in the middle of the
    // dark band for any nose.
    draft.cockpit
        .Ellipsoid({.at = {x - 0.135f, y + 0.092f, 0.1f},
                    .size = {0.14f, 0.045f, 0.06f},
                    .turn = {0, 24, -18},
                    .material = HeadLight,
                    .sides = 8,
                    .rings = 4})
        .MirrorZ();
    Windscreen(draft.cockpit, {0.78f, 0.985f}, {0.52f, style.fairing == Fairing::Streamlined ? 1.24f : 1.19f}, 0.32f);
    if (style.wings) {
        draft.cockpit
            .Box(
                {.at = {0.66f, 0.76f, 0.28f}, .size = {0.2f, 0.015f, 0.2f}, .turn = {0, -15, -16}, .material = Plastic})
            .MirrorZ();
        // The end plate stands at z = 0.4, just beyond the wing's outer edge at about 0.38.
        Panel(draft.cockpit, {{0, 0, 0.4f}}, {{0.76f, 0.71f}, {0.54f, 0.85f}, {0.53f, 0.75f}}, Trim);
    } else {
        draft.cockpit
            .Ellipsoid(
                {.at = {0.6f, 1.08f, 0.27f}, .size = {0.09f, 0.06f, 0.14f}, .material = Body, .sides = 6, .rings = 4})
            .MirrorZ();
        // The stalk ends at z = 0.25, inside the mirror centred at 0.27, so the two join.
        Rod(draft.cockpit, {{0.66f, 0.98f, 0.15f}, {0.6f, 1.08f, 0.25f}}, 0.01f, Plastic).MirrorZ();
    }
}

void Sides(Draft& draft, const Style& style) {
    // Panel and decals share this flank, which keeps the graphics on the panel in all three
    // fairings.
    const Flank flank{{0.3f, 0.7f, 0.235f}, {0.04f, 0.07f}};
    draft.body.Box({.at = {0.38f, 0.6f, 0},
                    .size = {0.05f, 0.36f, 0.38f},
                    .turn = {0, 0, -12},
                    .material = Soot});  // the radiator
    // Half leaves through return because it has its own BellyPan. Full and Streamlined break
    // instead and go on to the belly hull below the switch. A new fairing has to choose one of the
    // two exits.
    switch (style.fairing) {
        case Fairing::Half:
            Panel(draft.body, flank,
                  {{0.76f, 0.8f}, {0.5f, 0.94f}, {0.1f, 0.84f}, {0.24f, 0.68f}, {0.42f, 0.55f}, {0.52f, 0.72f}},
                  style.sides);
            Decal(draft.body, flank, {{0.66f, 0.81f}, {0.5f, 0.89f}, {0.2f, 0.82f}, {0.48f, 0.81f}}, style.flash);
            BellyPan(draft);
            return;
        case Fairing::Full:
            Panel(draft.body, flank,
                  {{0.78f, 0.8f},
                   {0.5f, 0.94f},
                   {0.16f, 0.82f},
                   {-0.02f, 0.6f},
                   {0.14f, 0.42f},
                   {0.1f, 0.3f},
                   {0.42f, 0.28f},
                   {0.43f, 0.52f},
                   {0.54f, 0.72f}},
                  style.sides);
            Decal(draft.body, flank, {{0.68f, 0.81f}, {0.52f, 0.89f}, {0.05f, 0.62f}, {0.12f, 0.54f}}, style.flash);
            Decals(draft.body, flank, {{0.39f, 0.6f}, {0.2f, 0.51f}, {0.24f, 0.475f}, {0.37f, 0.54f}}, 2, {0, -0.1f},
                   style.sides == Plastic ? Trim : Soot);
            break;
        case Fairing::Streamlined:
            Panel(draft.body, flank,
                  {{0.84f, 0.79f},
                   {0.52f, 0.96f},
                   {0.1f, 0.85f},
                   {-0.2f, 0.74f},
                   {-0.06f, 0.55f},
                   {-0.12f, 0.3f},
                   {0.43f, 0.26f},
                   {0.44f, 0.5f},
                   {0.56f, 0.7f}},
                  style.sides);
            Decal(draft.body, flank, {{0.72f, 0.81f}, {0.66f, 0.85f}, {-0.1f, 0.73f}, {-0.04f, 0.65f}}, style.flash);
            // Three slits stepping back by 0.1 and slightly down.
            Decals(draft.body, flank, {{0.36f, 0.62f}, {0.31f, 0.61f}, {0.23f, 0.4f}, {0.28f, 0.4f}}, 3,
                   {-0.1f, -0.012f}, Soot);
            break;
    }
    // The belly is at most 0.44 wide, so its sides at z = 0.22 tuck in behind the panels, whose
    // flank is set at 0.235.
    Hull(draft.body, {.stations = {{0.46f, 0.19f, 0.26f, 0.26f},
                                   {0.36f, 0.17f, 0.36f, 0.44f},
                                   {-0.1f, 0.17f, 0.35f, 0.4f},
                                   {-0.42f, 0.19f, 0.24f, 0.24f}},
                      .square = 0.7f,
                      .material = Trim,
                      .sides = 8});
}

/// A wedge: faired from nose to belly, with a humped tank and a high tail.
void Speed(Draft& draft, const Style& style) {
    const bool streamlined = style.fairing == Fairing::Streamlined;
    BikeWheels(draft, style.wheels);
    Frame(draft, FrameKind::Spars, Alloy, 0.62f);
    SwingArm(draft, style.wings ? Gunmetal : Alloy, 0.16f);
    Shock(draft.chassis, {-0.22f, 0.78f, 0}, {-0.36f, 0.48f, 0}, Gold);
    Pegs(draft, {-0.24f, 0.44f, 0.24f});
    Engine(draft, Cylinders::Four);
    // The length must equal the value given to UpFork for the handlebar below, or the clamp leaves
    // the fork's top.
    Fork(draft, {.length = 0.68f, .radius = 0.034f});
    Mudguard(draft.fork, chassis::FrontAxle, streamlined ? Vec2(20, 175) : Vec2(55, 145), 0.18f);
    Handlebar(draft, {.clamp = UpFork(0.68f), .grip = {0.39f, 1.03f, 0.3f}});

    // The tank has its own surface, so it can match the sides or contrast with them.
    Hull(draft.body, {.stations = {{0.45f, 0.84f, 0.97f, 0.18f},
                                   {0.3f, 0.78f, 1.06f, 0.36f},
                                   {0.08f, 0.78f, 1.08f, 0.36f},
                                   {-0.07f, 0.78f, 1, 0.26f},
                                   {-0.14f, 0.8f, 0.89f, 0.2f}},
                      .taper = 0.2f,
                      .material = style.tank});
    FillerCap(draft, {0.2f, 1.07f});
    SportTail(draft, style.tail, streamlined ? 0.1f : 0);
    Nose(draft, style);
    Sides(draft, style);

    if (style.underSeatPipes) {
        Pipe(draft, {{-0.2f, 0.5f, -0.05f}, {-0.33f, 0.72f, -0.08f}, {-0.55f, 0.8f, -0.08f}});
        // The end follows the tail: for a tail at (-1.08, 1.13) it is (-1.04, 1.0), just below and
        // ahead of the tip. The mirror makes a pair.
        Silencer(draft, {-0.52f, 0.79f, -0.08f}, {style.tail + Vec2(0.04f, -0.13f), -0.07f}).MirrorZ();
    } else {
        Pipe(draft, {{-0.05f, 0.27f, -0.16f}, {-0.25f, 0.28f, -0.21f}, {-0.4f, 0.35f, -0.22f}});
        // Starts 0.02 ahead of the pipe's last point so that the joint overlaps. The Streamlined
        // silencer runs longer and lower, ending at x = -1.05 and y = 0.5 instead of -0.85 and
        // 0.62.
        Silencer(draft, {-0.38f, 0.34f, -0.22f}, streamlined ? Vec3(-1.05f, 0.5f, -0.24f) : Vec3(-0.85f, 0.62f, -0.24f),
                 0.068f, style.wings ? Bronze : Alloy);
    }
}

}  // namespace

// Fields left out of a row keep the defaults in Style, so changing a default alters the models
// that do not set it.
std::vector<Design> SpeedBikes() {
    return {
        {"bike_17_speed",
         Speed,
         {.fairing = Fairing::Half,
          .wheels = {Tread::Slick, Spokes::Cast, 3, 0.135f, Alloy},
          .tank = Plastic,
          .nose = {0.95f, 0.83f},
          .tail = {-1, 1.02f}}},
        {"bike_18_speed", Speed, {.wheels = {Tread::Slick, Spokes::Cast, 6, 0.14f, Gunmetal}}},
        {"bike_19_speed",
         Speed,
         {.wheels = {Tread::Slick, Spokes::Split, 5, 0.145f, Gold},
          .sides = Trim,
          .flash = Body,
          .tank = Trim,
          .nose = {1.08f, 0.79f},
          .tail = {-1.08f, 1.13f},
          .underSeatPipes = true}},
        {"bike_20_speed",
         Speed,
         {.fairing = Fairing::Streamlined,
          .wheels = {Tread::Slick, Spokes::Turbine, 5, 0.15f, Chrome},
          .nose = {1.1f, 0.78f},
          .tail = {-1.18f, 0.92f}}},
        {"bike_21_speed",
         Speed,
         {.wheels = {Tread::Slick, Spokes::Split, 7, 0.155f, Crimson},
          .sides = Plastic,
          .flash = Body,
          .nose = {1.1f, 0.77f},
          .tail = {-0.97f, 1.13f},
          .wings = true}},
    };
}

}  // namespace content::vehicle
