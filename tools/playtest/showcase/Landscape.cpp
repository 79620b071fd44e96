/*
 * Assembles the showcase scene from generated parts: sky, ground in tiles, a river, scattered
 * plants and rocks, and roadside blocks of samples, barrels and lamps. Ground is the shared source
 * of height: Sheet samples it for the land meshes and Scatter for the props, so that things stand
 * on the surface that is drawn. The land runs along x from First to Last, and Drive carries the
 * buggy over the middle of that stretch, with the camera as its child.
 */
#include "playtest/showcase/Landscape.h"

#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Scenery.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "playtest/showcase/Props.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float First = -320;  // metres along the road
constexpr float Last = 1680;
constexpr float TileLength = 20;
constexpr float WaterLevel = -2.2f;

constexpr Atmosphere NightSky{
    .zenith = Rgb(0x070c22),
    .horizon = Rgb(0x27375c),
    .skyFill = Rgb(0x3c4a74),
    .groundBounce = Rgb(0x22263a),
    .clouds = 0.2f,
    .cloudColor = Rgb(0x4a5880),
    .stars = 1,
    .sunColor = Rgb(0xdfe8ff),
};

// Adds three layers by depth z. Hills grow from nothing at 35 m to full height at 110 m. The river
// bed is 4 m deep within 4 m of its winding middle and has run out at 9 m. Bumps start 4.5 m from
// the middle of the road, which keeps the ground level under the road, the lamps and the fence,
// all of which are placed at a height of 0.
Vec3 Ground(float x, float z) {
    const float hills = InverseLerp(35, 110, z) * (9 + 9 * FractalNoise(Vec3(x, 0, z) / 60.f));
    const float river = -4 * InverseLerp(9, 4, std::abs(z - 22 - 5 * Noise(x / 40)));
    const float bumps = 0.4f * InverseLerp(4.5f, 8, std::abs(z)) * Noise(Vec3(x, 0, z) / 4.f);
    return {x, hills + river + bumps, z};
}

Color GroundColor(Vec3 point) {
    const Color grass = Lerp(Rgb(0x6a9a48), Rgb(0x9cb057), 0.5f + Noise(point / 9.f));
    // Earth shows fully within 2 m of the middle of the road and is gone by 3.2 m. On the banks it
    // starts at a height of -0.8, above the water at -2.2, so a bare shore stays visible.
    const float bare = std::max(InverseLerp(3.2f, 2, std::abs(point.z)), InverseLerp(-0.8f, -1.8f, point.y));
    return Lerp(grass, Rgb(0xc2a070), bare);
}

MeshPtr Sheet(float x, float nearZ, float farZ, int columns, int rows) {
    MeshBuilder mesh;
    const auto point = [=](float u, float v) { return Ground(x + u * TileLength, Lerp(nearZ, farZ, v)); };
    mesh.Grid({.point = point, .columns = columns, .rows = rows}).Tint(GroundColor);
    return mesh.Build();
}

void AddLand(Scenery& scenery) {
    const MaterialPtr soil = MakeMaterial({.grain = 0.5f});
    const MaterialPtr water = MakeMaterial({.color = Rgb(0x2a7fa0), .gloss = 1, .shading = Shading::Liquid});
    MeshBuilder builder;
    builder.Polygon({{0, 0, 8}, {0, 0, 36}, {TileLength, 0, 36}, {TileLength, 0, 8}});
    const MeshPtr river = builder.Build();
    for (int tile = 0; First + tile * TileLength < Last; ++tile) {
        const float x = First + tile * TileLength;
        // Rows get coarser with distance: 1 m, then 2.5 m, then 15 m deep. All three sheets keep
        // 10 columns, so their vertices meet along the seams at z = 10 and z = 40.
        for (const MeshPtr& mesh : {Sheet(x, -12, 10, 10, 22), Sheet(x, 10, 40, 10, 12), Sheet(x, 40, 130, 10, 6)}) {
            scenery.Add({.mesh = mesh, .materials = {soil}, .castsShadow = false});
        }
        scenery.Add({.mesh = river, .materials = {water}, .position = {x, WaterLevel, 0}, .castsShadow = false});
    }
}

// Strides average 1 / perMetre, so 0.1 gives steps of 0 to 20 m and about 200 places over the
// 2,000 m. The seed comes from the mesh and the depth, not from a clock, so the layout repeats
// from run to run. `perMetre` must be above zero.
void Scatter(Scenery& scenery, const MeshPtr& mesh, float perMetre, Vec2 depths, Vec2 scales) {
    RandomGenerator random(mesh->vertices.size() + static_cast<size_t>(std::abs(depths.x)));
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a random walk, whose every stride is drawn anew
    for (float x = First; x < Last; x += random.Range(0, 2 / perMetre)) {
        const Vec3 place = Ground(x, random.Range(depths.x, depths.y));
        if (place.y < WaterLevel) continue;
        scenery.Add({.mesh = mesh,
                     .position = place,
                     .rotation = Euler(0, random.Range(0, 360), 0),
                     .scale = Vec3(random.Range(scales.x, scales.y)),
                     .tint = Lerp(White, Rgb(0xe0d0a0), random.Value())});
    }
}

void AddProps(Scenery& scenery) {
    Scatter(scenery, props::Pine(), 0.1f, {7, 12}, {0.7f, 1.1f});
    Scatter(scenery, props::Pine(), 1.7f, {34, 120}, {0.9f, 1.6f});
    Scatter(scenery, props::Bush(), 0.8f, {5, 14}, {0.6f, 1.3f});
    // Negative depths lie on the camera's side of the road, so these bushes and the rocks below
    // are kept small.
    Scatter(scenery, props::Bush(), 0.3f, {-6, -3.5f}, {0.3f, 0.6f});
    Scatter(scenery, props::Rock(), 0.5f, {6, 36}, {0.4f, 1.6f});
    Scatter(scenery, props::Rock(), 0.6f, {-6, -2.5f}, {0.1f, 0.4f});
    Scatter(scenery, props::Mountain(1), 0.014f, {230, 290}, {0.5f, 0.9f});
    const MeshPtr fence = props::Fence();
    constexpr float FenceLength = 2;
    for (int panel = 0; First + panel * FenceLength < Last; ++panel)
        scenery.Add({.mesh = fence, .position = {First + panel * FenceLength, 0, 4.4f}});
}

/// Carries the buggy and the camera along the road.
class Drive : public Component {
    void Update() override {
        constexpr float Speed = 12;
        // Last + First is 1680 - 320 = 1360: the buggy jumps from there back to 0 and has 320 m of
        // land beyond either end of its run.
        Owner().SetPosition(AxisX * Repeat(Owner().Position().x + Speed * Time::Delta(), Last + First));
    }
};

}  // namespace

void BuildLandscape(Daytime daytime) {
    const bool isNight = daytime == Daytime::Night;
    AddEnvironment(Object::Create("Air"), isNight ? NightSky : Atmosphere{},
                   isNight ? Sunlight{.color = Rgb(0x9db4ff), .intensity = 0.2f} : Sunlight{});
    auto& scenery = Object::Create("Scenery").Add<Scenery>();
    AddLand(scenery);
    AddProps(scenery);

    constexpr float BlockLength = 120;
    for (int block = 0; block * BlockLength < Last; ++block) {
        const float x = block * BlockLength;
        props::MaterialSamples(Object::Create("Samples", {x + 38, 0, 2.4f}));
        props::BurningBarrel(Object::Create("Barrel", {x + 49, 0, 2}));
        // Lamps stand 24 m apart, also across blocks: 106 + 24 = 130, which is 10 m into the next
        // block.
        for (const float along : {10, 34, 58, 82, 106})
            props::StreetLamp(Object::Create("Lamp", {x + along, 0, 3.4f}), isNight);
    }

    Object& buggy = Object::Create("Buggy");
    props::Buggy(buggy);
    buggy.Add<Drive>();
    Object& eye = buggy.CreateChild("Camera", {-1, 3.4f, -9.5f});
    eye.LookAt({3.5f, 1.9f, 0});
    eye.Add<Camera>();
}

}  // namespace playtest
