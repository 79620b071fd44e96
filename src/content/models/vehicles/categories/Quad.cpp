/*
 * Builds six quad bike models from one recipe. Quads() returns a table whose rows pair a model
 * name and the Quad function with a Style. Quad adds the parts common to all six to the Draft it
 * is given, then branches on the Style to SportBody or UtilityBody and finishes with Extras.
 * Positions share one frame: x grows towards the front, y is height and z is the distance from the
 * centre line, so a part is either modelled on one side and copied with MirrorZ or drawn across z
 * = 0.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

enum class Build { Sport, Utility };
enum class Extra { None, Flag, Cargo, Wing, RollBar };

// The rows in Quads() fill these fields by position, so a field added or moved here has to be
// matched there.
struct Style {
    Build build = Build::Sport;
    Extra extra = Extra::None;
    WheelStyle wheels;
    Surface tubes = Alloy;
};

// Shared by QuadWheels and Suspension, so the arms follow the wheels when it changes.
constexpr float Track = 0.96f;

/// A wing on each side, from the body out over the wheel, drooping and drawn in towards its edge.
void Fenders(MeshBuilder& mesh, const Outline& outline, float axleX, float reach) {
    // Lies inside the widest part of the hull, whose half-width reaches 0.18, so the inner edge is
    // covered there.
    const float root = 0.1f;
    // With a reach of 0.54 the slab is centred at z = 0.32 and 0.44 deep, so it spans 0.1 to 0.54.
    // At the outer edge x moves 8.8% of the way to the axle (0.44 * 0.2) and y drops by 0.044,
    // while the root stays put. Deform comes before MirrorZ because its formula expects positive
    // z: at z = -0.54 the factor p.z - root would be -0.64, which pushes points outwards and up.
    mesh.Extrude({.at = {0, 0, (root + reach) / 2},
                  .outline = outline,
                  .depth = reach - root,
                  .bevel = 0.02f,
                  .material = Body})
        .Deform([=](Vec3 p) { return Vec3(p.x - (p.x - axleX) * (p.z - root) * 0.2f, p.y - (p.z - root) * 0.1f, p.z); })
        .MirrorZ();
}

void Suspension(Draft& draft, const Style& style) {
    // Track / 2 is 0.48, so the arms end 0.08 inboard of it, at 0.4 from the axle's own z.
    const Vec3 hub = chassis::FrontAxle + Vec3(0, 0, Track / 2 - 0.08f);
    // One V-shaped arm runs from the frame out to the hub and back. Repeat adds a second arm 0.09
    // higher, and the mirror then copies the pair to the other side.
    Rod(draft.fork, {{0.95f, 0.42f, 0.08f}, hub, {0.62f, 0.42f, 0.08f}}, 0.015f, style.tubes)
        .Repeat(2, {0, 0.09f, 0})
        .MirrorZ();
    // The lower end sits 0.1 above the hub, just over the upper arm at 0.09, and 0.1 further in.
    Shock(draft.chassis, {0.76f, 0.84f, 0.14f}, hub + Vec3(0, 0.1f, -0.1f), Crimson).MirrorZ();
    SwingArm(draft, style.tubes, 0.12f);
    Rod(draft.chassis,
        {{1.05f, 0.7f, 0.09f}, {1, 0.36f, 0.09f}, {0.4f, 0.28f, 0.12f}, {-0.2f, 0.28f, 0.14f}, {-0.2f, 0.8f, 0.13f}},
        0.022f, style.tubes)
        .MirrorZ();
    Block(draft.chassis, {{0, 0, 0.08f}}, {{0.98f, 0.78f}, {0.95f, 0.4f}, {0.6f, 0.4f}, {0.42f, 0.78f}}, Plastic, 0);
}

void SportBody(Draft& draft, const Style& style) {
    Fenders(
        draft.cockpit,
        {{1.12f, 0.88f}, {0.85f, 0.99f}, {0.55f, 0.98f}, {0.3f, 0.7f}, {0.38f, 0.7f}, {0.6f, 0.87f}, {0.85f, 0.91f}},
        0.8f, 0.54f);
    Fenders(draft.tail,
            {{-0.26f, 0.66f},
             {-0.46f, 0.94f},
             {-0.8f, 1},
             {-1.18f, 1.03f},
             {-0.85f, 0.9f},
             {-0.54f, 0.84f},
             {-0.34f, 0.64f}},
            -0.8f, 0.58f);
    Rod(draft.chassis, {{0.33f, 0.34f, 0.12f}, {0.26f, 0.38f, 0.52f}, {-0.3f, 0.38f, 0.52f}, {-0.26f, 0.34f, 0.12f}},
        0.02f, style.tubes)
        .MirrorZ();
    // Four slats fill the foot bar loop above, centred at x = -0.17, -0.055, 0.06 and 0.175. They
    // span z 0.14 to 0.52, which is where the loop has its outer edge, so a wider loop needs
    // longer slats.
    draft.chassis.Box({.at = {-0.17f, 0.36f, 0.33f}, .size = {0.04f, 0.01f, 0.38f}, .material = Body})
        .Repeat(4, {0.115f, 0, 0})
        .MirrorZ();
    // The bumper path ends on z = 0, so the mirrored half meets it and closes the bar.
    Rod(draft.chassis, {{1, 0.38f, 0.08f}, {1.24f, 0.5f, 0.12f}, {1.24f, 0.72f, 0.16f}, {1.24f, 0.72f, 0}}, 0.02f,
        style.tubes)
        .MirrorZ();
    draft.cockpit
        .Box({.at = {1.08f, 0.83f, 0.11f}, .size = {0.1f, 0.05f, 0.12f}, .turn = {-14, 25, -15}, .material = HeadLight})
        .MirrorZ();
}

void UtilityBody(Draft& draft, const Style& style) {
    Fenders(draft.cockpit,
            {{1.22f, 0.78f},
             {1.16f, 0.99f},
             {0.52f, 1.01f},
             {0.26f, 0.44f},
             {0.36f, 0.44f},
             {0.58f, 0.84f},
             {1.06f, 0.85f}},
            0.8f, 0.6f);
    Fenders(
        draft.tail,
        {{-0.24f, 0.44f}, {-0.46f, 1}, {-1.18f, 1}, {-1.24f, 0.78f}, {-1.08f, 0.85f}, {-0.56f, 0.84f}, {-0.34f, 0.44f}},
        -0.8f, 0.62f);
    // A single floor spans both sides, so it is not mirrored. Its half-width of 0.57 stays within
    // the fender reaches of 0.6 and 0.62.
    draft.chassis.Box({.at = {0.01f, 0.375f, 0}, .size = {0.74f, 0.05f, 1.14f}, .material = Plastic});
    Rod(draft.chassis, {{1, 0.38f, 0.1f}, {1.3f, 0.52f, 0.16f}, {1.3f, 0.88f, 0.26f}, {1.3f, 0.88f, 0}}, 0.024f,
        style.tubes)
        .MirrorZ();
    RoundLamp(draft.cockpit, {1.2f, 0.87f, 0.38f}, 0.06f).MirrorZ();
    Rack(draft.cockpit, {0.68f, 1.07f}, 1.14f, 0.7f);
    Rack(draft.tail, {-0.72f, 1.07f}, -1.18f, 0.8f);
}

// Goes mostly on the tail, but the bedroll and the windscreen belong to the cockpit. Must fit the
// body chosen by Build, since heights here are fixed numbers.
void Extras(Draft& draft, const Style& style) {
    MeshBuilder& mesh = draft.tail;
    switch (style.extra) {
        case Extra::None: break;
        case Extra::Flag:
            Rod(mesh, {{-0.95f, 0.95f, 0.25f}, {-1.08f, 1.7f, 0.25f}}, 0.009f, Alloy);
            // Two corners lie on the pole: its tip, and x = -1.045 at y = 1.5, where the slanting
            // pole passes. Moving the pole means moving both. A flat polygon needs TwoSided to be
            // seen from behind.
            mesh.Polygon({{-1.08f, 1.7f, 0.25f}, {-1.4f, 1.57f, 0.28f}, {-1.045f, 1.5f, 0.25f}}, Rgb(0xff6a1a))
                .TwoSided();
            break;
        case Extra::Cargo:
            // The case spans y 1.08 to 1.34, just above the rack height of 1.07 in UtilityBody, so
            // this extra is meant for the Utility build.
            Case(mesh, {-0.97f, 1.21f, 0}, {0.38f, 0.26f, 0.7f}, Canvas);
            Bedroll(draft.cockpit, {0.92f, 1.17f}, 0.6f);
            break;
        case Extra::Wing:
            mesh.Box(
                {.at = {-1.12f, 1.26f, 0}, .size = {0.26f, 0.02f, 0.9f}, .turn = {0, 0, -12}, .material = Plastic});
            // The end plates stand at z = 0.47, just outside the wing's half-width of 0.45.
            Panel(mesh, {{0, 0, 0.47f}},
                  {{-0.8f, 0.95f}, {-1.04f, 1.3f}, {-1.3f, 1.35f}, {-1.24f, 1.2f}, {-1.08f, 1.15f}, {-0.98f, 0.96f}},
                  Trim);
            break;
        case Extra::RollBar:
            Rod(mesh, {{-0.74f, 0.98f, 0.42f}, {-0.86f, 1.55f, 0.32f}, {-0.86f, 1.55f, 0}}, 0.026f, style.tubes)
                .MirrorZ();
            Rod(mesh, {{-1.16f, 1, 0.4f}, {-0.86f, 1.52f, 0.32f}}, 0.02f, style.tubes).MirrorZ();
            // Repeat counts the first lamp, so the row sits at z = -0.18, -0.06, 0.06 and 0.18,
            // centred without a mirror.
            mesh.Box({.at = {-0.84f, 1.6f, -0.18f}, .size = {0.07f, 0.07f, 0.1f}, .material = AmberLight})
                .Repeat(4, {0, 0, 0.12f});
            Windscreen(draft.cockpit, {0.66f, 1.04f}, {0.56f, 1.36f}, 0.44f);
            break;
    }
}

/// Four balloon tyres under wide fenders.
void Quad(Draft& draft, const Style& style) {
    const Flank flank{{0.2f, 0.85f, 0.19f}, {0.06f, 0}};
    QuadWheels(draft, style.wheels, Track);
    Suspension(draft, style);
    Engine(draft, Cylinders::Single, style.tubes);
    Pegs(draft, {-0.06f, 0.42f, 0.28f});
    // A station reads as x, bottom, top and full width. The filler cap below relies on these
    // numbers: at x = 0.3 the top is 1.12.
    Striped(Hull(draft.body, {.stations = {{1.18f, 0.74f, 0.82f, 0.16f},
                                           {1, 0.7f, 0.97f, 0.32f},
                                           {0.6f, 0.74f, 1.07f, 0.36f},
                                           {0.3f, 0.78f, 1.12f, 0.36f},
                                           {0.1f, 0.78f, 1.04f, 0.32f},
                                           {-0.4f, 0.74f, 0.93f, 0.3f},
                                           {-1.08f, 0.88f, 0.99f, 0.26f}},
                              .taper = 0.2f}));
    Panel(draft.body, flank, {{0.5f, 1}, {0.15f, 0.97f}, {-0.4f, 0.88f}, {-0.28f, 0.7f}, {0.02f, 0.8f}, {0.32f, 0.74f}},
          Trim);
    FillerCap(draft, {0.29f, 1.12f});
    // The underside is sunk into the hull to avoid a gap: at x = 0 it is at 0.9, while the hull
    // top there is about 1.02.
    Saddle(draft, {{0.17f, 1.02f, 1.08f, 0.14f},
                   {0, 0.9f, 1.02f, 0.28f},
                   {-0.25f, 0.88f, 0.99f, 0.34f},
                   {-0.55f, 0.92f, 1.04f, 0.32f},
                   {-0.72f, 0.96f, 1.05f, 0.2f}});
    TailLamp(draft, {-1.1f, 0.94f}, 0.18f);
    Handlebar(draft, {.clamp = {0.5f, 1.02f, 0}, .grip = {0.38f, 1.22f, 0.35f}, .pad = Body});
    Silencer(draft, {-0.55f, 0.72f, -0.17f}, {-1.2f, 0.8f, -0.17f});
    // A new Build value needs its own line here; without one the quad gets no fenders, bumper or
    // headlamps, and nothing reports it.
    if (style.build == Build::Sport) SportBody(draft, style);
    if (style.build == Build::Utility) UtilityBody(draft, style);
    Extras(draft, style);
}

}  // namespace

std::vector<Design> Quads() {
    return {
        {"bike_22_atv", Quad, {Build::Sport, Extra::None, {Tread::Knobs, Spokes::Cast, 5, 0.22f, Alloy}, Alloy}},
        {"bike_23_atv", Quad, {Build::Utility, Extra::None, {Tread::Blocks, Spokes::Cast, 6, 0.24f, Iron}, Gunmetal}},
        {"bike_24_atv", Quad, {Build::Sport, Extra::Flag, {Tread::Blocks, Spokes::Cast, 8, 0.25f, Gold}, Cobalt}},
        {"bike_25_atv", Quad, {Build::Utility, Extra::Cargo, {Tread::Knobs, Spokes::Cast, 4, 0.25f, Bronze}, Iron}},
        {"bike_26_atv", Quad, {Build::Sport, Extra::Wing, {Tread::Slick, Spokes::Cast, 7, 0.26f, Chrome}, Crimson}},
        {"bike_27_atv",
         Quad,
         {Build::Utility, Extra::RollBar, {Tread::Knobs, Spokes::Cast, 6, 0.27f, Crimson}, Gunmetal}},
    };
}

}  // namespace content::vehicle
