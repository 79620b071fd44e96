#include "content/models/course/CourseModels.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/scene/Resources.h"

namespace content {
using namespace engine;
using Type = KQ::PickupItem::ItemType;

namespace {

constexpr float Shine = 0.4f;
constexpr Surface Gold{PickupGold, 0, Shine};
constexpr Surface DarkGold{Rgb(0xd98a12), 0, Shine};
constexpr Surface Steel{Rgb(0xd5dbe2), 0, 0.2f};
constexpr Surface Dark{Rgb(0x22262c)};
constexpr Surface Red{Rgb(0xe5372b), 0, Shine};
constexpr Surface Chalk{White, 0, 0.6f};

void Coin(MeshBuilder& mesh) {
    mesh.Tube({.from = {0, 0, -0.04f}, .to = {0, 0, 0.04f}, .radius = 0.42f, .material = DarkGold, .sides = 18});
    mesh.Torus({.radius = 0.42f, .thickness = 0.1f, .width = 0.15f, .material = Gold, .sides = 18, .tubeSides = 4});
    mesh.Extrude({.outline = Star(0.12f, 0.28f, 5),
                  .depth = 0.14f,
                  .bevel = 0.02f,
                  .turn = {0, 0, 18},
                  .material = Gold.Glowing(0.7f)});
}

/// A coin as it is seen from afar: the same outline and colours in fewer triangles.
void FarCoin(MeshBuilder& mesh) {
    mesh.Tube({.from = {0, 0, -0.04f}, .to = {0, 0, 0.04f}, .radius = 0.42f, .material = DarkGold, .sides = 10});
    mesh.Torus({.radius = 0.42f, .thickness = 0.1f, .width = 0.15f, .material = Gold, .sides = 10, .tubeSides = 3});
    mesh.Extrude(
        {.outline = Star(0.12f, 0.28f, 5), .depth = 0.14f, .turn = {0, 0, 18}, .material = Gold.Glowing(0.7f)});
}

/// The agency's keys are flash drives.
void Key(MeshBuilder& mesh) {
    mesh.Box({.at = {0, -0.1f, 0}, .size = {0.36f, 0.62f, 0.16f}, .bevel = 0.05f, .material = Gold});
    mesh.Box({.at = {0, 0.33f, 0}, .size = {0.26f, 0.26f, 0.1f}, .material = Steel});
    mesh.Box({.at = {0.06f, 0.37f, 0}, .size = {0.06f, 0.06f, 0.11f}, .material = Dark}).MirrorX();
    mesh.Box({.at = {0, -0.08f, 0}, .size = {0.08f, 0.32f, 0.18f}, .material = {ObjectiveCyan, 0, 1}});
    mesh.Torus(
        {.at = {0, -0.47f, 0}, .radius = 0.1f, .thickness = 0.04f, .material = Steel, .sides = 10, .tubeSides = 4});
    mesh.All().Rotate({0, 0, -25});
}

void Gem(MeshBuilder& mesh) {
    mesh.Lathe(
            {.profile = {{0, -0.45f}, {0.46f, 0.1f}, {0.28f, 0.34f}}, .material = {Rgb(0xd24dff), 0, 0.5f}, .sides = 8})
        .Flat()
        .Mottle(0.3f);
}

void Bullets(MeshBuilder& mesh) {
    mesh.Tube({.from = {-0.22f, -0.35f, 0}, .to = {-0.22f, 0.12f, 0}, .radius = 0.09f, .material = Gold})
        .Repeat(3, {0.22f, 0, 0});
    mesh.Lathe({.at = {-0.22f, 0.12f, 0},
                .profile = {{0.08f, 0}, {0.065f, 0.16f}, {0, 0.3f}},
                .material = {Rgb(0xe0703a), 0, Shine},
                .sides = 8})
        .Repeat(3, {0.22f, 0, 0});
    mesh.Box({.at = {0, -0.2f, 0}, .size = {0.7f, 0.14f, 0.22f}, .bevel = 0.03f, .material = Dark});
}

void RepairKit(MeshBuilder& mesh) {
    mesh.Box({.size = {0.8f, 0.56f, 0.28f}, .bevel = 0.06f, .material = {Rgb(0x2fbf62), 0, Shine}});
    mesh.Box({.size = {0.38f, 0.12f, 0.3f}, .material = Chalk}).RepeatAround(2, AxisZ, Vec3(0), 90);
    mesh.Torus({.at = {0, 0.27f, 0},
                .radius = 0.15f,
                .thickness = 0.05f,
                .arc = {0, 180},
                .material = Steel,
                .sides = 6,
                .tubeSides = 4});
}

void FuelCan(MeshBuilder& mesh) {
    const Outline side{{-0.3f, -0.42f}, {0.3f, -0.42f}, {0.3f, 0.14f}, {0.12f, 0.32f}, {-0.3f, 0.32f}};
    mesh.Extrude({.outline = Rounded(side, 0.06f), .depth = 0.26f, .bevel = 0.03f, .material = Red});
    mesh.Box({.at = {0, -0.08f, 0}, .size = {0.56f, 0.05f, 0.28f}, .turn = {0, 0, 50}, .material = Red.Shaded(0.65f)})
        .MirrorX();
    mesh.Tube({.from = {0.19f, 0.2f, 0}, .to = {0.33f, 0.36f, 0}, .radius = 0.07f, .material = Gold});
    mesh.Tube({.from = {-0.25f, 0.3f, 0},
               .via = {{-0.24f, 0.45f, 0}, {0.04f, 0.45f, 0}},
               .to = {0.06f, 0.3f, 0},
               .radius = 0.03f,
               .material = Red,
               .sides = 5,
               .steps = 1});
}

void NitroBottle(MeshBuilder& mesh) {
    mesh.Lathe({.profile = {{0.16f, -0.45f}, {0.2f, -0.4f}, {0.2f, 0.15f}, {0.07f, 0.32f}},
                .material = {Rgb(0x2a86ff), 0, Shine}});
    mesh.Box({.at = {0, 0.4f, 0}, .size = {0.2f, 0.16f, 0.12f}, .bevel = 0.03f, .material = Steel});
    const Outline bolt{{0.06f, 0.12f},   {-0.1f, -0.14f}, {-0.01f, -0.14f},
                       {-0.06f, -0.34f}, {0.1f, -0.07f},  {0.01f, -0.07f}};
    mesh.Extrude({.outline = bolt, .depth = 0.42f, .material = Chalk});
    mesh.All().Rotate({0, 0, -20});
}

}  // namespace

MeshPtr PickupMesh(Type type) {
    constexpr std::array Makers{Coin, Key, Gem, Bullets, RepairKit, FuelCan, NitroBottle};
    const auto index = static_cast<size_t>(type);
    return Resources<const Mesh>::Share(std::string("Pickups/") + KQ::PickupItem::TypeNames[index],
                                        [make = Makers[index]] {
                                            MeshBuilder mesh;
                                            make(mesh);
                                            return mesh.Build();
                                        });
}

MeshPtr FarPickupMesh(Type type) {
    if (type != Type::coin) return nullptr;
    return Resources<const Mesh>::Share("Pickups/FarCoin", [] {
        MeshBuilder mesh;
        FarCoin(mesh);
        return mesh.Build();
    });
}

}  // namespace content
