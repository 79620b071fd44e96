/*
 * Draws what carries the bike and what the rider holds: frame, fork, swing arm, shock, bars and
 * pegs. Paired parts are drawn at positive z and mirrored, and much is placed by its distance up
 * the fork. The fork itself is split: draft.chassis gets the upper tubes and clamps, and
 * draft.fork gets the lower legs. Handlebar and Pegs also record the rider's grip and peg in
 * draft.look.
 */
#include "content/models/vehicles/kit/RunningGear.h"

#include "content/models/vehicles/kit/Bodywork.h"

namespace content::vehicle {
using namespace engine;
using namespace chassis;
namespace {

constexpr float ForkHalfWidth = 0.1f;
constexpr float ArmHalfWidth = 0.125f;

}  // namespace

// Needs at least two points, the ends; those between become rounded corners. Radii under 0.016 are
// drawn more coarsely: 0.015 gets 4 sides and 0.019 gets 6.
Piece& Rod(MeshBuilder& mesh, const std::vector<Vec3>& points, float radius, Surface material) {
    const bool thin = radius < 0.016f;
    return mesh.Tube({.from = points.front(),
                      .via = {points.begin() + 1, points.end() - 1},
                      .to = points.back(),
                      .radius = radius,
                      .bend = 0.06f,
                      .material = material,
                      .sides = thin ? 4 : 6,
                      .steps = thin ? 1 : 2});
}

void Frame(Draft& draft, FrameKind kind, Surface material, float head) {
    MeshBuilder& mesh = draft.chassis;
    const Vec3 top = UpFork(head, 0.02f), knee(-0.15f, 0.7f, 0.13f), heel(-0.19f, 0.33f, 0.13f);
    Rod(mesh, {UpFork(head - 0.12f), UpFork(head + 0.06f)}, 0.04f, material);
    switch (kind) {
        case FrameKind::Cradle:
            Rod(mesh, {top, {0.1f, top.y - 0.2f, 0.1f}, knee, heel}, 0.025f, material).MirrorZ();
            Rod(mesh, {UpFork(head - 0.1f), {0.35f, 0.62f, 0.05f}, {0.31f, 0.28f, 0.09f}, {-0.17f, 0.28f, 0.11f}},
                0.019f, material)
                .MirrorZ();
            break;
        case FrameKind::Spars:
            // The outline starts and ends on the steering head, and the flare of -0.08 narrows the
            // pair towards it: 0.16 out at x = 0, about 0.18 at x = -0.26.
            Panel(mesh, {{0, 0, 0.16f}, {-0.08f, 0}},
                  {Vec2(top),
                   {0.05f, 0.82f},
                   {-0.2f, 0.7f},
                   {-0.26f, 0.48f},
                   {-0.2f, 0.3f},
                   {-0.12f, 0.33f},
                   {-0.11f, 0.6f},
                   {0.1f, 0.71f},
                   Vec2(UpFork(head - 0.12f))},
                  material);
            break;
        case FrameKind::Trellis:
            Rod(mesh, {top, {0.28f, 0.86f, 0.17f}, {-0.2f, 0.74f, 0.15f}, heel}, 0.02f, material).MirrorZ();
            Rod(mesh, {UpFork(head - 0.12f, 0.02f), {0.3f, 0.68f, 0.18f}, {-0.19f, 0.56f, 0.16f}}, 0.02f, material)
                .MirrorZ();
            // The brace zigzags between the two rails with its corners on them: at x = 0 the upper
            // rail is at 0.86 - 0.12 * 0.28 / 0.48 = 0.79. Move a rail and these points have to
            // follow.
            Rod(mesh,
                {{0.3f, 0.68f, 0.18f},
                 {0.24f, 0.85f, 0.17f},
                 {0.1f, 0.63f, 0.175f},
                 {0, 0.79f, 0.16f},
                 {-0.12f, 0.58f, 0.165f}},
                0.015f, material)
                .MirrorZ();
            break;
    }
    Rod(mesh, {SwingPivot - AxisZ * 0.18f, SwingPivot + AxisZ * 0.18f}, 0.026f, Alloy);
}

void Subframe(Draft& draft, Vec2 end, Surface material) {
    // Runs back to `end` and returns to the frame, which makes a triangle on each side.
    Rod(draft.chassis, {{-0.12f, end.y - 0.12f, 0.1f}, {end, 0.07f}, {-0.19f, 0.55f, 0.11f}}, 0.015f, material)
        .MirrorZ();
}

void Fork(Draft& draft, const ForkStyle& style) {
    const auto leg = [](float distance) { return UpFork(distance, ForkHalfWidth); };
    // The lower end of the upper tubes. The sleeve on the lower leg reaches 0.09, so it can rise
    // by ForkTravel and still stop 0.01 short of this.
    const float mouth = ForkTravel + 0.1f;
    draft.chassis
        .Tube({.from = leg(mouth), .to = leg(style.length + 0.02f), .radius = style.radius, .material = style.tubes})
        .MirrorZ();
    for (const float distance : {style.length - 0.2f, style.length - 0.02f}) {
        draft.chassis.Box(
            {.at = UpFork(distance), .size = {0.085f, 0.032f, 0.28f}, .turn = {0, 0, Rake}, .material = Gunmetal});
    }
    // Thinner than the upper tube and 0.07 longer than the gap below it, so its end stays hidden
    // inside.
    Rod(draft.fork, {leg(0), leg(mouth + 0.07f)}, style.radius * 0.72f, Chrome).MirrorZ();
    Rod(draft.fork, {leg(-0.04f), leg(0.09f)}, style.radius, Gunmetal).MirrorZ();
    draft.fork.Box({.at = FrontAxle + Vec3(-0.115f, 0.035f, -0.07f),
                    .size = {0.055f, 0.11f, 0.04f},
                    .turn = {0, 0, -12},
                    .material = Crimson});
    if (style.guards) {
        const Vec3 ahead(0.018f, 0.008f, 0.006f);
        draft.fork
            .Beam({.from = leg(0.06f) + ahead,
                   .to = leg(0.33f) + ahead,
                   .size = {0.06f, 0.05f},
                   .endSize = Vec2(0.07f, 0.065f),
                   .material = *style.guards})
            .MirrorZ();
    }
}

void SwingArm(Draft& draft, Surface material, float depth) {
    // `depth` is the arm's full height at the elbow: 0.035 of it lies below and the rest above, so
    // 0.13 gives 0.095 above.
    const Vec2 pivot(SwingPivot), axle(RearAxle), elbow = Lerp(pivot, axle, 0.35f);
    Panel(draft.swingArm, {{0, 0, ArmHalfWidth + 0.02f}},
          {pivot + Vec2(0.04f, 0.035f), elbow + Vec2(0, depth - 0.035f), axle + Vec2(-0.07f, 0.025f),
           axle + Vec2(-0.06f, -0.035f), elbow - Vec2(0, 0.035f), pivot + Vec2(0.03f, -0.04f)},
          material);
    Rod(draft.swingArm, {RearAxle - AxisZ * 0.16f, RearAxle + AxisZ * 0.16f}, 0.02f, Gunmetal);
    // Two runs that spread from 0.05 off the pivot to 0.1 off the axle, on one side only and
    // inside the arm's plate.
    for (const float side : {-1.f, 1.f}) {
        draft.swingArm.Beam({.from = SwingPivot + Vec3(0.05f, side * 0.05f, 0.085f),
                             .to = RearAxle + Vec3(0, side * 0.1f, 0.085f),
                             .size = {0.014f, 0.018f},
                             .material = Bronze.Shaded(0.7f)});
    }
}

Piece& Shock(MeshBuilder& mesh, Vec3 top, Vec3 foot, Surface spring) {
    // Slanted rings read as a coil at a third of its triangles.
    constexpr int Turns = 5;
    const Vec3 along = glm::normalize(foot - top), slant = glm::normalize(along + Vec3(0.2f, 0.1f, 0));
    const Vec3 first = Lerp(top, foot, 0.2f);
    return mesh.Group([&](MeshBuilder& shock) {
        Rod(shock, {top, foot}, 0.02f, Iron);
        // The rings start a fifth of the way down and follow at 0.14 of the length: 0.2, 0.34,
        // 0.48, 0.62 and 0.76.
        shock.Tube({.from = first, .to = first + slant * 0.02f, .radius = 0.042f, .material = spring, .sides = 6})
            .Repeat(Turns, (foot - top) * (0.7f / Turns));
    });
}

void Handlebar(Draft& draft, const BarStyle& style) {
    MeshBuilder& mesh = draft.cockpit;
    // The grip's place is the middle of a handle 0.14 wide, and `inner` is its inboard end, on
    // which the bar, the lever and the mirror stalk are based.
    const Vec3 grip = draft.look.grip = style.grip, inner = grip + Vec3(0.012f, 0, -0.07f);
    const Vec3 middle(Lerp(Vec2(style.clamp), Vec2(grip), 0.35f), 0);
    Rod(mesh, {style.clamp, middle}, 0.03f, Gunmetal);
    Rod(mesh, {middle, middle + AxisZ * 0.08f, inner + Vec3(0.02f, 0, -0.08f), inner}, 0.015f, Alloy).MirrorZ();
    Rod(mesh, {inner, grip + Vec3(-0.012f, 0, 0.07f)}, 0.021f, Rubber).MirrorZ();
    Rod(mesh, {inner, inner + Vec3(0.07f, -0.005f, 0.01f), grip + Vec3(0.07f, -0.015f, 0.06f)}, 0.007f, Alloy)
        .MirrorZ();
    if (style.pad) {
        // The pad spans the centre line, so its other end is the same point with z negated and no
        // mirroring is needed.
        const Vec3 pad(middle.x - 0.01f, grip.y + 0.005f, 0.12f);
        Rod(mesh, {pad, pad * Vec3(1, 1, -1)}, 0.028f, *style.pad);
    }
    if (style.handGuards) {
        mesh.Ellipsoid({.at = grip + Vec3(0.095f, 0.005f, -0.01f),
                        .size = {0.07f, 0.095f, 0.21f},
                        .turn = {0, -14, 0},
                        .material = *style.handGuards,
                        .sides = 6,
                        .rings = 4})
            .MirrorZ();
    }
    if (style.mirrors) {
        const Vec3 glass = inner + Vec3(0.06f, 0.17f, 0.05f);
        Rod(mesh, {inner + Vec3(0.01f, 0, -0.03f), glass}, 0.007f, Gunmetal).MirrorZ();
        mesh.Ellipsoid({.at = glass, .size = {0.04f, 0.07f, 0.12f}, .material = Plastic, .sides = 6, .rings = 3})
            .MirrorZ();
    }
}

void Pegs(Draft& draft, Vec3 peg) {
    draft.look.peg = peg;
    // Lowered by half its height of 0.024, so that its top is level with the peg's recorded place.
    draft.chassis.Box({.at = peg - Vec3(0, 0.012f, 0.03f), .size = {0.05f, 0.024f, 0.17f}, .material = Alloy})
        .MirrorZ();
    draft.chassis
        .Beam({.from = peg - Vec3(0, 0.012f, 0.09f),
               .to = SwingPivot + AxisZ * 0.14f,
               .size = {0.02f, 0.045f},
               .material = Gunmetal})
        .MirrorZ();
}

}  // namespace content::vehicle
