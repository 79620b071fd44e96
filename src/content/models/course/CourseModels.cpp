#include "content/models/course/CourseModels.h"

#include "engine/geometry/MeshBuilder.h"
#include "engine/scene/Resources.h"

namespace content {
using namespace engine;

namespace {

constexpr Color Steel = Rgb(0x8d97a3);
constexpr Color Navy = Rgb(0x1b2a44);
constexpr Color Ink = Rgb(0x1a1c20);
constexpr Color Chalk = Rgb(0xf2f0e8);
constexpr Color Amber = Rgb(0xffb01f);
constexpr Color Alarm = Rgb(0xe8402a);
constexpr Surface Neon{ObjectiveCyan, 0, 1};

MeshPtr Made(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
    return Resources<const Mesh>::Share("Course/" + name, [build] {
        MeshBuilder mesh;
        build(mesh);
        return mesh.Build();
    });
}

/// Squares in two rows, each `step` on from the last and the second row `across` from the first.
void Chequer(MeshBuilder& mesh, Vec3 first, Vec3 size, Vec3 step, Vec3 across, int count) {
    for (int i = 0; i < 2 * count; ++i) {
        const int place = i / 2;
        const Vec3 at = first + step * static_cast<float>(place) + across * static_cast<float>(i % 2);
        mesh.Box({.at = at, .size = size, .material = {(i / 2 + i) % 2 ? Chalk : Ink, 0, 0.25f}});
    }
}

void Arrow(MeshBuilder& mesh, float degrees) {
    const Outline arrow{{-0.32f, -0.08f}, {0.04f, -0.08f}, {0.04f, -0.22f}, {0.36f, 0},
                        {0.04f, 0.22f},   {0.04f, 0.08f},  {-0.32f, 0.08f}};
    mesh.Extrude({.outline = arrow, .depth = 0.08f, .turn = {0, 0, degrees}, .material = Ink});
}

void SignFace(MeshBuilder& mesh, Sign sign) {
    const Color plate = sign == Sign::Boost                          ? ObjectiveCyan
                        : sign == Sign::Danger || sign == Sign::Slow ? Alarm
                                                                     : Amber;
    mesh.Extrude({.outline = Rounded(Rectangle({1, 1}), 0.14f), .depth = 0.04f, .turn = {0, 0, 45}, .material = Ink});
    mesh.Extrude({.outline = Rounded(Rectangle({0.9f, 0.9f}), 0.12f),
                  .depth = 0.06f,
                  .turn = {0, 0, 45},
                  .material = {plate, 0, 0.55f}});
    const Outline chevron{{-0.26f, -0.22f}, {-0.12f, -0.22f}, {0.08f, 0},
                          {-0.12f, 0.22f},  {-0.26f, 0.22f},  {-0.06f, 0}};
    switch (sign) {
        case Sign::Jump: return Arrow(mesh, 35);
        case Sign::Drop: return Arrow(mesh, -50);
        case Sign::Boost:
            mesh.Extrude({.outline = chevron, .depth = 0.08f, .material = Ink}).Repeat(2, {0.26f, 0, 0});
            return;
        case Sign::Slow: mesh.Box({.size = {0.62f, 0.16f, 0.08f}, .material = {Chalk, 0, 0.6f}}); return;
        case Sign::Danger:
            mesh.Box(
                {.at = {0, 0.1f, 0}, .size = {0.09f, 0.42f, 0.08f}, .taper = {1.7f, 1}, .material = {Chalk, 0, 0.6f}});
            mesh.Box({.at = {0, -0.26f, 0}, .size = {0.13f, 0.13f, 0.08f}, .material = {Chalk, 0, 0.6f}});
    }
}

}  // namespace

MeshPtr CheckpointPostMesh() {
    return Made("Checkpoint", [](MeshBuilder& mesh) {
        mesh.Box(
            {.at = {0, 0, 0}, .size = {0.7f, 0.7f, 0.6f}, .bevel = 0.06f, .taper = {0.6f, 0.6f}, .material = Navy});
        mesh.Tube({.to = {0, 4.3f, 0}, .radius = 0.06f, .material = Steel});
        mesh.Tube({.from = {0, 0.7f, 0}, .to = {0, 0.95f, 0}, .radius = 0.07f, .material = Neon})
            .Repeat(4, {0, 0.5f, 0});
        mesh.Box({.at = {0, CheckpointLampPlace.y, 0}, .size = {0.62f, 0.62f, 0.26f}, .bevel = 0.1f, .material = Navy});
        mesh.Extrude({.at = {0.05f, 3.6f, 0},
                      .outline = {{0, 0}, {1.1f, 0.32f}, {0, 0.65f}},
                      .depth = 0.03f,
                      .material = {ObjectiveCyan, 0, 0.6f}});
    });
}

MeshPtr SignalLampMesh(Color color) {
    return Made(fmt::format("Lamp {} {} {}", color.r, color.g, color.b), [color](MeshBuilder& mesh) {
        mesh.Ellipsoid({.size = {0.44f, 0.44f, 0.2f}, .material = {color, 0, 1}});
    });
}

MeshPtr LineMesh(float width, bool chequered) {
    return Made(fmt::format("Line {} {}", width, chequered), [=](MeshBuilder& mesh) {
        const int squares = static_cast<int>(width / 0.55f);
        const float side = width / squares;
        if (chequered) return Chequer(mesh, {0, 0, side / 2}, {side, 0.05f, side}, AxisZ * side, AxisX * side, squares);
        mesh.Box({.at = {0, 0, width / 2}, .size = {0.22f, 0.05f, width}, .material = {ObjectiveCyan, 0, 0.7f}});
    });
}

MeshPtr StartGateMesh() {
    return Made("Start gate", [](MeshBuilder& mesh) {
        mesh.Tube({.from = {0, 0, -0.9f},
                   .via = {{-0.12f, 0.55f, -0.9f}, {-0.12f, 0.55f, 0.9f}},
                   .to = {0, 0, 0.9f},
                   .radius = 0.04f,
                   .bend = 0.15f,
                   .material = Amber});
        mesh.Box({.at = {-0.07f, 0.32f, 0}, .size = {0.03f, 0.22f, 1.75f}, .turn = {0, 0, 12}, .material = Alarm});
    });
}

MeshPtr GantryMesh(float laneWidth, bool chequered) {
    return Made(fmt::format("Gantry {} {}", laneWidth, chequered), [=](MeshBuilder& mesh) {
        constexpr float Height = 5.6f;
        mesh.Box({.size = {1.3f, 1, 1.1f}, .bevel = 0.08f, .taper = {0.8f, 0.8f}, .material = Navy});
        mesh.Tube({.from = {0.3f, 0, 0.25f},
                   .to = {0.3f, Height + 0.6f, 0.25f},
                   .radius = 0.06f,
                   .material = Steel,
                   .sides = 6})
            .MirrorX()
            .MirrorZ();
        mesh.Beam(
                {.from = {-0.3f, 0.5f, -0.25f}, .to = {0.3f, 1.2f, -0.25f}, .size = {0.05f, 0.05f}, .material = Steel})
            .MirrorX()
            .MirrorZ()
            .Repeat(8, {0, 0.7f, 0});
        mesh.Box({.at = {0, Height, -laneWidth / 2},
                  .size = {0.3f, 1.4f, laneWidth + 0.8f},
                  .bevel = 0.06f,
                  .material = Navy});
        mesh.Box(
                {.at = {0, Height - 0.72f, -laneWidth / 2}, .size = {0.34f, 0.07f, laneWidth + 0.6f}, .material = Neon})
            .MirrorY(Height);
        const int squares = static_cast<int>(laneWidth / 0.55f);
        if (chequered)
            return Chequer(mesh, {0, Height - 0.275f, -0.3f}, {0.34f, 0.55f, 0.55f}, AxisZ * -0.55f, AxisY * 0.55f,
                           squares);
        mesh.Ellipsoid({.at = {0, Height, -laneWidth / 4}, .size = {0.5f, 0.7f, 0.7f}, .material = {Amber, 0, 1}})
            .Repeat(3, AxisZ * (-laneWidth / 4));
    });
}

MeshPtr LightColumnMesh() {
    return Made("Light column", [](MeshBuilder& mesh) {
        mesh.Tube({.to = {0, 4.8f, 0}, .radius = 0.9f, .ends = shapes::Ends::Open, .sides = 14})
            .Gradient(White, White.WithAlpha(0));
    });
}

MeshPtr TyreWallMesh() {
    return Made("Tyre wall", [](MeshBuilder& mesh) {
        for (int i = 0; i < 25; ++i) {
            const int stack = i / 5 - 2;  // -2..2, from back to front
            mesh.Torus({.at = {0, 0.15f + 0.3f * (i % 5), 0.88f * stack},
                        .axis = AxisY,
                        .radius = 0.3f,
                        .thickness = 0.28f,
                        .material = i % 5 == 2 ? Chalk
                                    : i % 2    ? Alarm
                                               : Ink,
                        .sides = 10,
                        .tubeSides = 4});
        }
    });
}

MeshPtr SignMesh(Sign sign) {
    return Made(std::string("Sign ") + SignNames[static_cast<size_t>(sign)], [sign](MeshBuilder& mesh) {
        mesh.Group([sign](MeshBuilder& face) { SignFace(face, sign); }).Scale(1.25f).Move({0, 2.3f, 0});
        mesh.Tube({.from = {0, -0.6f, 0.09f}, .to = {0, 2.6f, 0.09f}, .radius = 0.05f, .material = Steel, .sides = 6});
    });
}

MeshPtr SpringboardMesh() {
    return Made("Springboard", [](MeshBuilder& mesh) {
        mesh.Box({.size = {3.2f, 0.08f, 2.6f}, .bevel = 0.03f, .material = Navy});
        mesh.Box({.at = {0, 0, 1.2f}, .size = {3, 0.11f, 0.12f}, .material = {Amber, 0, 0.7f}}).MirrorZ();
        const Outline chevron{{-0.3f, -0.9f}, {0.05f, -0.9f}, {0.5f, 0}, {0.05f, 0.9f}, {-0.3f, 0.9f}, {0.15f, 0}};
        mesh.Extrude({.at = {-1, 0, 0}, .outline = chevron, .depth = 0.11f, .turn = {90, 0, 0}, .material = Neon})
            .Repeat(3, {0.85f, 0, 0});
        mesh.Coil({.from = {-1.2f, 0, 1.6f},
                   .to = {-1.2f, 0.7f, 1.6f},
                   .radius = 0.18f,
                   .wire = 0.04f,
                   .turns = 4,
                   .material = Amber})
            .MirrorX();
    });
}

}  // namespace content
