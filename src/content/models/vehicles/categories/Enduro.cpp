/*
 * Draws the long-distance bikes from one recipe and a Style for each. Enduro sets up wheels, frame
 * and engine, then adds the tank, the lamp tower and the tail, and runs the exhaust last. The
 * choice of luggage reaches beyond the tail: it also decides how high the silencer may rise.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

// Roll is a bedroll alone, Panniers adds a case on either side, and Expedition keeps those cases
// but has a top case in place of the roll.
enum class Luggage { Roll, Panniers, Expedition };

struct Style {
    Cylinders cylinders = Cylinders::Single;
    Surface rims = Alloy;
    Luggage luggage = Luggage::Roll;
    float screen = 1.42f;  ///< the height of its top edge
    bool highFender = false;
};

void Tank(Draft& draft) {
    const Flank flank{{0.2f, 0.9f, 0.215f}, {0.1f, -0.05f}};
    Striped(Hull(draft.body, {.stations = {{0.47f, 0.85f, 1.05f, 0.2f},
                                           {0.3f, 0.74f, 1.14f, 0.4f},
                                           {0.1f, 0.74f, 1.09f, 0.38f},
                                           {-0.1f, 0.78f, 0.94f, 0.24f}},
                              .square = 0.55f}),
            Plastic);
    // Just below the tank's highest section, 1.14 at x 0.3; a taller tank would swallow the cap.
    FillerCap(draft, {0.28f, 1.135f});
    Panel(draft.body, flank,
          {{0.6f, 1},
           {0.42f, 1.07f},
           {0.1f, 0.99f},
           {-0.04f, 0.84f},
           {0.17f, 0.76f},
           {0.26f, 0.6f},
           {0.42f, 0.62f},
           {0.48f, 0.82f}});
    Decal(draft.body, flank, {{0.55f, 0.99f}, {0.42f, 1.03f}, {0.04f, 0.87f}, {0.16f, 0.83f}});
    Decal(draft.body, flank, {{0.43f, 0.84f}, {0.25f, 0.77f}, {0.3f, 0.65f}, {0.39f, 0.66f}}, Plastic);
    // The outline goes back along the bottom and returns a little higher, which leaves a thin tray
    // under the engine instead of a solid block.
    Block(draft.motor, {{0, 0, 0.15f}},
          {{0.39f, 0.5f}, {0.35f, 0.3f}, {0.24f, 0.23f}, {-0.15f, 0.24f}, {-0.1f, 0.31f}, {0.21f, 0.33f}}, Alloy,
          0.012f);  // the bash plate
}

void Tower(Draft& draft, const Style& style) {
    Block(draft.cockpit, {{0.6f, 1, 0.17f}, {-0.3f, -0.12f}},
          {{0.8f, 0.95f}, {0.76f, 1.17f}, {0.6f, 1.22f}, {0.52f, 1.06f}, {0.45f, 0.92f}}, Trim, 0.025f);
    RoundLamp(draft.cockpit, {0.8f, 1.08f, 0.055f}, 0.05f).MirrorZ();
    // The foot stays at 1.16 and only the top edge moves, so a screen of 1.38 rises 0.22 and one
    // of 1.5 rises 0.34. The top lies 0.12 further back, which gives the lean.
    Windscreen(draft.cockpit, {0.76f, 1.16f}, {0.64f, style.screen}, 0.3f);
    // The high fender belongs to the cockpit and so to the frame, and stays still while the fork
    // works. The low one hugs the tyre and has to be part of the fork.
    if (style.highFender) {
        Hull(draft.cockpit,
             {.stations = {{0.55f, 0.86f, 0.96f, 0.2f}, {0.82f, 0.89f, 0.98f, 0.22f}, {1.1f, 0.87f, 0.9f, 0.1f}},
              .taper = 0.4f,
              .sides = 8});
    } else {
        Mudguard(draft.fork, chassis::FrontAxle, {45, 155}, 0.16f);
    }
    Handlebar(draft, {.grip = {0.36f, 1.22f, 0.35f}, .handGuards = Plastic});
    Fork(draft, {.tubes = Gunmetal});
}

void Tail(Draft& draft, Luggage luggage) {
    Saddle(draft,
           {{0.08f, 0.99f, 1.06f, 0.12f},
            {-0.05f, 0.88f, 0.98f, 0.25f},
            {-0.3f, 0.87f, 0.96f, 0.3f},
            {-0.42f, 0.9f, 1.03f, 0.28f},
            {-0.7f, 0.95f, 1.04f, 0.22f}},
           luggage == Luggage::Panniers ? Leather : Vinyl);
    Hull(draft.tail, {.stations = {{-0.12f, 0.7f, 0.9f, 0.26f},
                                   {-0.45f, 0.79f, 0.94f, 0.3f},
                                   {-0.85f, 0.9f, 1, 0.24f},
                                   {-1.05f, 0.94f, 0.99f, 0.14f}},
                      .square = 0.6f,
                      .sides = 8});
    TailLamp(draft, {-1.06f, 0.965f});
    Rack(draft.tail, {-0.7f, 1.05f}, -1.08f, 0.26f);
    // Drawn on one side and mirrored, so both cases stay alike.
    if (luggage != Luggage::Roll) Case(draft.tail, {-0.76f, 0.8f, 0.27f}, {0.44f, 0.33f, 0.2f}).MirrorZ();
    if (luggage == Luggage::Expedition) {
        // The case is 0.26 high around 1.19, so its underside is at 1.06, just clear of the rack
        // at 1.05. Change the height and the place together.
        Case(draft.tail, {-0.94f, 1.19f, 0}, {0.32f, 0.26f, 0.38f}, Body);
    } else {
        Bedroll(draft.tail, {-0.9f, 1.15f}, 0.5f);
    }
}

/// A long-distance bike: a tall lamp tower and screen, a big tank, and luggage.
void Enduro(Draft& draft, const Style& style) {
    BikeWheels(draft, {.tread = Tread::Blocks, .width = 0.125f, .metal = style.rims});
    Frame(draft, FrameKind::Spars, Gunmetal);
    SwingArm(draft, Alloy);
    Shock(draft.chassis, {-0.24f, 0.8f, 0}, {-0.36f, 0.44f, 0}, Cobalt);
    Pegs(draft);
    Engine(draft, style.cylinders, Bronze);
    Tank(draft);
    Tower(draft, style);
    Tail(draft, style.luggage);

    const Vec3 joint(-0.42f, 0.56f, -0.19f);
    Pipe(draft, {{0.26f, 0.6f, -0.1f}, {0.2f, 0.55f, -0.17f}, {-0.2f, 0.55f, -0.19f}, joint});
    // The side cases begin at about 0.64, so with them the silencer stays below and ends at 0.58.
    // With only the roll that space is free and it climbs to 0.82.
    Silencer(draft, joint, {-1, style.luggage == Luggage::Roll ? 0.82f : 0.58f, -0.21f}, 0.06f);
}

}  // namespace

// The second bike names no screen or fender, so it has the 1.42 screen and the low fender on the
// fork.
std::vector<Design> Enduros() {
    return {
        {"bike_7_enduro", Enduro, {.screen = 1.38f, .highFender = true}},
        {"bike_8_enduro", Enduro, {.rims = Gold, .luggage = Luggage::Panniers}},
        {"bike_9_enduro",
         Enduro,
         {.cylinders = Cylinders::Boxer,
          .rims = Gunmetal,
          .luggage = Luggage::Expedition,
          .screen = 1.5f,
          .highFender = true}},
    };
}

}  // namespace content::vehicle
