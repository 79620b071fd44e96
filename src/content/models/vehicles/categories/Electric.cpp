/*
 * Draws the electric bikes, with glowing strips where other bikes have pipes. ElectricBikes gives
 * each id a Style, and Electric draws the wheels and suspension before it adds the battery, the
 * spine and the front. One light colour runs through all of them, and one switch lengthens nose
 * and tail and adds the battery's shell.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

struct Style {
    Surface light = Neon;
    WheelStyle wheels;
    bool armoured = false;  ///< a shell over the battery, and a longer nose and tail
};

void Battery(Draft& draft, const Style& style) {
    const Flank flank{{0, 0, 0.125f}};
    Block(draft.motor, flank,
          {{0.42f, 0.84f}, {0.34f, 0.4f}, {0.2f, 0.28f}, {-0.12f, 0.3f}, {-0.2f, 0.5f}, {-0.06f, 0.78f}}, Gunmetal,
          0.025f);
    Decals(draft.motor, flank, {{0.28f, 0.45f}, {0.287f, 0.485f}, {0.09f, 0.45f}, {0.083f, 0.415f}}, 4,
           {0.012f, 0.065f}, style.light);
    // The motor is a drum across the bike. Its ends lie at z 0.165 and -0.165, and the glowing
    // ring below is centred on one end and mirrored to the other, so the two numbers go together.
    draft.motor.Tube({.from = {-0.09f, 0.47f, -0.165f},
                      .to = {-0.09f, 0.47f, 0.165f},
                      .radius = 0.115f,
                      .material = Alloy,
                      .sides = 12});
    draft.motor
        .Torus({.at = {-0.09f, 0.47f, 0.165f},
                .radius = 0.075f,
                .thickness = 0.022f,
                .material = style.light,
                .sides = 12,
                .tubeSides = 3})
        .MirrorZ();
    // Only the shell comes after this; anything meant for both bikes belongs above.
    if (!style.armoured) return;
    const Flank shell{{0.2f, 0.5f, 0.18f}, {0.1f, 0.05f}};
    Panel(draft.motor, shell,
          {{0.5f, 0.82f},
           {0.36f, 0.8f},
           {0.3f, 0.4f},
           {0.16f, 0.34f},
           {-0.2f, 0.31f},
           {-0.1f, 0.23f},
           {0.26f, 0.22f},
           {0.4f, 0.36f}});
}

/// One blade from the headstock to the tail, with nothing under the seat.
void Spine(Draft& draft, const Style& style) {
    const Flank flank{{0.2f, 0.9f, 0.15f}, {0.07f, -0.1f}};
    // The blade's rear point, which also carries the lamp. Armoured, the lamp sits at (-0.97,
    // 1.125), otherwise at (-0.83, 1.005).
    const Vec2 tip = style.armoured ? Vec2(-1, 1.14f) : Vec2(-0.86f, 1.02f);
    Block(draft.body, flank,
          {{0.56f, 0.96f},
           {0.44f, 1.07f},
           {0.2f, 1.08f},
           {0, 0.93f},
           {-0.48f, 0.93f},
           tip,
           {-0.55f, 0.85f},
           {-0.2f, 0.79f},
           {-0.08f, 0.66f},
           {0.1f, 0.78f},
           {0.43f, 0.8f}},
          Body, 0.022f);
    Decal(draft.body, flank, {{0.47f, 0.97f}, {0.41f, 1.03f}, {0.22f, 1.035f}, {0.08f, 0.93f}}, Trim);
    Decal(draft.body, flank, {{0.46f, 0.91f}, {0.03f, 0.875f}, {-0.52f, 0.895f}, {0.02f, 0.845f}, {0.44f, 0.88f}},
          style.light);
    Saddle(draft, {{0.08f, 0.96f, 1, 0.14f},
                   {-0.05f, 0.91f, 0.975f, 0.22f},
                   {-0.42f, 0.91f, 0.975f, 0.22f},
                   {-0.58f, 0.95f, 1.01f, 0.14f}});
    TailLamp(draft, tip + Vec2(0.03f, -0.015f), 0.13f);
}

void Front(Draft& draft, const Style& style) {
    const Flank visor{{0.6f, 1, 0.12f}, {-0.25f, 0}};
    // The light strip hangs on this too. It is 0.18 long and centred 0.1 behind the nose, so it
    // ends 0.01 short of the point: at 0.91 for a nose of 0.92.
    const float nose = style.armoured ? 0.92f : 0.76f;
    Block(draft.cockpit, visor, {{nose, 0.97f}, {0.66f, 1.1f}, {0.5f, 1.15f}, {0.56f, 0.96f}}, Trim, 0.015f);
    draft.cockpit.Box({.at = {nose - 0.1f, 0.965f, 0}, .size = {0.18f, 0.025f, 0.16f}, .material = style.light});
    Handlebar(draft, {.grip = {0.39f, 1.16f, 0.33f}});
    Fork(draft, {.radius = 0.036f, .tubes = Gunmetal, .guards = Body});
    // Drawn into the fork, so that it slides along with the wheel.
    Mudguard(draft.fork, chassis::FrontAxle, {75, 135}, 0.15f, Trim);
}

/// A battery under a floating seat, with light in place of pipes.
void Electric(Draft& draft, const Style& style) {
    draft.look.burnsFuel = false;
    // Moves the point away from its default at the tail to the middle of the bike, beside the
    // motor.
    draft.look.exhaust = {-0.3f, 0.5f, -0.15f};
    BikeWheels(draft, style.wheels);
    // Wheels are drawn around their own axle, so the ring needs no place. Two arcs of 130 degrees,
    // half a turn apart, leave two gaps of 50, which let the spin be seen.
    for (MeshBuilder* wheel : {&draft.frontWheel, &draft.rearWheel}) {
        wheel
            ->Torus({.radius = 0.2f,
                     .thickness = 0.02f,
                     .width = 0.09f,
                     .arc = {0, 130},
                     .material = style.light,
                     .sides = 7,
                     .tubeSides = 4})
            .RepeatAround(2);
    }
    SwingArm(draft, Body, 0.15f);
    // On the swing arm rather than the body, so that it keeps its distance from the rear wheel as
    // the arm swings.
    Mudguard(draft.swingArm, chassis::RearAxle, {5, 85}, 0.18f, Trim);
    Shock(draft.chassis, {-0.12f, 0.78f, 0}, {-0.37f, 0.52f, 0}, Trim);
    Pegs(draft, {-0.1f, 0.39f, 0.24f});
    Battery(draft, style);
    Spine(draft, style);
    Front(draft, style);
}

}  // namespace

// The wheel values are given by position and must keep the order of WheelStyle's fields. The first
// bike leaves the light at Neon.
std::vector<Design> ElectricBikes() {
    return {
        {"bike_10_sfWheel", Electric, {.wheels = {Tread::Knobs, Spokes::Cast, 3, 0.125f, Gunmetal}}},
        {"bike_11_sfWheel",
         Electric,
         {.light = Surface(Rgb(0xc8ff4a)).Glowing(),
          .wheels = {Tread::Blocks, Spokes::Turbine, 6, 0.14f, Gunmetal},
          .armoured = true}},
    };
}

}  // namespace content::vehicle
