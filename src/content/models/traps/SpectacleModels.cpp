/*
 * Builds the large set pieces: a breaking wave, a liquid surface and its basin walls, a cargo
 * plane with its propeller, and a beacon with its beams. Each public function hands Model a name
 * and a lambda that draws into a MeshBuilder. Hold and Airframe draw two halves of one plane in
 * the same coordinates, so they have to agree where they meet. The propeller and the beams are
 * meshes of their own, tied to their bodies by places declared in the header.
 */
#include "content/models/traps/SpectacleModels.h"

#include <fmt/format.h>

#include <cmath>

#include "content/models/traps/Joinery.h"
#include "engine/geometry/Noise.h"

namespace content {
using namespace engine;
using namespace joinery;

namespace {

constexpr Color Hull = Rgb(0x8794a0);
constexpr Color Livery = Rgb(0x22344f);
constexpr Color Lining = Rgb(0x6a7058);

// clang-format off
void Hold(MeshBuilder& mesh) {
    constexpr float Length = PlaneHoldBehind + PlaneHoldAhead, Middle = (PlaneHoldAhead - PlaneHoldBehind) / 2;
    // Lathes a rectangular section, given as pairs of radius and distance along x, round an axis
    // 1.6 m above the floor. It returns the piece so that a caller can go on to mottle or repeat
    // it.
    const auto shell = [&mesh](float inner, float outer, float from, float to, Vec2 arc, Surface material) -> Piece& {
        return mesh.Lathe({.at = AxisY * 1.6f, .axis = AxisX, .profile = {{inner, from}, {outer, from}, {outer, to}, {inner, to}}, .hollow = true, .arc = arc, .material = material, .sides = 18});
    };
    // From the near side's roof, round the far side, to under the floor.
    constexpr Vec2 Open{-128, 142};
    shell(2.45f, 2.6f, -PlaneHoldBehind, 6, Open, Hull);
    shell(2.4f, 2.45f, -PlaneHoldBehind, 6, Open, Lining).Mottle(0.1f);  // quilted insulation behind the ribs
    // Six ribs start at x = -4, and the last ends at 5.95, just short of the shell's end at 6.
    shell(2.28f, 2.46f, -4, -3.8f, Open, Iron).Repeat(6, AxisX * 1.95f);
    mesh.Box({.at = {Middle, -0.15f, 0}, .size = {Length, 0.3f, 3.7f}, .material = Iron});
    mesh.Box({.at = {Middle, 0, 0.9f}, .size = {Length, 0.04f, 0.1f}, .material = Caution}).MirrorZ();
    Stripes(mesh, {6, -0.1f, 1.85f}, {PlaneHoldAhead, -0.1f, 1.85f}, {0.14f, 0.34f}).MirrorZ();
    mesh.Tube({.from = {5.8f, 2.6f, 2}, .to = {9, 0, 1.8f}, .radius = 0.07f, .material = Steel, .sides = 6});
    // One for each gap between ribs: the first gap runs from -3.8 to -2.05, with its middle near
    // -2.9. The step has to stay equal to that of the ribs.
    mesh.Ellipsoid({.at = {-2.9f, 2.1f, 2.38f}, .size = {0.55f, 0.55f, 0.12f}, .material = {Rgb(0xcfeaff), 0, 1}}).Repeat(5, AxisX * 1.95f);
    mesh.Box({.at = {-2.9f, 0.55f, 1.75f}, .size = {1.5f, 0.12f, 0.6f}, .material = Danger}).Repeat(3, AxisX * 1.95f);
    mesh.Box({.at = {4.3f, 0.45f, 1.5f}, .size = {1.3f, 0.9f, 0.7f}, .bevel = 0.06f, .material = Rgb(0x5f6b45)});
    mesh.Ellipsoid({.at = {5.7f, 2.9f, 1.8f}, .size = Vec3(0.3f), .material = {Rgb(0x4dff88), 0, 1}, .sides = 6});
}

void Airframe(MeshBuilder& mesh) {
    // Starts at the shell's front end with the same centre height and a width of 5.2, twice the
    // shell's outer radius, so the skins meet without a step. The last section has no size and
    // closes the nose.
    mesh.Loft({.sections = {{{-PlaneHoldBehind, 1.6f, 0}, Vec2(5.2f)}, {{-13, 1.6f, 0}, Vec2(5.2f), 0, 0, Livery}, {{-14, 1.55f, 0}, Vec2(5.1f)},
                            {{-16.5f, 1.1f, 0}, Vec2(4, 3.9f)}, {{-18.3f, 0.7f, 0}, Vec2(2.2f, 2), 0, 0, Soot}, {{-19.2f, 0.6f, 0}, Vec2(0)}}, .material = Hull, .sides = 18});
    mesh.Ellipsoid({.at = {-15.8f, 2.55f, 0}, .size = {2.4f, 1.1f, 3}, .material = Rgb(0x14283c)});
    mesh.Loft({.sections = {{{3, 3.8f, 0.3f}, {3.2f, 1}}, {{8, 4.5f, 0.3f}, {3, 1.4f}}, {{15, 5.3f, 0.3f}, {0.8f, 0.6f}}}, .material = Hull});
    mesh.Extrude({.at = {0, 0, 0.3f}, .outline = {{8.5f, 4.8f}, {14.6f, 5.4f}, {15.4f, 10.5f}, {13.2f, 10.5f}}, .depth = 0.35f, .bevel = 0.1f, .material = Livery});
    mesh.Extrude({.at = {13.2f, 7.8f, 0.3f}, .outline = Star(0.4f, 0.95f, 4), .depth = 0.4f, .material = CyanLamp});
    // The quarter turn about x lays the outline flat, so its second numbers become the span. The
    // wing below does the same, with 17 m to each side.
    mesh.Extrude({.at = {13.4f, 5.3f, 0.3f}, .outline = {{-1.6f, 0}, {0.4f, 5.5f}, {1.6f, 5.5f}, {1.4f, 0}, {1.6f, -5.5f}, {0.4f, -5.5f}}, .depth = 0.25f, .turn = {90, 0, 0}, .material = Hull});
    mesh.Extrude({.at = {-8, 4.3f, 0}, .outline = {{-2.2f, 0}, {-0.6f, 17}, {1.2f, 17}, {2.2f, 0}, {1.2f, -17}, {-0.6f, -17}}, .depth = 0.5f, .bevel = 0.15f, .turn = {90, 0, 0}, .material = Hull});
    mesh.Capsule({.from = PlanePropeller + AxisX * 0.8f, .to = PlanePropeller + AxisX * 4.f, .radius = 0.75f, .endRadius = 0.45f, .material = Livery}).MirrorZ();
}
// clang-format on

}  // namespace

// clang-format off
MeshPtr BreakerMesh(Color body, Color crest, float glow) {
    return Model(fmt::format("Breaker {} {} {}", body.r, body.g, crest.b), [=](MeshBuilder& mesh) {
        constexpr float Top = 7.5f;
        const Outline profile{{16, -14}, {3.5f, -0.5f}, {1, 0.5f}, {-0.6f, 2}, {-0.9f, 3.8f}, {0.2f, 5.2f}, {1.8f, 5.5f}, {2.9f, 4.8f}, {2.6f, 6.4f}, {0.6f, Top},
                              {-2.5f, 7.2f}, {-6, 5.6f}, {-12, 4.2f}, {-22, 3.4f}, {-45, 2.6f}, {-70, -14}};
        shapes::Skin skin{.material = {White, 0, glow}};
        for (const float z : {-4.6f, -3.8f, -2.6f, -1.f, 1.f, 3.f, 5.5f, 8.f, 11.f, 14.f, 18.f, 22.f, 27.f, 33.f, 40.f, 46.f}) {
            // It sinks to nothing at both ends, and its far wing runs ahead, where the camera sees it.
            const float height = glm::smoothstep(-5.5f, -1.f, z) * glm::smoothstep(48.f, 30.f, z) * (1 + 0.2f * Noise(z / 4));
            // Leaving out the noise, height is 0.10 at z = -4.6, 1 from -1 to 30, and 0.42 at 40.
            // The second smoothstep has its edges in falling order and so runs down.
            std::vector<Vec3>& ring = skin.rings.emplace_back();
            // Only points above the surface shrink with height, so the foot keeps its depth where
            // the crest dies out. Those below also spread sideways: at y = -14 the factor is 1.56,
            // which takes the ring at z = 40 out to 62.4.
            for (const Vec2 point : profile) ring.emplace_back(point.x + 0.35f * z, point.y > 0 ? point.y * height : point.y, point.y > 0 ? z : z * (1 - point.y / 25));
        }
        // The skin is white and gets its colours here by height: body below 2.5 m, crest from Top,
        // half of each at 5 m. The noise keeps the boundary from being a level line.
        mesh.Skin(skin).Jitter(0.3f).Mottle(0.08f).Tint([=](Vec3 at) { return Lerp(body, crest, glm::smoothstep(2.5f, Top, at.y + 1.5f * Noise(at.x + at.z))); });
    });
}

MeshPtr LiquidMesh() {
    return Model("Liquid", [](MeshBuilder& mesh) { mesh.Grid({.point = [](float u, float v) { return Vec3(u - 0.5f, 0, v - 0.5f); }, .columns = 2, .rows = 6}); });
}

MeshPtr BasinMesh(Vec2 size, Color color) {
    return Model(fmt::format("Basin {} {} {}", size.x, size.y, color.r), [=](MeshBuilder& mesh) {
        constexpr float Deep = 40, Rim = 0.3f, Wall = 0.7f;
        // Pushing the centre out by half a wall puts the inner face at half the breadth. The top
        // stands 0.3 above the liquid, and the extra 2 * Wall fills the corners.
        mesh.Box({.at = {0, Rim - Deep / 2, (size.y + Wall) / 2}, .size = {size.x + 2 * Wall, Deep, Wall}, .bevel = 0.1f, .material = color}).MirrorZ();
        // The 0.02 keeps these outer faces out of the plane of the long walls' ends, where they
        // would flicker: for a length of 10, the long walls end at 5.7 and these at 5.72.
        mesh.Box({.at = {(size.x + Wall) / 2 + 0.02f, Rim - Deep / 2, 0}, .size = {Wall, Deep, size.y}, .bevel = 0.1f, .material = color}).MirrorX();
    });
}

MeshPtr CargoPlaneMesh() {
    return Model("Cargo plane", [](MeshBuilder& mesh) {
        Hold(mesh);
        Airframe(mesh);
    });
}

MeshPtr PropellerMesh() {
    return Model("Propeller", [](MeshBuilder& mesh) {
        // Each blade reaches from the hub to 2 m. At PlanePropeller the tips come no nearer than z
        // = 4, clear of the hull's radius of 2.6.
        mesh.Ellipsoid({.at = AxisY, .size = {0.08f, 2, 0.35f}, .material = Soot, .sides = 6}).RepeatAround(4, AxisX);
        mesh.Ellipsoid({.size = {1, 0.5f, 0.5f}, .material = Caution, .sides = 6});
    });
}

MeshPtr BeaconPostMesh() {
    return Model("Beacon post", [](MeshBuilder& mesh) {
        mesh.Tube({.from = -AxisY * Footing, .to = BeaconPlace, .radius = 0.07f, .material = Iron, .sides = 6});
        mesh.Tube({.from = BeaconPlace - AxisY * 0.3f, .to = BeaconPlace - AxisY * 0.15f, .radius = 0.26f, .material = Soot});
        mesh.Capsule({.from = BeaconPlace - AxisY * 0.05f, .to = BeaconPlace + AxisY * 0.12f, .radius = 0.2f, .material = Danger});
        mesh.Tube({.from = {0, 2.6f, 0}, .to = {-0.45f, 2.55f, -0.3f}, .radius = 0.06f, .endRadius = 0.24f, .material = Steel});
    });
}

MeshPtr BeaconBeamsMesh() {
    return Model("Beacon beams", [](MeshBuilder& mesh) {
        // Black adds nothing when drawn as light, so each cone fades out towards its far end. The
        // tint comes before the mirror because its test knows only the +x side.
        mesh.Tube({.to = {4, -0.4f, 0}, .radius = 0.12f, .endRadius = 1.f, .material = RedLamp, .ends = shapes::Ends::Open})
            .Tint([](Vec3 at) { return at.x > 1 ? Black : White; }).MirrorX();
    });
}
// clang-format on

}  // namespace content
