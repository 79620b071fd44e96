/*
 * Builds three snowmobiles, with skis in place of the front wheel and a rubber track in place of
 * the rear one. Snowmobiles() lists the models as changes to a default Style, and Snowmobile
 * passes that Style to Skis, Hood and Tunnel, while Caterpillar is the same for all three. The
 * four functions share no results except through the Draft, but their fixed coordinates have to
 * fit together, such as the tunnel walls around the track. No kit call for wheels, pegs or
 * silencer is made, so the peg and exhaust points are written into draft.look by hand.
 */
#include "content/models/vehicles/categories/Categories.h"
#include "content/models/vehicles/kit/Kit.h"

namespace content::vehicle {
namespace {

enum class Load { None, Cargo, Spoiler };

// The defaults form a complete model, and the rows in Snowmobiles() name only what differs.
// Designated initialisers must follow the order of declaration, so moving a field can break those
// rows.
struct Style {
    float nose = 1.15f;   ///< how far forward it reaches
    float screen = 1.3f;  ///< the height of its top edge
    Surface skis = Plastic;
    Surface springs = Crimson;
    Load load = Load::None;
};

void Skis(Draft& draft, const Style& style) {
    constexpr float Stance = 0.44f;
    // The point where the ski's leg and the suspension arms meet; both use it, so they stay joined
    // when it moves.
    const Vec3 knuckle(0.76f, 0.36f, Stance);
    MeshBuilder& mesh = draft.fork;
    // The outline follows the flat sole at y = 0 from x 0.36 to 1.15, rises to the tip at 1.46 and
    // returns along the top. With a depth of 0.16 the ski covers z 0.36 to 0.52.
    mesh.Extrude({.at = {0, 0, Stance},
                  .outline = {{0.25f, 0.06f},
                              {0.36f, 0},
                              {1.15f, 0},
                              {1.33f, 0.06f},
                              {1.46f, 0.2f},
                              {1.31f, 0.1f},
                              {1.13f, 0.05f},
                              {0.8f, 0.08f},
                              {0.38f, 0.045f}},
                  .depth = 0.16f,
                  .material = style.skis});
    Rod(mesh, {{1.45f, 0.19f, Stance}, {1.3f, 0.24f, Stance}, {1.05f, 0.06f, Stance}}, 0.013f, Body);
    mesh.Beam({.from = {0.82f, 0.05f, Stance},
               .to = knuckle,
               .size = {0.04f, 0.06f},
               .endSize = Vec2(0.04f, 0.09f),
               .material = Alloy});
    // The second arm is 0.1 below the first, so its outer end meets the leg below the knuckle.
    Rod(mesh, {{0.95f, 0.46f, 0.15f}, knuckle, {0.58f, 0.46f, 0.15f}}, 0.015f, Gunmetal).Repeat(2, {0.015f, -0.1f, 0});
    Shock(mesh, {0.68f, 0.62f, 0.26f}, {0.79f, 0.22f, Stance - 0.02f}, style.springs);
    // Parts above are built for one side only and mirrored here in one go. A part meant for the
    // centre line must be added to draft.fork after this, or it is doubled.
    mesh.All().MirrorZ();
}

void Caterpillar(Draft& draft) {
    constexpr float Width = 0.4f, Pitch = 0.11f;
    // The loop is closed and runs counter-clockwise seen with x to the right and y up. The outward
    // direction below depends on that order; reversed, the lugs would point inwards. Neighbouring
    // points must differ, because a run of zero length cannot be normalised.
    const Outline belt{{-0.03f, 0.4f},  {-0.14f, 0.5f},   {-1.16f, 0.39f},  {-1.28f, 0.29f},
                       {-1.28f, 0.14f}, {-1.14f, 0.035f}, {-0.45f, 0.035f}, {-0.06f, 0.27f}};
    MeshBuilder& mesh = draft.swingArm;
    // The core is 0.26 wide against the belt's 0.4, so the rollers, which reach z = 0.18, show on
    // both sides of it.
    mesh.Extrude({.outline = engine::Inset(belt, 0.02f), .depth = Width - 0.14f, .material = Soot});
    for (size_t i = 0; i < belt.size(); ++i) {
        // The modulo joins the last point back to the first.
        const Vec3 from(belt[i], 0), run = Vec3(belt[(i + 1) % belt.size()], 0) - from;
        // Rounding down keeps lugs at least Pitch apart on a longer run: the 0.69 bottom run gives
        // 6 lugs at 0.115. The lower limit of 1 prevents a division by zero on a run shorter than
        // Pitch.
        const int lugs = std::max(1, static_cast<int>(glm::length(run) / Pitch));
        const Vec3 step = run / static_cast<float>(lugs), out = glm::normalize(Vec3(run.y, -run.x, 0));
        mesh.Beam({.from = from, .to = from + run, .size = {Width, 0.03f}, .material = Rubber});
        // A lug fills 30% to 65% of its step. Belt and lug are both 0.03 thick, so the 0.022
        // offset leaves the lug standing 0.022 proud while still sunk into the belt.
        mesh.Beam({.from = from + step * 0.3f + out * 0.022f,
                   .to = from + step * 0.65f + out * 0.022f,
                   .size = {Width, 0.03f},
                   .material = Rubber})
            .Repeat(lugs, step);
    }
    // The hub tube is 0.01 longer at each end than the roller, so it shows on the outer faces.
    const auto roller = [&](Vec2 at, float radius) {
        mesh.Tube({.from = {at, -0.18f}, .to = {at, 0.18f}, .radius = radius, .material = Trim, .sides = 10});
        mesh.Tube(
            {.from = {at, -0.19f}, .to = {at, 0.19f}, .radius = radius * 0.45f, .material = Gunmetal, .sides = 6});
    };
    roller({-1.12f, 0.21f}, 0.135f);
    roller({-0.18f, 0.37f}, 0.1f);
    // The bottoms of these rollers are at y = 0.052, just above the belt's inner face at 0.05.
    for (const float x : {-0.5f, -0.68f, -0.86f}) roller({x, 0.12f}, 0.068f);
    // The rail passes through the centres of the rear, foremost small and front rollers, so it
    // must change with them.
    Rod(mesh, {{-1.12f, 0.21f, 0.16f}, {-0.75f, 0.33f, 0.16f}, {-0.5f, 0.12f, 0.16f}, {-0.18f, 0.37f, 0.16f}}, 0.015f,
        Alloy)
        .MirrorZ();
}

void Hood(Draft& draft, const Style& style) {
    const Flank flank{{0.45f, 0.65f, 0.345f}, {-0.06f, -0.22f}};
    // Moves the front stations and the bumper; the lamps, panels and windscreen stay put. It has
    // to stay above 0.85, or the station at nose - 0.2 falls behind the one at 0.65 and the hull
    // folds over itself.
    const float nose = style.nose;
    Hull(draft.motor, {.stations = {{nose, 0.5f, 0.58f, 0.26f},
                                    {0.8f, 0.3f, 0.6f, 0.5f},
                                    {0.4f, 0.24f, 0.6f, 0.68f},
                                    {0.12f, 0.28f, 0.6f, 0.6f}},
                       .square = 0.7f,
                       .taper = -0.3f,
                       .material = Plastic,
                       .sides = 8});
    Striped(Hull(draft.body, {.stations = {{nose + 0.03f, 0.54f, 0.61f, 0.22f},
                                           {nose - 0.2f, 0.5f, 0.78f, 0.48f},
                                           {0.65f, 0.48f, 0.99f, 0.64f},
                                           {0.4f, 0.48f, 1.05f, 0.62f},
                                           {0.1f, 0.5f, 0.94f, 0.36f}},
                              .square = 0.55f,
                              .taper = 0.35f}))
        .Smooth(30);
    Panel(draft.body, flank,
          {{0.9f, 0.6f}, {0.6f, 0.86f}, {0.25f, 0.85f}, {0.12f, 0.6f}, {0.22f, 0.4f}, {0.55f, 0.44f}});
    Decal(draft.body, flank, {{0.82f, 0.61f}, {0.6f, 0.8f}, {0.28f, 0.8f}, {0.55f, 0.72f}});
    // Three slits, each 0.1 behind the one before, on the same flank as the panel.
    Decals(draft.body, flank, {{0.56f, 0.66f}, {0.5f, 0.67f}, {0.42f, 0.5f}, {0.48f, 0.51f}}, 3, {-0.1f, 0}, Soot);
    draft.body
        .Box({.at = {0.79f, 0.855f, 0.11f}, .size = {0.14f, 0.06f, 0.15f}, .turn = {12, 8, -36}, .material = HeadLight})
        .MirrorZ();
    Rod(draft.motor, {{nose - 0.2f, 0.5f, 0.24f}, {nose + 0.1f, 0.55f, 0.16f}, {nose + 0.1f, 0.55f, 0}}, 0.018f, Alloy)
        .MirrorZ();
    // Only the top edge's height varies, so a taller screen also stands steeper.
    Windscreen(draft.cockpit, {0.68f, 0.97f}, {0.52f, style.screen}, 0.46f);
    Handlebar(draft, {.clamp = {0.43f, 1, 0}, .grip = {0.35f, 1.2f, 0.33f}, .pad = Plastic, .handGuards = Trim});
    draft.look.exhaust = {0.1f, 0.35f, -0.3f};
}

void Tunnel(Draft& draft, const Style& style) {
    // Walls at z = 0.23 clear the track's half-width of 0.2. The decal and the spoiler supports
    // use the same plane.
    const Flank flank{{0, 0, 0.23f}};
    Block(draft.chassis, flank,
          {{0.15f, 0.36f}, {0.15f, 0.66f}, {-1.15f, 0.76f}, {-1.25f, 0.7f}, {-0.55f, 0.54f}, {-0.3f, 0.38f}}, Alloy,
          0.012f);
    Decal(draft.chassis, flank, {{-0.3f, 0.66f}, {-1.1f, 0.725f}, {-0.55f, 0.6f}, {-0.36f, 0.55f}}, Body);
    // One board passes through the tunnel and serves both sides.
    draft.chassis.Box({.at = {-0.12f, 0.4f, 0}, .size = {0.6f, 0.025f, 0.78f}, .material = Iron});
    draft.chassis.Beam({.from = {-1.22f, 0.71f, 0},
                        .to = {-1.42f, 0.48f, 0},
                        .size = {0.42f, 0.015f},
                        .material = Rubber});  // the snow flap
    // Just above the running board, whose top is at y = 0.4125, and inside its half-width of 0.39.
    draft.look.peg = {-0.04f, 0.42f, 0.3f};
    Hull(draft.tail, {.stations = {{0.15f, 0.62f, 0.88f, 0.36f},
                                   {-0.45f, 0.66f, 0.87f, 0.38f},
                                   {-0.72f, 0.72f, 0.97f, 0.34f},
                                   {-0.86f, 0.88f, 0.98f, 0.22f}},
                      .square = 0.7f});
    Saddle(draft, {{0.17f, 0.88f, 0.99f, 0.2f},
                   {-0.05f, 0.82f, 0.96f, 0.35f},
                   {-0.4f, 0.82f, 0.96f, 0.38f},
                   {-0.66f, 0.9f, 1.03f, 0.3f}});
    TailLamp(draft, {-0.87f, 0.93f}, 0.2f);
    // The case's underside is at y = 0.75, level with the tunnel top at x = -1.06, so it rests
    // there.
    if (style.load == Load::Cargo) Case(draft.tail, {-1.06f, 0.89f, 0}, {0.32f, 0.28f, 0.46f}, Canvas);
    if (style.load == Load::Spoiler) {
        Panel(draft.tail, flank, {{-0.85f, 0.73f}, {-1.12f, 1.06f}, {-1.34f, 1.1f}, {-1.12f, 0.75f}}, Trim);
        draft.tail.Box({.at = {-1.22f, 1.07f, 0}, .size = {0.2f, 0.02f, 0.6f}, .turn = {0, 0, -10}, .material = Body});
    }
}

/// Skis on the fork, a caterpillar on the swing arm, and a broad hood between them.
void Snowmobile(Draft& draft, const Style& style) {
    Skis(draft, style);
    Caterpillar(draft);
    Hood(draft, style);
    Tunnel(draft, style);
}

}  // namespace

std::vector<Design> Snowmobiles() {
    return {
        {"bike_31_snowmobile", Snowmobile, {.skis = Trim}},
        {"bike_32_snowmobile", Snowmobile, {.nose = 1.05f, .screen = 1.48f, .springs = Gold, .load = Load::Cargo}},
        {"bike_33_snowmobile",
         Snowmobile,
         {.nose = 1.3f, .screen = 1.16f, .skis = Crimson, .springs = Cobalt, .load = Load::Spoiler}},
    };
}

}  // namespace content::vehicle
