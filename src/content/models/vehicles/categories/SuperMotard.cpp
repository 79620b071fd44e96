/*
 * Builds three road bikes by giving one drawing routine a different Style each. A Design pairs an
 * id with that routine, which later runs on a Draft and fills its meshes with parts from the kit.
 * Those parts also write the places in draft.look: Saddle the seat, Handlebar the grip, Pegs the
 * foot peg, TailLamp the tail light and Silencer the exhaust. Dropping one of these calls
 * therefore leaves its place unset.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

struct Style {
    FrameKind frame = FrameKind::Spars;
    Surface frameMetal = Alloy;
    Cylinders cylinders = Cylinders::Single;
    WheelStyle wheels;
    // Has to stay ahead of 0.72, where the nose's middle station lies, or the hull would double
    // back.
    float beak = 0.98f;  ///< how far forward it reaches
    bool underSeatPipes = false;
    bool bellyPan = false;
    bool reversed = false;  ///< the shrouds take the paint's second colour
};

void Bodywork(Draft& draft, const Style& style) {
    // A flank's distance from the centre line varies along the bike. The shrouds flare forward: at
    // x = 0.62, y = 0.9 they lie 0.17 + 0.14 * 0.52 = 0.243 out.
    const Flank shroud{{0.1f, 0.9f, 0.17f}, {0.14f, 0.05f}}, side{{-0.4f, 0.9f, 0.145f}, {0.07f, 0}};
    Hull(draft.body, {.stations = {{0.47f, 0.95f, 1.04f, 0.12f},
                                   {0.3f, 0.82f, 1.11f, 0.3f},
                                   {0.1f, 0.8f, 1.04f, 0.3f},
                                   {-0.1f, 0.8f, 0.92f, 0.22f}},
                      .taper = 0.25f,
                      .sides = 10});
    // The tank tops out at 1.11 at x = 0.3, so the cap must move with that station.
    FillerCap(draft, {0.3f, 1.11f});
    Panel(
        draft.body, shroud,
        {{0.62f, 0.9f}, {0.42f, 1.02f}, {0.12f, 0.97f}, {-0.16f, 0.85f}, {0.18f, 0.83f}, {0.36f, 0.7f}, {0.48f, 0.74f}},
        style.reversed ? Trim : Body);
    // Shares the panel's flank so that it lies just above its face, and takes the other colour of
    // the pair, so the two differ either way.
    Decal(draft.body, shroud,
          {{0.57f, 0.895f}, {0.42f, 0.98f}, {0.3f, 0.965f}, {0.45f, 0.88f}, {0.35f, 0.75f}, {0.465f, 0.77f}},
          style.reversed ? Body : Trim);
    Saddle(draft, {{0.17f, 1.02f, 1.07f, 0.1f},
                   {0, 0.9f, 0.99f, 0.21f},
                   {-0.22f, 0.87f, 0.96f, 0.26f},
                   {-0.5f, 0.92f, 1.02f, 0.23f},
                   {-0.68f, 0.99f, 1.05f, 0.14f}});
    Hull(draft.tail, {.stations = {{-0.2f, 0.78f, 0.9f, 0.2f},
                                   {-0.62f, 0.9f, 1.02f, 0.24f},
                                   {-0.82f, 1, 1.08f, 0.18f},
                                   {-0.95f, 1.07f, 1.1f, 0.09f}},
                      .sides = 8});
    Panel(draft.tail, side, {{-0.14f, 0.86f}, {-0.5f, 0.95f}, {-0.8f, 1.03f}, {-0.55f, 0.86f}, {-0.26f, 0.76f}}, Trim);
    TailLamp(draft, {-0.92f, 1.06f});
    PlateHanger(draft, {-0.8f, 1});
    if (style.bellyPan) BellyPan(draft);
}

void Front(Draft& draft, const Style& style) {
    const Flank mask{{0.6f, 1, 0.12f}, {-0.25f, 0}};
    Hull(draft.cockpit,
         {.stations = {{0.52f, 0.86f, 0.95f, 0.17f}, {0.72f, 0.89f, 0.98f, 0.2f}, {style.beak, 0.87f, 0.89f, 0.08f}},
          .taper = 0.4f,
          .sides = 8});
    Block(draft.cockpit, mask, {{0.72f, 0.96f}, {0.68f, 1.1f}, {0.54f, 1.23f}, {0.5f, 1.1f}, {0.57f, 0.95f}}, Trim);
    SquareLamp(draft.cockpit, {0.685f, 1.035f, 0}, {0.075f, 0.11f}, 16);
    Handlebar(draft, {.grip = {0.37f, 1.18f, 0.35f}, .handGuards = Body, .mirrors = true});
    Fork(draft, {.radius = 0.035f});
    Mudguard(draft.fork, chassis::FrontAxle, {70, 150}, 0.17f, Plastic);
}

/// A dirt bike's stance on fat slicks, with a short beak, a stub tail and what the road asks for.
void SuperMotard(Draft& draft, const Style& style) {
    BikeWheels(draft, style.wheels);
    Frame(draft, style.frame, style.frameMetal);
    SwingArm(draft, Gunmetal, 0.13f);
    Shock(draft.chassis, {-0.24f, 0.82f, 0}, {-0.36f, 0.46f, 0}, Gold);
    Pegs(draft);
    Engine(draft, style.cylinders, Alloy);
    Bodywork(draft, style);
    Front(draft, style);

    // The pipe has to end where the silencer begins, so both take this one point.
    const Vec3 joint = style.underSeatPipes ? Vec3(-0.48f, 0.79f, -0.12f) : Vec3(-0.36f, 0.4f, -0.21f);
    if (style.underSeatPipes) {
        HighPipe(draft, joint);
        // Only the silencer is doubled; look.exhaust keeps the end given here, on the negative z
        // side.
        Silencer(draft, joint, {-0.95f, 0.96f, -0.11f}).MirrorZ();
    } else {
        LowPipes(draft, joint);
        Silencer(draft, joint, {-0.8f, 0.68f, -0.23f}, 0.068f);
    }
}

}  // namespace

std::vector<Design> SuperMotards() {
    // Members left out keep Style's defaults, so the first bike has a single cylinder and alloy
    // spars. Designated initialisers must follow the order in which Style declares its members.
    return {
        {"bike_4_superMotard",
         SuperMotard,
         {.wheels = {Tread::Slick, Spokes::Wire, 20, 0.14f, Gold}, .beak = 1.04f, .underSeatPipes = true}},
        {"bike_5_superMotard",
         SuperMotard,
         {.frame = FrameKind::Cradle,
          .frameMetal = Trim,
          .wheels = {Tread::Slick, Spokes::Cast, 5, 0.14f, Gunmetal},
          .beak = 0.9f,
          .bellyPan = true}},
        {"bike_6_superMotard",
         SuperMotard,
         {.frame = FrameKind::Trellis,
          .frameMetal = Crimson,
          .cylinders = Cylinders::Vee,
          .wheels = {Tread::Slick, Spokes::Split, 5, 0.15f, Crimson},
          .underSeatPipes = true,
          .bellyPan = true,
          .reversed = true}},
    };
}

}  // namespace content::vehicle
