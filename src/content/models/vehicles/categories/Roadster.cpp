/*
 * Builds three unfaired road bikes that share wheels, engine and fork but differ in nearly
 * everything else. Roadsters() lists the models, and Roadster adds the shared parts before handing
 * the Draft to Classic, CafeRacer or Streetfighter, as the Style's cut says. Those three hold
 * their own fixed dimensions and receive no Style. They also bring the frame, swing arm and
 * shocks, which Roadster leaves out; the first two get them through TwinShocks.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

enum class Cut { Classic, CafeRacer, Streetfighter };

// Filled by position in Roadsters(), so the field order matters. The cut also decides the colour
// of the fork tubes.
struct Style {
    Cut cut = Cut::Classic;
    Cylinders cylinders = Cylinders::Vee;
    WheelStyle wheels;
};

// Gives both the length of the fork and, through UpFork, the handlebar clamp in all three cuts, so
// the bars stay at the fork's top when it changes.
constexpr float ForkLength = 0.72f;

// The rear end common to Classic and CafeRacer. Streetfighter does not call it, as it uses a
// trellis frame and one central shock.
void TwinShocks(Draft& draft) {
    Frame(draft, FrameKind::Cradle, Gunmetal, 0.64f);
    Subframe(draft, {-0.78f, 0.84f}, Gunmetal);
    SwingArm(draft, Gunmetal, 0.07f);
    Shock(draft.chassis, {-0.56f, 0.83f, 0.16f}, {-0.7f, 0.4f, 0.17f}, Chrome).MirrorZ();
    Panel(draft.tail, {{0, 0, 0.14f}}, {{-0.08f, 0.8f}, {-0.46f, 0.8f}, {-0.3f, 0.62f}, {-0.12f, 0.6f}});
}

void Classic(Draft& draft) {
    TwinShocks(draft);
    // Stations run from front to back as x, bottom, top and full width. The tank is still 0.14
    // wide at x = -0.12, behind the saddle's front at -0.04, so the two overlap and leave no gap.
    Hull(draft.body, {.stations = {{0.5f, 0.9f, 0.96f, 0.08f},
                                   {0.4f, 0.81f, 1.04f, 0.3f},
                                   {0.2f, 0.79f, 1.05f, 0.36f},
                                   {-0.02f, 0.8f, 0.96f, 0.27f},
                                   {-0.12f, 0.82f, 0.88f, 0.14f}},
                      .square = 0.25f,
                      .steps = 2});
    // The pad is centred at z = 0.16, inside the tank's half-width of 0.18 at x = 0.2, so it shows
    // as a shallow bulge. A wider tank would swallow it.
    draft.body
        .Ellipsoid({.at = {0.22f, 0.92f, 0.16f},
                    .size = {0.26f, 0.11f, 0.06f},
                    .turn = {0, 0, 6},
                    .material = Trim,
                    .sides = 8})
        .MirrorZ();
    FillerCap(draft, {0.28f, 1.055f});
    Saddle(draft,
           {{-0.04f, 0.82f, 0.92f, 0.18f},
            {-0.2f, 0.8f, 0.9f, 0.3f},
            {-0.42f, 0.81f, 0.91f, 0.3f},
            {-0.55f, 0.83f, 0.95f, 0.27f},
            {-0.82f, 0.85f, 0.94f, 0.2f}},
           Leather, -0.22f);
    Mudguard(draft.tail, chassis::RearAxle + Vec3(0, 0.1f, 0), {60, 160}, 0.22f);
    TailLamp(draft, {-1.08f, 0.76f});
    Mudguard(draft.fork, chassis::FrontAxle, {50, 175}, 0.18f);
    RoundLamp(draft.cockpit, {0.73f, 0.96f, 0}, 0.105f, Chrome);
    // Brackets reach from a point 0.6 up the fork to the lamp. They end at z = 0.1, just within
    // its radius of 0.105, so they appear to hold its sides.
    Rod(draft.cockpit, {UpFork(0.6f, 0.1f), {0.68f, 0.96f, 0.1f}}, 0.014f, Gunmetal).MirrorZ();
    Handlebar(draft, {.clamp = UpFork(ForkLength), .grip = {0.33f, 1.15f, 0.34f}, .mirrors = true});
    LowPipes(draft, {-0.35f, 0.27f, -0.2f}, Chrome);
    // Starts 0.02 ahead of the point given to LowPipes, so that the joint overlaps; move both
    // together. Only this cut mirrors the silencer to get one on each side.
    Silencer(draft, {-0.33f, 0.27f, -0.2f}, {-1.05f, 0.36f, -0.22f}, 0.052f, Chrome).MirrorZ();
    Pegs(draft, {-0.03f, 0.37f, 0.25f});
}

void CafeRacer(Draft& draft) {
    TwinShocks(draft);
    Striped(Hull(draft.body, {.stations = {{0.49f, 0.86f, 0.96f, 0.12f},
                                           {0.38f, 0.8f, 1.04f, 0.33f},
                                           {0.1f, 0.8f, 1.04f, 0.33f},
                                           {-0.08f, 0.8f, 1, 0.24f},
                                           {-0.14f, 0.81f, 0.9f, 0.16f}},
                              .square = 0.5f}));
    // The tank is 0.33 wide from x = 0.38 to 0.1, so its side lies at z = 0.165. The decal floats
    // 0.001 outside that and keeps to x 0.11 to 0.37, where the width is constant; beyond it the
    // tank curves away.
    Decal(draft.body, {{0, 0, 0.166f}}, {{0.37f, 0.94f}, {0.11f, 0.94f}, {0.11f, 0.9f}, {0.37f, 0.9f}});
    FillerCap(draft, {0.3f, 1.04f});
    Saddle(draft, {{-0.1f, 0.81f, 0.9f, 0.2f}, {-0.3f, 0.81f, 0.89f, 0.28f}, {-0.5f, 0.81f, 0.91f, 0.27f}}, Vinyl,
           -0.24f);
    // The seat hump begins at x = -0.48, slightly ahead of the saddle's end at -0.5, which hides
    // the seam.
    Striped(Hull(draft.tail, {.stations = {{-0.48f, 0.82f, 0.98f, 0.26f},
                                           {-0.6f, 0.82f, 1.03f, 0.28f},
                                           {-0.78f, 0.82f, 0.98f, 0.24f},
                                           {-0.9f, 0.83f, 0.87f, 0.1f}},
                              .taper = 0.25f,
                              .steps = 2}));
    TailLamp(draft, {-0.91f, 0.85f});
    // These stations run from back to front, unlike the tank's. The foremost is at x = 0.79, so
    // the lamp centred at 0.8 stands out of the opening.
    Hull(draft.cockpit,
         {.stations = {{0.53f, 0.84f, 1.1f, 0.32f}, {0.68f, 0.84f, 1.09f, 0.28f}, {0.79f, 0.87f, 1.05f, 0.19f}},
          .square = 0.1f});
    RoundLamp(draft.cockpit, {0.8f, 0.96f, 0}, 0.085f, Chrome);
    Windscreen(draft.cockpit, {0.7f, 1.07f}, {0.56f, 1.2f}, 0.22f);
    Handlebar(draft, {.clamp = UpFork(ForkLength), .grip = {0.38f, 1.07f, 0.32f}});
    LowPipes(draft, {-0.35f, 0.32f, -0.22f});
    Silencer(draft, {-0.33f, 0.31f, -0.22f}, {-0.9f, 0.56f, -0.24f}, 0.06f, Chrome);
    Pegs(draft, {-0.2f, 0.4f, 0.24f});
}

void Streetfighter(Draft& draft) {
    // Shared by the panel and the decal, so the decal stays on the panel when the scoop is moved.
    const Flank scoop{{0.3f, 0.8f, 0.225f}, {0.12f, 0.1f}};
    Frame(draft, FrameKind::Trellis, Trim, 0.64f);
    SwingArm(draft, Alloy, 0.16f);
    // One shock on the centre line, hence no mirror.
    Shock(draft.chassis, {-0.22f, 0.8f, 0}, {-0.36f, 0.48f, 0}, Crimson);
    // Eight sides and Flat() give this tank hard facets in place of the rounded tanks of the other
    // cuts.
    Hull(draft.body, {.stations = {{0.5f, 0.84f, 0.96f, 0.2f},
                                   {0.3f, 0.8f, 1.08f, 0.42f},
                                   {0.1f, 0.8f, 1.12f, 0.38f},
                                   {-0.06f, 0.8f, 1.02f, 0.27f},
                                   {-0.14f, 0.8f, 0.9f, 0.2f}},
                      .taper = 0.3f,
                      .sides = 8})
        .Flat();
    FillerCap(draft, {0.2f, 1.1f});
    Panel(draft.body, scoop, {{0.62f, 0.76f}, {0.46f, 0.95f}, {0.14f, 0.93f}, {0.3f, 0.8f}, {0.42f, 0.62f}});
    Decal(draft.body, scoop, {{0.56f, 0.77f}, {0.45f, 0.89f}, {0.34f, 0.88f}, {0.45f, 0.79f}, {0.43f, 0.68f}}, Plastic);
    SportTail(draft, {-0.88f, 1.1f});
    PlateHanger(draft, {-0.76f, 1});
    BellyPan(draft);
    Block(draft.cockpit, {{0.6f, 1, 0.13f}, {-0.25f, 0}}, {{0.8f, 0.84f}, {0.72f, 1}, {0.55f, 1.11f}, {0.56f, 0.9f}},
          Body);
    // Set 0.042 off the centre line so that the mirror makes a pair of lamps.
    SquareLamp(draft.cockpit, {0.75f, 0.91f, 0.042f}, {0.07f, 0.045f}, 26).MirrorZ();
    Mudguard(draft.fork, chassis::FrontAxle, {60, 140}, 0.18f);
    Handlebar(draft, {.clamp = UpFork(ForkLength), .grip = {0.38f, 1.11f, 0.35f}, .mirrors = true});
    LowPipes(draft, {-0.33f, 0.3f, -0.22f});
    // Repeat stacks a second silencer 0.1 higher and 0.04 further forward. Both stay on the same
    // side, as there is no mirror.
    Silencer(draft, {-0.3f, 0.29f, -0.22f}, {-0.68f, 0.45f, -0.25f}, 0.05f, Gunmetal).Repeat(2, {0.04f, 0.1f, 0});
    Pegs(draft, {-0.18f, 0.42f, 0.24f});
}

/// Low and unfaired: a big engine on show under a big tank.
void Roadster(Draft& draft, const Style& style) {
    BikeWheels(draft, style.wheels);
    Engine(draft, style.cylinders, Chrome);
    Fork(draft, {.length = ForkLength, .radius = 0.035f, .tubes = style.cut == Cut::Classic ? Chrome : Gold});
    // Just one of these runs. A new Cut value needs a line here and a function that supplies
    // frame, swing arm and shocks, or the bike is left without them.
    if (style.cut == Cut::Classic) Classic(draft);
    if (style.cut == Cut::CafeRacer) CafeRacer(draft);
    if (style.cut == Cut::Streetfighter) Streetfighter(draft);
}

}  // namespace

std::vector<Design> Roadsters() {
    return {
        {"bike_14_roadster", Roadster, {Cut::Classic, Cylinders::Vee, {Tread::Slick, Spokes::Wire, 20, 0.14f, Chrome}}},
        {"bike_15_roadster",
         Roadster,
         {Cut::CafeRacer, Cylinders::Four, {Tread::Slick, Spokes::Cast, 7, 0.135f, Gold}}},
        {"bike_16_roadster",
         Roadster,
         {Cut::Streetfighter, Cylinders::Four, {Tread::Slick, Spokes::Split, 5, 0.155f, Gunmetal}}},
    };
}

}  // namespace content::vehicle
