/*
 * Builds the helicopter, the drone, the wheeled robot, the turrets, the soldiers' guns and the
 * rocket. Private functions fill the larger meshes, and the public ones gather these, through
 * MachineMesh and its shared names, into machines or single models. The machines face +x, but guns
 * and rockets point along +z. Parts that fit together, such as a rotor and the ring round it, are
 * often placed by plain numbers in different functions, so such pairs have to be changed together.
 */
#include "content/models/enemies/WarMachines.h"

#include <fmt/format.h>

namespace content {
using namespace engine;
using namespace livery;
namespace {

constexpr Color Olive = Rgb(0x56603c);
constexpr Color Slate = Rgb(0x39434f);

void HelicopterCabin(MeshBuilder& mesh) {
    // The last step repaints the shell between x = 0.75 and 2.05 and above y = -0.08 as glass, so
    // the windscreen follows the hull's curve and needs no mesh of its own.
    mesh.Loft({.sections = {{{2.3f, -0.3f, 0}, {0.2f, 0.2f}},
                            {{1.9f, -0.18f, 0}, {1.0f, 0.85f}, 0.2f},
                            {{1.0f, 0.05f, 0}, {1.55f, 1.5f}, 0.35f},
                            {{-0.7f, 0.08f, 0}, {1.6f, 1.6f}, 0.45f},
                            {{-1.8f, 0.35f, 0}, {0.6f, 0.7f}, 0.2f}},
               .material = Slate,
               .sides = 14,
               .steps = 3})
        .Paint(Glass.Shaded(1.8f), [](Vec3 at, Vec3) { return at.x > 0.75f && at.x < 2.05f && at.y > -0.08f; });
    mesh.Box({.at = {0, 0.25f, 0}, .size = {0.8f, 0.5f, 1.63f}, .bevel = 0.04f, .material = Glass.Shaded(1.8f)});
    mesh.Box({.at = {-0.05f, -0.2f, 0}, .size = {1.5f, 0.16f, 1.63f}, .material = Hostile});
    mesh.Capsule({.from = {0.2f, 0.9f, 0.26f}, .to = {-1.1f, 0.88f, 0.26f}, .radius = 0.26f, .material = Armour})
        .MirrorZ();
    mesh.Tube({.from = {-1.2f, 0.88f, 0.26f}, .to = {-1.6f, 0.95f, 0.36f}, .radius = 0.13f, .material = Rubber})
        .MirrorZ();
    mesh.Tube({.from = {0, 1, 0}, .to = {0, 1.5f, 0}, .radius = 0.08f, .material = Steel});
    mesh.Box({.at = {-0.5f, -0.35f, 0}, .size = {0.6f, 0.08f, 2.7f}, .material = Slate});
    mesh.Tube({.from = {-0.95f, -0.52f, 1.25f}, .to = {0.05f, -0.52f, 1.25f}, .radius = 0.18f, .material = Olive})
        .MirrorZ();
    mesh.Tube({.from = {0.05f, -0.52f, 1.25f},
               .to = {0.35f, -0.52f, 1.25f},
               .radius = 0.18f,
               .endRadius = 0.04f,
               .material = Hostile})
        .MirrorZ();
}

// The tube begins at -1.6, inside the cabin, which ends at -1.8, so no gap shows between the two
// parts.
void HelicopterTail(MeshBuilder& mesh) {
    mesh.Tube(
        {.from = {-1.6f, 0.36f, 0}, .to = {-4.6f, 0.55f, 0}, .radius = 0.32f, .endRadius = 0.12f, .material = Slate});
    mesh.Extrude(
        {.outline = {{-4.1f, 0.55f}, {-4.75f, 1.6f}, {-5.1f, 1.6f}, {-4.75f, 0.5f}, {-4.9f, -0.05f}, {-4.65f, -0.05f}},
         .depth = 0.09f,
         .material = Hostile});
    mesh.Box({.at = {-3.6f, 0.5f, 0}, .size = {0.4f, 0.05f, 1.5f}, .material = Hostile});
    mesh.Ellipsoid({.at = {-4.92f, 1.66f, 0}, .size = Vec3(0.16f), .material = RedLamp, .sides = 6});
}

void HelicopterSkids(MeshBuilder& mesh) {
    mesh.Tube({.from = {-1.2f, -1.2f, 0.8f},
               .via = {{1.4f, -1.2f, 0.8f}},
               .to = {1.8f, -1, 0.8f},
               .radius = 0.05f,
               .bend = 0.2f,
               .material = Steel,
               .sides = 6})
        .MirrorZ();
    // One strut becomes four: the repeat sets a second at x = 0.8, then the mirror copies both to
    // the other side.
    mesh.Tube(
            {.from = {-0.7f, -0.6f, 0.5f}, .to = {-0.7f, -1.2f, 0.8f}, .radius = 0.04f, .material = Steel, .sides = 6})
        .Repeat(2, AxisX * 1.5f)
        .MirrorZ();
}

// The mesh's name holds only the radius, so rotors of equal radius must also agree in axis and
// blades, or the second would get the mesh of the first. The radii in use, 3.6, 0.7 and 0.38,
// differ.
MachinePart Rotor(Vec3 at, Vec3 axis, float radius, int blades) {
    const MeshPtr rotor = MachineMesh(fmt::format("Rotor {}", radius), [=](MeshBuilder& mesh) {
        const float chord = 0.06f + 0.05f * radius;
        mesh.Box({.at = AxisX * 0.43f * radius, .size = {0.86f * radius, 0.035f, chord}, .material = Rubber});
        mesh.Box({.at = AxisX * 0.93f * radius, .size = {0.14f * radius, 0.035f, chord}, .material = Hazard});
        // The blade, dark up to 0.86 of the radius and bright from there to the tip, is repeated
        // before the hub exists, or the hub would be copied too. The turn to `axis` comes last,
        // because everything is built about y.
        mesh.All().RepeatAround(blades, AxisY);
        mesh.Ellipsoid({.size = Vec3(2, 1, 2) * chord, .material = Steel, .sides = 6});
        mesh.All().Place({.rotation = FromToRotation(AxisY, axis)});
    });
    return {.mesh = rotor, .at = at, .spin = axis * 1130.f};
}

void DroneHull(MeshBuilder& mesh) {
    mesh.Ellipsoid({.size = {1.25f, 0.55f, 0.9f}, .material = Chalk, .sides = 12}).Paint(Gunmetal, [](Vec3 at, Vec3) {
        return at.y < 0;
    });
    // A round ring, stretched along x to follow the hull: 0.46 * 1.36 = 0.63 is half of the hull's
    // 1.25 m, and 0.46 is just over half of its 0.9 m.
    mesh.Torus({.axis = AxisY, .radius = 0.46f, .thickness = 0.07f, .material = RedLamp, .sides = 12, .tubeSides = 4})
        .Scale({1.36f, 1, 1});
    mesh.Extrude({.outline = {{0.2f, 0.22f}, {-0.45f, 0.55f}, {-0.45f, 0.15f}}, .depth = 0.05f, .material = Hostile});
    mesh.Beam({.from = {0.2f, 0, 0.2f}, .to = {0.75f, 0.08f, 0.7f}, .size = {0.12f, 0.08f}, .material = Gunmetal})
        .MirrorX()
        .MirrorZ();
    // The mirrors give four rings, whose places must match the rotors in Drone. There a rotor of
    // radius 0.38 turns inside a ring of 0.42.
    mesh.Torus({.at = {0.75f, 0.16f, 0.7f},
                .axis = AxisY,
                .radius = 0.42f,
                .thickness = 0.06f,
                .width = 0.18f,
                .material = Hostile,
                .sides = 12,
                .tubeSides = 4})
        .MirrorX()
        .MirrorZ();
}

void RobotTorso(MeshBuilder& mesh) {
    mesh.Box({.at = {0.1f, 1.95f, 0},
              .size = {0.6f, 0.85f, 0.7f},
              .bevel = 0.1f,
              .taper = {1.6f, 1.5f},
              .lean = {0.12f, 0},
              .material = Chalk});
    mesh.Box({.at = {-0.42f, 2.05f, 0}, .size = {0.4f, 0.7f, 0.66f}, .bevel = 0.06f, .material = Gunmetal});
    mesh.Tube({.from = {-0.6f, 1.95f, 0.18f},
               .to = {-0.74f, 1.9f, 0.18f},
               .radius = 0.1f,
               .material = Surface(Hazard, 0, 1)})
        .MirrorZ();
    mesh.Ellipsoid({.at = {0.2f, 2.25f, 0.66f}, .size = {0.6f, 0.5f, 0.46f}, .material = Hostile, .sides = 8})
        .MirrorZ();
    mesh.Tube({.from = {0.2f, 2.15f, 0.72f},
               .via = {{-0.05f, 1.65f, 0.78f}},
               .to = {0.5f, 1.5f, 0.74f},
               .radius = 0.1f,
               .material = Gunmetal,
               .sides = 6,
               .steps = 1})
        .MirrorZ();
    mesh.Box({.at = {0.48f, 1.51f, 0.75f},
              .size = {0.55f, 0.26f, 0.26f},
              .bevel = 0.05f,
              .turn = {0, 0, -15},
              .material = Chalk})
        .MirrorZ();
    // Runs from the hips up to 2.6, just under `mount` in Robot, which is at 2.75 and has the same
    // x of 0.1.
    mesh.Tube({.from = {0.05f, 1.25f, 0}, .to = {0.1f, 2.6f, 0}, .radius = 0.17f, .material = Rubber});
}

void RobotLegs(MeshBuilder& mesh) {
    mesh.Box({.at = {0, 1.25f, 0}, .size = {0.55f, 0.3f, 0.75f}, .bevel = 0.07f, .material = Armour});
    for (const float way : {-1.f, 1.f}) {
        // The lower leg is 0.14 m thick at the axle, so it ends at z = 0.42 + 0.07 = 0.49. The
        // wheels in Robot have the same x and height, and their inner faces are at 0.62 - 0.12 =
        // 0.5, which leaves them free to turn.
        const Vec3 knee{way * 0.65f, 1.15f, 0.42f}, axle{way * 0.9f, 0.4f, 0.42f};
        mesh.Beam({.from = {0, 1.25f, 0.36f}, .to = knee, .size = {0.16f, 0.2f}, .material = Gunmetal}).MirrorZ();
        mesh.Beam({.from = knee,
                   .to = axle,
                   .size = {0.22f, 0.32f},
                   .endSize = Vec2(0.14f),
                   .bevel = 0.03f,
                   .material = Chalk})
            .MirrorZ();
        mesh.Tube({.from = knee - AxisZ * 0.14f, .to = knee + AxisZ * 0.14f, .radius = 0.17f, .material = Hostile})
            .MirrorZ();
    }
}

void MachineGunHead(MeshBuilder& mesh) {
    mesh.Box({.at = {0, 0.05f, -0.1f},
              .size = {0.8f, 0.62f, 1.1f},
              .bevel = 0.1f,
              .taper = {0.8f, 0.8f},
              .material = Hostile});
    mesh.Tube(
        {.from = {-0.62f, 0, -0.2f}, .to = {0.62f, 0, -0.2f}, .radius = 0.28f, .material = Gunmetal, .sides = 10});
    mesh.Box({.at = {0.42f, 0.08f, 0.45f},
              .size = {0.5f, 0.85f, 0.06f},
              .bevel = 0.02f,
              .turn = {-10, 22, 0},
              .material = Armour})
        .MirrorX();
    // Jacket, barrel and muzzle overlap along z, so that no gap shows between them. The mirror
    // makes two guns of them.
    mesh.Tube({.from = {0.13f, 0, 0.4f}, .to = {0.13f, 0, 1.05f}, .radius = 0.095f, .material = Gunmetal}).MirrorX();
    mesh.Tube({.from = {0.13f, 0, 1}, .to = {0.13f, 0, 1.55f}, .radius = 0.045f, .material = Steel, .sides = 6})
        .MirrorX();
    mesh.Tube({.from = {0.13f, 0, 1.42f}, .to = {0.13f, 0, 1.6f}, .radius = 0.075f, .material = Rubber, .sides = 6})
        .MirrorX();
    mesh.Box({.at = {0, 0.43f, 0.1f}, .size = {0.26f, 0.18f, 0.4f}, .bevel = 0.03f, .material = Gunmetal});
    mesh.Ellipsoid({.at = {0, 0.43f, 0.3f}, .size = Vec3(0.17f), .material = RedLamp, .sides = 6});
}

void MissileHead(MeshBuilder& mesh) {
    mesh.Box({.size = {0.45f, 0.6f, 0.7f}, .bevel = 0.08f, .material = Gunmetal});
    mesh.Ellipsoid({.at = {0, 0.1f, 0.35f}, .size = Vec3(0.22f), .material = RedLamp, .sides = 6});
    mesh.Box({.at = {0.54f, 0.08f, 0}, .size = {0.62f, 0.66f, 1.4f}, .bevel = 0.06f, .material = Olive}).MirrorX();
    mesh.Box({.at = {0.54f, 0.08f, 0.4f}, .size = {0.64f, 0.68f, 0.2f}, .bevel = 0.05f, .material = Hazard}).MirrorX();
    // Two across, two up and the mirror make eight missiles. Their bases are at z = 0.7, the front
    // face of the boxes, and the spacing of 0.28 sets them evenly about each box's middle at x =
    // 0.54 and y = 0.08.
    mesh.Tube({.from = {0.4f, -0.06f, 0.7f},
               .to = {0.4f, -0.06f, 1.02f},
               .radius = 0.12f,
               .endRadius = 0.02f,
               .material = Hostile,
               .sides = 6})
        .Repeat(2, AxisX * 0.28f)
        .Repeat(2, AxisY * 0.28f)
        .MirrorX();
}

void LaserHead(MeshBuilder& mesh) {
    mesh.Ellipsoid({.size = Vec3(0.95f), .material = Chalk, .sides = 12});
    mesh.Tube({.from = {-0.55f, 0, 0}, .to = {0.55f, 0, 0}, .radius = 0.22f, .material = Gunmetal});
    mesh.Tube({.from = AxisZ * 0.3f, .to = AxisZ * 1.15f, .radius = 0.2f, .endRadius = 0.1f, .material = Gunmetal});
    mesh.Torus({.at = AxisZ * 0.55f,
                .radius = 0.21f,
                .thickness = 0.07f,
                .material = RedLamp,
                .sides = 10,
                .tubeSides = 4})
        .Repeat(3, AxisZ * 0.2f);
    mesh.Ellipsoid({.at = AxisZ * 1.15f, .size = Vec3(0.2f), .material = RedLamp, .sides = 6});
}

void MortarHead(MeshBuilder& mesh) {
    mesh.Tube({.from = {0.24f, 0, -0.6f}, .to = {0.24f, 0, 1.1f}, .radius = 0.22f, .material = Olive, .sides = 10});
    mesh.Tube({.from = {0.24f, 0, 0.9f}, .to = {0.24f, 0, 1.15f}, .radius = 0.25f, .material = Hostile, .sides = 10});
    // Ends 0.01 m beyond the red collar, so the dark disc shows as the open mouth of the barrel.
    mesh.Tube({.from = {0.24f, 0, 1.1f}, .to = {0.24f, 0, 1.16f}, .radius = 0.19f, .material = Rubber, .sides = 10});
    // Mirrors, tilts and lifts only what has been built so far. The side plates and the base come
    // afterwards and so stay level. Negative degrees about x raise the muzzle.
    mesh.All().MirrorX().Rotate({-35, 0, 0}).Move(AxisY * 0.15f);
    mesh.Box({.at = {0.52f, 0, 0}, .size = {0.12f, 0.8f, 0.9f}, .bevel = 0.03f, .taper = {1, 0.5f}, .material = Hazard})
        .MirrorX();
    mesh.Box({.at = -AxisY * 0.35f, .size = {1.1f, 0.14f, 0.9f}, .material = Gunmetal});
}

// Both soldiers' guns have to suit the same two grip points in HoldGun, which lie below the origin
// at z = 0.16 and 0.4.
void Rifle(MeshBuilder& mesh) {
    mesh.Box({.at = AxisZ * 0.28f, .size = {0.07f, 0.12f, 0.62f}, .bevel = 0.015f, .material = Rubber});
    mesh.Tube({.from = AxisZ * 0.55f, .to = AxisZ * 0.95f, .radius = 0.022f, .material = Gunmetal, .sides = 6});
    mesh.Box({.at = {0, -0.14f, 0.36f}, .size = {0.05f, 0.2f, 0.08f}, .turn = {-15, 0, 0}, .material = Gunmetal});
    mesh.Tube({.from = {0, 0.1f, 0.2f}, .to = {0, 0.1f, 0.42f}, .radius = 0.03f, .material = Gunmetal, .sides = 6});
}

void Bazooka(MeshBuilder& mesh) {
    mesh.Tube({.from = {0, 0.1f, -0.5f}, .to = {0, 0.1f, 0.7f}, .radius = 0.075f, .material = Olive});
    mesh.Tube(
        {.from = {0, 0.1f, -0.65f}, .to = {0, 0.1f, -0.45f}, .radius = 0.12f, .endRadius = 0.07f, .material = Rubber});
    mesh.Lathe({.at = {0, 0.1f, 0.7f},
                .axis = AxisZ,
                .profile = {{0.05f, 0}, {0.11f, 0.1f}, {0, 0.36f}},
                .material = Hostile,
                .sides = 8});
    mesh.Box({.at = {0, -0.04f, 0.22f}, .size = {0.04f, 0.16f, 0.05f}, .material = Rubber}).Repeat(2, AxisZ * 0.2f);
}

}  // namespace

Machine Helicopter() {
    // The main rotor sits on top of the mast at y = 1.5. The tail rotor turns about z beside the
    // fin, whose side is at -0.045; its hub reaches to -0.14 + 0.0475 = -0.09 and stays clear.
    // `size` is smaller than the model: 4 m long, against 7.4 from nose to fin.
    return {.parts = {{MachineMesh("Helicopter", HelicopterCabin)},
                      {MachineMesh("Helicopter tail", HelicopterTail)},
                      {MachineMesh("Helicopter skids", HelicopterSkids)},
                      Rotor({0, 1.5f, 0}, AxisY, 3.6f, 4),
                      Rotor({-4.75f, 1.05f, -0.14f}, AxisZ, 0.7f, 3)},
            .size = {4, 3.2f, 1.8f},
            .mount = {0.6f, -1, -0.1f}};
}

Machine Drone() {
    Machine drone{.parts = {{MachineMesh("Drone", DroneHull)}}, .size = {1.4f, 0.9f, 1}, .mount = {0, -0.42f, 0}};
    for (const float x : {-0.75f, 0.75f}) {
        for (const float z : {-0.7f, 0.7f}) drone.parts.push_back(Rotor({x, 0.17f, z}, AxisY, 0.38f, 2));
    }
    return drone;
}

Machine Robot() {
    Machine robot{.parts = {{MachineMesh("Robot", RobotTorso)}, {MachineMesh("Robot legs", RobotLegs)}},
                  .size = {2.6f, 3, 1.4f},
                  .mount = {0.1f, 2.75f, 0}};
    for (const float x : {-0.9f, 0.9f}) {
        for (const float z : {-0.62f, 0.62f}) robot.parts.push_back(WheelPart({x, 0.4f, z}, 0.4f, 0.24f));
    }
    return robot;
}

GunModel TurretHead(Gun gun, float scale) {
    // Shapes, Lengths and GunNames are read by the number of the gun, so a new or moved Gun value
    // must be followed in each. A length is about how far the barrel reaches along +z.
    constexpr std::array Shapes{MachineGunHead, MissileHead, LaserHead, MortarHead};
    constexpr std::array Lengths{1.6f, 1.f, 1.2f, 0.9f};
    const auto kind = static_cast<size_t>(gun);
    // The scale is built into the vertices, so it has to be part of the name. The length is scaled
    // to match: 1.6 at a scale of 0.5 gives 0.8.
    const MeshPtr head = MachineMesh(fmt::format("Turret {} {}", GunNames[kind], scale), [=](MeshBuilder& mesh) {
        Shapes[kind](mesh);
        mesh.All().Scale(scale);
    });
    return {head, Lengths[kind] * scale};
}

GunModel SoldiersGun(Gun gun) {
    const bool firesRockets = gun == Gun::Missile || gun == Gun::Mortar;
    return {firesRockets ? MachineMesh("Bazooka", Bazooka) : MachineMesh("Rifle", Rifle), 0.95f};
}

Machine TurretPedestal() {
    const MeshPtr pedestal = MachineMesh("Pedestal", [](MeshBuilder& mesh) {
        mesh.Lathe({.profile = {{0.85f, 0}, {0.85f, 0.15f}, {0.55f, 0.75f}, {0.55f, 0.9f}},
                    .material = Armour,
                    .sides = 8})
            .Flat();
        mesh.Tube({.from = AxisY * 0.9f, .to = AxisY * 1.05f, .radius = 0.6f, .material = Hazard, .sides = 12});
        mesh.Tube({.from = AxisY, .to = AxisY * 1.6f, .radius = 0.26f, .material = Gunmetal});
        mesh.Beam(
                {.from = {0.45f, 0.75f, 0.45f}, .to = {0.85f, 0, 0.85f}, .size = {0.18f, 0.18f}, .material = Gunmetal})
            .RepeatAround(4, AxisY);
    });
    // At scale 1 each turret head reaches at least 0.26 m below its origin. Set at 1.75 it comes
    // down to 1.49 or lower and covers the top of the post at 1.6.
    return {.parts = {{pedestal}}, .size = {1.6f, 2.5f, 1.6f}, .mount = AxisY * 1.75f};
}

MeshPtr RocketMesh() {
    return MachineMesh("Rocket", [](MeshBuilder& mesh) {
        mesh.Tube({.from = -AxisZ * 0.55f, .to = AxisZ * 0.3f, .radius = 0.13f, .material = Chalk});
        mesh.Tube({.from = AxisZ * 0.3f, .to = AxisZ * 0.7f, .radius = 0.13f, .endRadius = 0, .material = Hostile});
        // One box passes through the rocket and gives two fins, so two boxes 90 degrees apart give
        // four. Half a turn would lay the second on the first.
        mesh.Box({.at = -AxisZ * 0.45f, .size = {0.6f, 0.03f, 0.25f}, .material = Hostile})
            .RepeatAround(2, AxisZ, Vec3(0), 90);
    });
}

}  // namespace content
