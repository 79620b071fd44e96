#include "content/models/enemies/Installations.h"

#include <fmt/format.h>

namespace content {
using namespace engine;
using namespace livery;
namespace {

constexpr Color Timber = Rgb(0x8a6238);
constexpr Vec3 TowardsTheRider{0, 55, 0};  ///< turns what faces the camera to face up the track as well

void BoardFace(MeshBuilder& mesh) {
    for (int ring = 0; ring < 5; ++ring) {
        mesh.Tube({.from = AxisZ * 0.04f,
                   .to = AxisZ * (-0.04f - 0.012f * ring),
                   .radius = 0.95f - 0.195f * ring,
                   .material = Surface(ring % 2 ? Chalk : Hostile, 0, 0.35f),
                   .sides = 18});
    }
    mesh.All().Move(AxisY * 1.7f).Rotate(TowardsTheRider);
}

void BoardLegs(MeshBuilder& mesh) {
    mesh.Beam({.from = {0.8f, 0, 0.1f}, .to = {0.3f, 2.2f, 0.1f}, .size = {0.1f, 0.12f}, .material = Timber}).MirrorX();
    mesh.Beam({.from = {0, 0, 1}, .to = {0, 2, 0.12f}, .size = {0.1f, 0.1f}, .material = Timber});
    mesh.Box({.at = {0, 0.5f, 0.1f}, .size = {1.5f, 0.12f, 0.08f}, .material = Timber});
    mesh.All().Rotate(TowardsTheRider);
}

void TankVessel(MeshBuilder& mesh) {
    mesh.Lathe({.profile = {{0.3f, 0.4f}, {0.85f, 0.65f}, {0.85f, 2}, {0.6f, 2.35f}, {0.15f, 2.45f}},
                .material = Hostile,
                .sides = 14});
    mesh.Tube({.from = AxisY * 1.2f, .to = AxisY * 1.6f, .radius = 0.87f, .material = Chalk, .sides = 14});
    mesh.Box({.at = {0, 1.4f, -0.87f}, .size = {0.5f, 0.5f, 0.05f}, .turn = {0, 0, 45}, .material = Hazard})
        .Rotate(TowardsTheRider);
}

void TankFittings(MeshBuilder& mesh) {
    mesh.Beam({.from = {0.55f, 0.8f, 0.55f}, .to = {0.75f, 0, 0.75f}, .size = {0.13f, 0.13f}, .material = Gunmetal})
        .RepeatAround(4, AxisY);
    mesh.Tube({.from = AxisY * 2.4f,
               .via = {{0, 2.7f, 0}, {1.05f, 2.7f, -0.3f}},
               .to = {1.05f, 0, -0.3f},
               .radius = 0.07f,
               .bend = 0.2f,
               .material = Steel,
               .sides = 6});
}

void RadarDish(MeshBuilder& mesh) {
    mesh.Lathe({.axis = AxisX,
                .profile = {{0.1f, 0}, {0.6f, 0.1f}, {1.05f, 0.4f}, {1, 0.43f}, {0.55f, 0.17f}, {0.1f, 0.1f}},
                .material = Chalk,
                .sides = 14});
    mesh.Tube({.to = AxisX * 0.85f, .radius = 0.035f, .material = Gunmetal, .sides = 5});
    mesh.Ellipsoid({.at = AxisX * 0.88f, .size = Vec3(0.2f), .material = RedLamp, .sides = 6});
    mesh.All().Rotate({0, 0, 25});
}

void RadarCabinet(MeshBuilder& mesh) {
    mesh.Box({.at = AxisY * 0.45f,
              .size = {1.4f, 0.9f, 1.2f},
              .bevel = 0.07f,
              .taper = {0.85f, 0.85f},
              .material = Hostile});
    mesh.Box({.at = AxisY * 0.5f, .size = {0.7f, 0.07f, 1.16f}, .material = Rubber}).Repeat(3, -AxisY * 0.13f);
    mesh.Tube({.from = AxisY * 0.9f, .to = AxisY * 2.f, .radius = 0.16f, .endRadius = 0.09f, .material = Gunmetal});
}

void GeneratorCase(MeshBuilder& mesh) {
    mesh.Box({.at = AxisY * 0.75f, .size = {1.9f, 1.2f, 1.2f}, .bevel = 0.08f, .material = Hazard});
    mesh.Box({.at = AxisY * 0.08f, .size = {2.1f, 0.16f, 1.3f}, .material = Gunmetal});
    mesh.Box({.at = {0.35f, 0.45f, 0}, .size = {0.8f, 0.08f, 1.23f}, .material = Rubber}).Repeat(5, AxisY * 0.16f);
    mesh.Box({.at = {0, 0.45f, 0}, .size = {1.93f, 0.08f, 0.8f}, .material = Rubber}).Repeat(5, AxisY * 0.16f);
    mesh.Extrude(
        {.at = {-0.5f, 0.78f, 0},
         .outline =
             {{0.1f, 0.36f}, {-0.18f, -0.05f}, {-0.02f, -0.05f}, {-0.1f, -0.36f}, {0.18f, 0.08f}, {0.02f, 0.08f}},
         .depth = 1.23f,
         .material = Rubber});
}

void GeneratorCoils(MeshBuilder& mesh) {
    mesh.Tube({.from = {0.5f, 1.3f, 0}, .to = {0.5f, 2.1f, 0}, .radius = 0.08f, .material = Gunmetal, .sides = 6});
    mesh.Tube(
            {.from = {0.5f, 1.48f, 0}, .to = {0.5f, 1.56f, 0}, .radius = 0.24f, .endRadius = 0.14f, .material = Chalk})
        .Repeat(3, AxisY * 0.18f);
    mesh.Ellipsoid({.at = {0.5f, 2.15f, 0}, .size = Vec3(0.3f), .material = RedLamp, .sides = 8});
    mesh.All().MirrorX();
}

}  // namespace

Machine StaticTarget(TargetKind kind) {
    const auto of = [kind](void (*main)(MeshBuilder&), void (*second)(MeshBuilder&)) {
        const std::string name = TargetNames[static_cast<size_t>(kind)];
        return Machine{.parts = {{MachineMesh(name, main)}, {MachineMesh(name + " fittings", second)}},
                       .size = {1.6f, 2.7f, 1.6f}};
    };
    if (kind == TargetKind::Board) return of(BoardFace, BoardLegs);
    if (kind == TargetKind::Tank) return of(TankVessel, TankFittings);
    if (kind == TargetKind::Generator) return of(GeneratorCase, GeneratorCoils);
    Machine radar = of(RadarCabinet, RadarDish);
    radar.parts[1].at = AxisY * 2.f;
    radar.parts[1].spin = AxisY * 70.f;
    radar.size.y = 3;
    return radar;
}

MeshPtr StandMesh() {
    return MachineMesh("Stand", [](MeshBuilder& mesh) {
        constexpr float Leg = 1.1f, Storey = 2.5f;
        constexpr int Storeys = 6;
        mesh.Box({.at = {0, -0.2f, 0}, .size = {StandWidth, 0.4f, StandWidth}, .bevel = 0.04f, .material = Concrete});
        mesh.Group([](MeshBuilder& side) {
                side.Box({.at = {-1.05f, -0.2f, -StandWidth / 2},
                          .size = {0.32f, 0.24f, 0.03f},
                          .lean = {0.16f, 0},
                          .material = Hazard})
                    .Repeat(4, AxisX * 0.65f);
                side.Box({.at = {Leg, -0.4f - Storeys * Storey / 2, -Leg},
                          .size = {0.2f, Storeys * Storey, 0.2f},
                          .material = Gunmetal});
                side.Beam({.from = {-Leg, -0.4f, -Leg},
                           .to = {Leg, -0.4f - Storey, -Leg},
                           .size = {0.07f, 0.1f},
                           .material = Armour})
                    .MirrorX()
                    .Repeat(Storeys, -AxisY * Storey);
            })
            .RepeatAround(4, AxisY);
        mesh.Box({.at = {0, -20.4f - Storeys * Storey, 0}, .size = {StandWidth, 40, StandWidth}, .material = Concrete});
    });
}

MeshPtr SandbagsMesh() {
    return MachineMesh("Sandbags", [](MeshBuilder& mesh) {
        for (int row = 0; row < 3; ++row) {
            mesh.Box({.at = {0, 0.1f + 0.19f * row, -1.1f},
                      .size = {0.54f, 0.21f, 0.34f},
                      .bevel = 0.07f,
                      .material = Rgb(0xb8a070).Shaded(0.85f + 0.08f * row)})
                .Rotate({0, -15 + 14.f * (row % 2), 0})
                .RepeatAround(5 - row % 2, AxisY, Vec3(0), 112 - 28 * (row % 2));
        }
    });
}

MeshPtr EmitterMesh(float height, Color light) {
    return MachineMesh(fmt::format("Emitter {} {} {} {}", height, light.r, light.g, light.b), [=](MeshBuilder& mesh) {
        mesh.Box(
            {.at = {0, height / 2 - 0.5f, 2}, .size = {0.3f, height + 1, 0.3f}, .bevel = 0.04f, .material = Gunmetal});
        mesh.Box({.at = {0, 0.5f, 2}, .size = {0.33f, 0.25f, 0.33f}, .material = Hazard}).Repeat(3, AxisY * 0.5f);
        mesh.Box({.at = {0, height + 0.1f, 0.4f}, .size = {0.34f, 0.26f, 3.6f}, .bevel = 0.05f, .material = Armour});
        mesh.Box({.at = {0, height - 0.05f, 0.2f}, .size = {0.18f, 0.08f, 3}, .material = Surface(light, 0, 1)});
        mesh.Box({.at = {0, 0.01f, 0.2f}, .size = {0.5f, 0.05f, 3.4f}, .material = Gunmetal});
        mesh.Box({.at = {0, 0.02f, 0.2f}, .size = {0.16f, 0.06f, 3}, .material = Surface(light, 0, 1)});
    });
}

MeshPtr BeamMesh(float radius, float endRadius, Color color) {
    const std::string name =
        fmt::format("Beam {} {} {} {} {} {}", radius, endRadius, color.r, color.g, color.b, color.a);
    return MachineMesh(name, [=](MeshBuilder& mesh) {
        mesh.Tube({.to = AxisZ,
                   .radius = radius,
                   .endRadius = endRadius,
                   .material = color,
                   .ends = shapes::Ends::Open,
                   .sides = 6});
    });
}

MeshPtr KillBoxMesh(Vec2 size) {
    return MachineMesh(fmt::format("Kill box {} {}", size.x, size.y), [size](MeshBuilder& mesh) {
        constexpr Color Line = Rgb(0xff2a18, 0.9f);
        constexpr float Side = 1.6f;
        const Vec3 corner{size.x / 2, 0.06f, Side};
        mesh.Beam({.from = corner, .to = corner - AxisX * size.x / 2.f, .size = {0.08f, 0.05f}, .material = Line});
        mesh.Beam({.from = corner, .to = corner - AxisZ * Side, .size = {0.12f, 0.05f}, .material = Line});
        mesh.Beam({.from = corner, .to = corner + AxisY * size.y, .size = {0.04f, 0.04f}, .material = Line});
        mesh.All().MirrorX().MirrorZ();
        mesh.Torus({.at = AxisY * 0.06f,
                    .axis = AxisY,
                    .radius = 1.1f,
                    .thickness = 0.14f,
                    .width = 0.03f,
                    .material = Line,
                    .sides = 20,
                    .tubeSides = 4});
        mesh.Box({.at = AxisY * 0.06f, .size = {2.9f, 0.03f, 0.1f}, .material = Line})
            .RepeatAround(2, AxisY, Vec3(0), 90);
        mesh.Box({.at = AxisY * (size.y / 2 + 0.05f),
                  .size = {size.x, size.y, 2 * Side},
                  .material = Line.WithAlpha(0.22f)})
            .Gradient(White, White.WithAlpha(0.2f));
    });
}

}  // namespace content
