/*
 * Draws the hover bike: a fuselage with two lift fans where other vehicles have wheels. The fans
 * go into the fork and the swing arm, so the parts that carry a bike's suspension move them here,
 * and the wheel parts get nothing from Hover. One light colour from the Style is shared by fans,
 * flanks and thrusters.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

struct Style {
    Surface light = Neon;
};

/// A ducted fan that lies flat, tipped by `tilt` degrees, with its glow underneath.
void LiftFan(MeshBuilder& mesh, Vec3 at, float tilt, Surface light) {
    // The fan is made around the origin and only then tipped and moved as a whole. The paint tests
    // and the ring of blades count on that: they measure from the fan's own axis.
    mesh.Group([&](MeshBuilder& fan) {
            // The profile gives radius and height. The tests look at the middle of each face: the
            // outer band between heights 0 and 0.05 gets the trim, and the inner wall, at radius
            // 0.33, falls under the 0.34 limit and turns to metal.
            fan.Lathe({.profile =
                           {{0.33f, -0.1f}, {0.38f, -0.1f}, {0.43f, 0}, {0.42f, 0.05f}, {0.38f, 0.11f}, {0.33f, 0.08f}},
                       .hollow = true,
                       .material = Body,
                       .sides = 20})
                .Paint(Trim, [](Vec3 center, Vec3) { return center.y > 0 && center.y < 0.05f; })
                .Paint(Gunmetal, [](Vec3 center, Vec3) { return glm::length(Vec2(center.x, center.z)) < 0.34f; });
            fan.Lathe({.profile = {{0.09f, -0.06f}, {0.1f, 0.06f}, {0.04f, 0.14f}}, .material = Alloy, .sides = 10});
            // A blade 0.25 long around 0.21 reaches from 0.085 to 0.335, so it touches both the
            // hub and the duct. The eight copies stand 45 degrees apart.
            fan.Box({.at = {0.21f, 0.02f, 0}, .size = {0.25f, 0.008f, 0.1f}, .turn = {28, 0, 0}, .material = Iron})
                .RepeatAround(8, engine::AxisY);
            fan.Lathe({.profile = {{0.28f, -0.13f}, {0.34f, -0.07f}}, .material = light, .sides = 16});
            fan.Torus({.at = {0, -0.19f, 0},
                       .axis = engine::AxisY,
                       .radius = 0.22f,
                       .thickness = 0.02f,
                       .material = light,
                       .sides = 16,
                       .tubeSides = 3});
        })
        .Rotate({0, 0, tilt})
        .Move(at);
}

void Fuselage(Draft& draft, const Style& style) {
    const Flank flank{{0.2f, 0.7f, 0.235f}, {0.05f, 0}};
    Striped(Hull(draft.body, {.stations = {{1.3f, 0.72f, 0.75f, 0.06f},
                                           {0.95f, 0.68f, 0.89f, 0.3f},
                                           {0.55f, 0.62f, 1.03f, 0.44f},
                                           {0.22f, 0.56f, 1.06f, 0.42f},
                                           {-0.1f, 0.56f, 0.9f, 0.3f}},
                              .taper = 0.25f,
                              .steps = 2}));
    Hull(draft.motor, {.stations = {{0.45f, 0.5f, 0.7f, 0.24f},
                                    {0.2f, 0.3f, 0.7f, 0.36f},
                                    {-0.2f, 0.32f, 0.78f, 0.36f},
                                    {-0.45f, 0.56f, 0.8f, 0.24f}},
                       .square = 0.7f,
                       .material = Gunmetal,
                       .sides = 8});
    // Set on one flank of the motor, whose widest sections are 0.36 across, so z 0.18 is its
    // surface. MirrorZ gives the other.
    draft.motor
        .Torus({.at = {0, 0.47f, 0.18f}, .radius = 0.08f, .thickness = 0.03f, .material = style.light, .tubeSides = 4})
        .MirrorZ();
    Panel(draft.body, flank,
          {{0.85f, 0.76f}, {0.45f, 0.9f}, {0.05f, 0.8f}, {-0.08f, 0.64f}, {0.2f, 0.62f}, {0.32f, 0.5f}, {0.48f, 0.66f}},
          Trim);
    Decal(draft.body, flank, {{0.72f, 0.77f}, {0.44f, 0.81f}, {0.06f, 0.72f}, {0.44f, 0.765f}}, style.light);
    draft.body
        .Box({.at = {1.1f, 0.775f, 0.075f}, .size = {0.2f, 0.03f, 0.06f}, .turn = {0, 18, -10}, .material = HeadLight})
        .MirrorZ();
    Windscreen(draft.cockpit, {0.8f, 0.95f}, {0.5f, 1.2f}, 0.34f);
    Handlebar(draft, {.clamp = {0.46f, 0.98f, 0}, .grip = {0.38f, 1.1f, 0.32f}});
}

void Thrusters(Draft& draft, const Style& style) {
    const Vec3 nozzle(-1.15f, 0.84f, -0.24f);
    SportTail(draft, {-1.1f, 1.04f});
    // Lights only the rear end of the barrel. Its axis points almost straight back, with an x of
    // about -0.99, which passes the -0.95 limit, while the faces along its side have an x near 0.
    // A nozzle turned more than about 18 degrees off would stay dark.
    Silencer(draft, {-0.5f, 0.78f, -0.2f}, nozzle, 0.095f)
        .Paint(style.light, [](Vec3, Vec3 normal) { return normal.x < -0.95f; })
        .MirrorZ();
    Panel(draft.tail, {{0, 0.9f, 0.24f}, {0, 0.45f}},
          {{-0.72f, 0.88f}, {-1.1f, 1.24f}, {-1.26f, 1.27f}, {-1.04f, 0.9f}});
}

/// A slim fuselage that hangs between two fans.
void Hover(Draft& draft, const Style& style) {
    // Keeps smoke and flames away from the thrusters.
    draft.look.burnsFuel = false;
    // Set 0.06 ahead of the axle, as the rear fan is set 0.06 behind its own, which leaves more
    // room for the fuselage between them.
    LiftFan(draft.fork, chassis::FrontAxle + Vec3(0.06f, -0.02f, 0), -6, style.light);
    Rod(draft.fork, {{0.86f, 0.4f, 0}, UpFork(0.4f)}, 0.04f, Chrome);
    LiftFan(draft.swingArm, chassis::RearAxle + Vec3(-0.06f, -0.02f, 0), -6, style.light);
    // Ends beside the swing pivot, the point that this part turns about, so the arm seems hinged
    // there. The mirror makes the second arm.
    Rod(draft.swingArm, {{-0.86f, 0.46f, 0}, {-0.55f, 0.55f, 0.06f}, chassis::SwingPivot + Vec3(0, 0, 0.12f)}, 0.032f,
        Alloy)
        .MirrorZ();
    Pegs(draft, {-0.2f, 0.42f, 0.26f});
    Fuselage(draft, style);
    Thrusters(draft, style);
}

}  // namespace

// An empty Style takes the default light.
std::vector<Design> HoverBikes() {
    return {
        {"bike_34_hoverbike", Hover, {}},
    };
}

}  // namespace content::vehicle
