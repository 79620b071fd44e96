/*
 * Draws the engine into draft.motor and its exhaust into draft.exhaust. Engine builds a crankcase
 * shared by every layout and stands its cylinders on one crankshaft. The pipe routines end at a
 * point the caller chooses, and the caller must hand that same point to Silencer, as nothing here
 * joins the two. Silencer also records where the smoke leaves.
 */
#include "content/models/vehicles/kit/Engines.h"

#include "content/models/vehicles/kit/Bodywork.h"

namespace content::vehicle {
using namespace engine;
namespace {

constexpr Vec3 Crankshaft{0.12f, 0.44f, 0};

/// Stands on the crankshaft; `turn` leans it.
Piece& Cylinder(MeshBuilder& mesh, Vec3 turn, float width, Surface head) {
    // Built upright at the origin, turned about it and only then moved, so that its foot stays on
    // the crankshaft. A negative turn about z leans it forward.
    return mesh
        .Group([&](MeshBuilder& barrel) {
            barrel.Box({.at = {0, 0.19f, 0}, .size = {0.12f, 0.22f, width - 0.05f}, .material = Soot});
            // The fins stand 0.025 out from the barrel on all four sides.
            barrel.Box({.at = {0, 0.135f, 0}, .size = {0.17f, 0.014f, width}, .material = Alloy})
                .Repeat(5, {0, 0.03f, 0});
            barrel.Box({.at = {0, 0.305f, 0}, .size = {0.17f, 0.07f, width}, .taper = {0.75f, 0.8f}, .material = head});
        })
        .Rotate(turn)
        .Move(Crankshaft);
}

void Cover(MeshBuilder& mesh, Vec3 at, float radius, Surface material) {
    mesh.Lathe({.at = at,
                .axis = AxisZ,
                .profile = {{radius, -0.01f}, {radius * 0.8f, 0.03f}},
                .material = material,
                .sides = 10})
        .MirrorZ();
}

}  // namespace

void Engine(Draft& draft, Cylinders cylinders, Surface covers) {
    MeshBuilder& mesh = draft.motor;
    // Sets both the case's width and how far out the side covers sit.
    const float half = cylinders == Cylinders::Four ? 0.17f : 0.115f;
    Block(mesh, {{0, 0, half}},
          {{-0.15f, 0.36f},
           {-0.06f, 0.3f},
           {0.2f, 0.3f},
           {0.28f, 0.39f},
           {0.26f, 0.53f},
           {-0.02f, 0.58f},
           {-0.15f, 0.54f}},
          Iron);
    Cover(mesh, {0.02f, 0.44f, half}, 0.095f, covers);
    Cover(mesh, {0.18f, 0.41f, half}, 0.055f, Gunmetal);
    mesh.Box({.at = {-0.05f, 0.69f, 0}, .size = {0.26f, 0.2f, 0.13f}, .material = Soot});  // the air box
    switch (cylinders) {
        case Cylinders::Single: Cylinder(mesh, {0, 0, -12}, 0.19f, covers); break;
        case Cylinders::Vee:
            Cylinder(mesh, {0, 0, -27}, 0.2f, covers);
            Cylinder(mesh, {0, 0, 27}, 0.2f, covers);
            break;
        case Cylinders::Boxer:
            // A quarter turn about x lays the cylinder along z, and the mirrored copy makes the
            // opposite one. The heads are alloy here whatever `covers` says.
            Cylinder(mesh, {90, 0, 0}, 0.17f, Alloy).Move({0.06f, 0.02f, 0}).MirrorZ();
            mesh.Box({.at = {0.16f, 0.65f, 0}, .size = {0.26f, 0.24f, 0.2f}, .material = Gunmetal});
            break;
        case Cylinders::Four: Cylinder(mesh, {0, 0, -22}, 0.36f, covers); break;
    }
}

// Needs at least two points: the first and last are the ends, and the tube is led through the
// rest. A shorter list would give a reversed range.
Piece& Pipe(Draft& draft, const std::vector<Vec3>& points, Surface material, float radius) {
    return draft.exhaust.Tube({.from = points.front(),
                               .via = {points.begin() + 1, points.end() - 1},
                               .to = points.back(),
                               .radius = radius,
                               .material = material,
                               .ends = shapes::Ends::Open,
                               .sides = 6,
                               .steps = 2});
}

void HighPipe(Draft& draft, Vec3 to) {
    Pipe(draft, {{0.24f, 0.7f, -0.02f},
                 {0.36f, 0.65f, -0.08f},
                 {0.31f, 0.56f, -0.16f},
                 {0.05f, 0.58f, -0.17f},
                 {-0.25f, 0.64f, -0.17f},
                 to});
}

void ExpansionChamber(Draft& draft, Vec3 to) {
    const auto ring = [](Vec3 at, float diameter) { return shapes::Section{at, Vec2(diameter)}; };
    draft.exhaust.Loft(
        {.sections = {ring({0.22f, 0.6f, 0}, 0.05f), ring({0.35f, 0.47f, -0.04f}, 0.07f),
                      ring({0.37f, 0.5f, -0.15f}, 0.11f), ring({0.26f, 0.61f, -0.19f}, 0.13f),
                      ring({0.02f, 0.62f, -0.18f}, 0.07f), ring({-0.25f, 0.65f, -0.17f}, 0.04f), ring(to, 0.04f)},
         .follow = true,
         .material = Chrome.Shaded(0.85f),
         .sides = 7,
         .steps = 2});
}

void LowPipes(Draft& draft, Vec3 to, Surface material) {
    Pipe(draft,
         {{0.28f, 0.68f, -0.1f},
          {0.38f, 0.58f, -0.12f},
          {0.33f, 0.3f, -0.14f},
          {0.1f, 0.25f, -0.16f},
          {-0.2f, 0.26f, -0.18f},
          to},
         material, 0.027f);
    // The second pipe crosses under the engine from the other side and stops there; only the first
    // goes on to `to`.
    Pipe(draft, {{0.28f, 0.68f, 0.08f}, {0.4f, 0.57f, 0.08f}, {0.35f, 0.28f, 0.04f}, {0, 0.24f, -0.1f}}, material,
         0.027f);
}

Piece& Silencer(Draft& draft, Vec3 from, Vec3 to, float radius, Surface material) {
    draft.look.exhaust = to;
    // `from` and `to` must lie more than 0.14 apart: the profile spends 0.07 on each end, and the
    // axis is divided by the length. A length of 0.5 puts the cap at 0.43.
    const float length = glm::distance(from, to), cap = length - 0.07f;
    const Vec3 axis = (to - from) / length;
    const Outline can{{0.025f, 0}, {radius * 0.9f, 0.07f}, {radius, cap}, {radius * 0.55f, length}};
    // The order of the paints matters: the flat end also lies past `cap`, so black has to come
    // after gunmetal.
    return draft.exhaust.Lathe({.at = from, .axis = axis, .profile = can, .material = material, .sides = 8})
        .Paint(Gunmetal, [=](Vec3 at, Vec3) { return glm::dot(at - from, axis) > cap; })
        .Paint(Soot, [=](Vec3, Vec3 normal) { return glm::dot(normal, axis) > 0.95f; });
}

}  // namespace content::vehicle
