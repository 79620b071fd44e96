/*
 * Draws two light bikes from one routine, which a Style turns into either a solid beam frame or an
 * open tubular one. The frame and bodywork are shaped here, while wheels, fork, bars and engine
 * come from the kit. The engine is shrunk after it is drawn, and the rider's place is set by hand
 * because no saddle part is used.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

struct Style {
    Surface frameMetal = Alloy;
    // Also colours the engine covers, the cylinder head and the fork tubes.
    Surface rims = Alloy;
    bool tubular = false;  ///< an open frame of tubes in place of the beam
};

void Backbone(Draft& draft, const Style& style) {
    const Flank flank{{0.1f, 0.7f, 0.11f}, {-0.08f, 0}};
    // Spans 0.56 to 0.74 up the fork, the distances at which Fork puts its two clamps for a length
    // of 0.76.
    Rod(draft.chassis, {UpFork(0.56f), UpFork(0.74f)}, 0.038f, style.frameMetal);
    Rod(draft.chassis, {UpFork(0.58f), {0.33f, 0.56f, 0.04f}, {0.3f, 0.3f, 0.08f}}, 0.018f, style.frameMetal).MirrorZ();
    if (style.tubular) {
        Rod(draft.chassis, {UpFork(0.7f, 0.02f), {0.15f, 0.84f, 0.11f}, {-0.17f, 0.62f, 0.13f}, {-0.2f, 0.33f, 0.13f}},
            0.02f, style.frameMetal)
            .MirrorZ();
        // Passes through the same point as the rail above, {0.15, 0.84, 0.11}, so that the two
        // tubes meet there.
        Rod(draft.chassis, {UpFork(0.58f, 0.02f), {0.15f, 0.84f, 0.11f}, {0.12f, 0.68f, 0.13f}, {-0.18f, 0.5f, 0.13f}},
            0.015f, style.frameMetal)
            .MirrorZ();
    } else {
        Panel(draft.chassis, flank,
              {{0.52f, 0.99f}, {-0.2f, 0.62f}, {-0.24f, 0.34f}, {-0.15f, 0.32f}, {-0.11f, 0.56f}, {0.54f, 0.88f}},
              style.frameMetal);
    }
    Block(draft.chassis, {{0, 0, 0.13f}},
          {{0.35f, 0.42f}, {0.29f, 0.26f}, {-0.2f, 0.26f}, {-0.2f, 0.3f}, {0.25f, 0.31f}}, Alloy,
          0.008f);  // the skid plate
}

void Bodywork(Draft& draft, const Style& style) {
    const Flank flank{{-0.4f, 0.7f, 0.12f}};
    // Shared by the tail's last station and the lamp, which sits 0.02 below it, so both rise
    // together.
    const float tip = style.tubular ? 0.97f : 0.88f;
    Striped(Hull(draft.body, {.stations = {{0.47f, 0.94f, 1.02f, 0.08f},
                                           {0.3f, 0.81f, 0.99f, 0.19f},
                                           {0.05f, 0.69f, 0.85f, 0.19f},
                                           {-0.17f, 0.6f, 0.72f, 0.17f}}}));
    FillerCap(draft, {0.34f, 1});
    Hull(draft.tail, {.stations = {{-0.12f, 0.58f, 0.71f, 0.18f},
                                   {-0.36f, 0.63f, 0.73f, 0.2f},
                                   {-0.65f, 0.79f, 0.85f, 0.2f},
                                   {-1.02f, tip, tip + 0.015f, 0.1f}},
                      .taper = 0.3f,
                      .sides = 8,
                      .steps = 2});
    Panel(draft.tail, flank, {{-0.18f, 0.68f}, {-0.38f, 0.7f}, {-0.68f, 0.83f}, {-0.44f, 0.62f}, {-0.25f, 0.57f}},
          Trim);
    TailLamp(draft, {-0.96f, tip - 0.02f}, 0.06f);
    Mudguard(draft.fork, chassis::FrontAxle, {50, 150}, 0.13f);
    if (style.tubular) {
        RoundLamp(draft.cockpit, {0.64f, 0.98f, 0}, 0.06f, Body);
    } else {
        Block(draft.cockpit, {{0, 0, 0.08f}}, {{0.65f, 0.9f}, {0.55f, 1.08f}, {0.52f, 1.04f}, {0.58f, 0.89f}}, Trim,
              0.01f);
        SquareLamp(draft.cockpit, {0.61f, 0.95f, 0}, {0.035f, 0.08f}, 28);
    }
}

/// Next to nothing between two wheels. It dips where a seat would be, and is ridden standing.
void Trial(Draft& draft, const Style& style) {
    // A height of 1 is 0.28 above the body's top at this x, which is 0.72.
    draft.look.seat = {-0.17f, 1, 0};
    BikeWheels(draft, {.tread = Tread::Blocks, .count = 20, .width = 0.105f, .metal = style.rims});
    Backbone(draft, style);
    SwingArm(draft, Alloy, 0.07f);
    Shock(draft.chassis, {-0.2f, 0.66f, 0}, {-0.34f, 0.42f, 0}, Crimson);
    Pegs(draft, {-0.14f, 0.36f, 0.21f});
    Engine(draft, Cylinders::Single, style.rims);
    // Has to follow Engine, as it works on what draft.motor already holds. The exhaust is a
    // separate mesh and keeps its full size.
    draft.motor.All().Scale({0.95f, 0.8f, 0.9f}, {0.1f, 0.3f, 0});
    Bodywork(draft, style);
    Fork(draft, {.length = 0.76f, .radius = 0.026f, .tubes = style.rims});
    // The clamp repeats the fork's length of 0.76; change both together or the bars leave the top
    // of the fork.
    Handlebar(draft, {.clamp = UpFork(0.76f), .grip = {0.43f, 1.19f, 0.37f}, .pad = Body});

    const Vec3 joint(-0.36f, 0.63f, -0.145f);
    Pipe(draft, {{0.22f, 0.58f, 0}, {0.33f, 0.62f, -0.07f}, {0.22f, 0.67f, -0.14f}, {-0.1f, 0.58f, -0.15f}, joint});
    Silencer(draft, joint, {-0.76f, 0.78f, -0.14f}, 0.04f, Gunmetal);
}

}  // namespace

std::vector<Design> TrialBikes() {
    return {
        {"bike_12_trial", Trial, {}},
        {"bike_13_trial", Trial, {.frameMetal = Body, .rims = Gold, .tubular = true}},
    };
}

}  // namespace content::vehicle
