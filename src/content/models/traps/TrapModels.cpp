/*
 * Draws the deadly obstacles as pairs of a moving part and a frame that stands still, and besides
 * them the saw blade, the laser light, the boulder and the rockfall scar. Parts holds the two
 * drawing functions for each Trap, and TrapMesh and TrapFrameMesh look them up by its number. Both
 * halves share an origin on the riding line, with the moving part drawn where it blocks the lane.
 * Sizes in one half therefore depend on the other: rods, rams and sockets have to line up with
 * their frames.
 */
#include "content/models/traps/TrapModels.h"

#include <fmt/format.h>

#include "content/models/traps/Joinery.h"

namespace content {
using namespace engine;
using namespace joinery;

namespace {

constexpr float Behind = 2.9f;  ///< z of the posts
constexpr Color Granite = Rgb(0x9b6f52);

// clang-format off
void Pillar(MeshBuilder& mesh) {
    mesh.Box({.at = {0, 0.25f, 0}, .size = {2.3f, 0.5f, 2.9f}, .bevel = 0.08f, .material = Umber});
    mesh.Box({.at = {0, 1.5f, 0}, .size = {2.1f, 2, 2.7f}, .bevel = 0.1f, .material = Sandstone});
    mesh.Box({.at = {0, 2.6f, 0}, .size = {2.2f, 0.3f, 2.8f}, .bevel = 0.04f, .material = Turquoise});
    Masonry(mesh, {0, 5.6f, 0}, {1.8f, 5.8f, 2.3f});
    // Drawn once round z = 0, looking towards -z, then placed twice: on the front at half the
    // depth of 2.7, and on the -x side at half the width of 2.1. The turn comes before the move,
    // or it would swing the face round the pillar.
    const auto face = [](MeshBuilder& side) {
        side.Extrude({.at = {0.45f, 1.75f, 0}, .outline = {{-0.26f, -0.1f}, {0.2f, -0.08f}, {0.3f, 0.2f}}, .material = {Rgb(0xff6a1e), 0, 1}}).MirrorX();
        side.Box({.at = {0.45f, 1.98f, 0}, .size = {0.75f, 0.14f, 0.2f}, .turn = {0, 0, 24}, .material = Umber}).MirrorX();
        side.Box({.at = {0, 1.5f, 0}, .size = {0.36f, 0.5f, 0.3f}, .taper = {0.4f, 0.4f}, .material = Umber});
        side.Box({.at = {0, 0.9f, 0}, .size = {1.3f, 0.36f, 0.06f}, .material = Soot});
        side.Box({.at = {-0.48f, 0.96f, 0}, .size = {0.17f, 0.24f, 0.12f}, .material = Rgb(0xf4e6c8)}).Repeat(5, AxisX * 0.24f);
    };
    mesh.Group(face).Move({0, 0, -1.35f});
    mesh.Group(face).Rotate({0, 90, 0}).Move({-1.05f, 0, 0});
}

void PillarFrame(MeshBuilder& mesh) {
    // A height of 8 + Footing round a centre of (8 - Footing) / 2 puts the top at 8 and the bottom
    // at -Footing. Mast and RamHousing reckon their feet the same way.
    Masonry(mesh, {0, (8 - Footing) / 2, Behind}, {3, 8 + Footing, 1.4f});
    mesh.Box({.at = {0, 4, Behind - 0.7f}, .size = {0.9f, 8, 0.08f}, .material = Umber.Shaded(0.55f)});
    // Begins at 7.7, while the lowered pillar reaches up to 8.5, so the pillar's top stays hidden
    // inside.
    Masonry(mesh, {0, 10, 1}, {3.2f, 4.6f, 5.4f});
    mesh.Box({.at = {0, 8.2f, 1}, .size = {3.35f, 0.4f, 5.55f}, .material = Turquoise});
    // Wider by 0.4 and thinner by 0.02 than the dark plate on it, which leaves a red border of 0.2
    // all round.
    mesh.Box({.size = {2.8f, 0.05f, 3.4f}, .material = Danger.Shaded(0.7f)});
    mesh.Box({.size = {2.4f, 0.07f, 3}, .material = Umber.Shaded(0.75f)});
}

void Press(MeshBuilder& mesh) {
    mesh.Box({.at = {0, 0.2f, 0}, .size = {2.1f, 0.4f, 2.7f}, .material = Steel});
    mesh.Box({.at = {0, 1.2f, 0}, .size = {2.3f, 1.7f, 2.9f}, .bevel = 0.14f, .material = Danger});
    Stripes(mesh, {-1.17f, 0.65f, 1.44f}, {1.17f, 0.65f, 1.44f}, {0.08f, 0.4f}).MirrorZ();
    Stripes(mesh, {1.14f, 0.65f, -1.45f}, {1.14f, 0.65f, 1.45f}, {0.08f, 0.4f}).MirrorX();
    mesh.Box({.at = {0, 2.3f, 0}, .size = {2, 0.6f, 2.5f}, .taper = {0.6f, 0.6f}, .material = Iron});
    // At 2.96 these are longer than the block's 2.9, so they stand out by 0.03 at both ends.
    mesh.Box({.at = {-0.6f, 1.5f, 0}, .size = {0.3f, 0.14f, 2.96f}, .material = {Caution, 0, 1}}).Repeat(3, AxisX * 0.6f);
    // Reaches 1.4 m into the sleeve of PressFrame, which runs from 6.6 to 12. The press can rise
    // by 4 m before the rod shows above it.
    mesh.Tube({.from = AxisY * 2.5f, .to = AxisY * 8.f, .radius = 0.38f, .material = Rgb(0xd8dee6), .sides = 12});
    mesh.Box({.at = {0, 1.3f, 1.8f}, .size = {1.5f, 0.9f, 1}, .material = Iron});
}

/// A mast behind the lane, and a sill across it.
void Mast(MeshBuilder& mesh, float height, float sill) {
    mesh.Box({.at = {0, (0.7f - Footing) / 2, Behind}, .size = {1.7f, Footing + 0.7f, 1.4f}, .bevel = 0.08f, .material = Iron});
    Truss(mesh, {0, 0.7f, Behind}, {0, height, Behind}, 0.9f, Caution);
    mesh.Ellipsoid({.at = {0, height + 0.2f, Behind}, .size = Vec3(0.45f), .material = RedLamp, .sides = 8});
    mesh.Box({.size = {sill, 0.05f, 4.2f}, .material = Soot});
    Stripes(mesh, {sill / 2, 0, -2.1f}, {sill / 2, 0, 2.1f}, {0.3f, 0.07f}).MirrorX();
}

void PressFrame(MeshBuilder& mesh) {
    Mast(mesh, 8.4f, 2.8f);
    mesh.Box({.at = {0, 7.6f, 1.2f}, .size = {1.7f, 1.1f, 4.4f}, .bevel = 0.12f, .material = Iron});
    mesh.Tube({.from = AxisY * 6.6f, .to = AxisY * 12.f, .radius = 0.62f, .material = Danger, .sides = 12});
    mesh.Tube({.from = {0, 10, 0.5f}, .via = {{0.7f, 10, 2.4f}}, .to = {0.7f, 0.6f, 2.5f}, .radius = 0.08f, .bend = 0.8f, .material = Soot, .sides = 5}).MirrorX();
}

void SawArm(MeshBuilder& mesh) {
    // The arm is built round SawAxle, where the blade belongs. The blade is a separate mesh
    // centred on its hub, so it can spin while the arm doesn't.
    mesh.Tube({.from = SawAxle, .to = SawAxle + AxisZ * 2.4f, .radius = 0.16f, .material = Steel});
    mesh.Box({.at = SawAxle + AxisZ * 2.3f, .size = {1.3f, 1, 1}, .bevel = 0.12f, .material = Danger});
    // Guards the upper side from 25 to 155 degrees, its radius of 1.5 lying just beyond the
    // blade's teeth at 1.4.
    mesh.Torus({.at = SawAxle, .radius = 1.5f, .thickness = 0.22f, .width = 0.4f, .arc = {25, 155}, .material = Danger, .tubeSides = 4});
    mesh.Beam({.from = SawAxle + AxisZ * 0.2f, .to = SawAxle + Vec3(0, 1.5f, 0.2f), .size = {0.1f, 0.3f}, .material = Iron});
}

void Spikes(MeshBuilder& mesh) {
    // One spike becomes 20, with x from -0.9 to 0.9 and z from -1.5 to 1.5. SpikeBed uses the same
    // start and steps for its sockets, so change both together.
    mesh.Tube({.from = {-0.9f, -0.3f, -1.5f}, .to = {-0.9f, 1.9f, -1.5f}, .radius = 0.17f, .endRadius = 0.f, .material = Rgb(0xd5d9de), .sides = 5})
        .Gradient(White, Rgb(0xff5a3c)).Repeat(4, AxisX * 0.6f).Repeat(5, AxisZ * 0.75f);
}

void SpikeBed(MeshBuilder& mesh) {
    mesh.Box({.size = {3, 0.05f, 4.2f}, .material = Danger.Shaded(0.8f)});
    mesh.Box({.size = {2.6f, 0.07f, 3.8f}, .material = Umber});
    mesh.Tube({.from = {-0.9f, 0, -1.5f}, .to = {-0.9f, 0.05f, -1.5f}, .radius = 0.2f, .material = Soot, .sides = 6}).Repeat(4, AxisX * 0.6f).Repeat(5, AxisZ * 0.75f);
}

void Ram(MeshBuilder& mesh) {
    // Spans z from -0.8 to 4.2. The housing begins at 3.1, so 1.1 m of the ram is still inside
    // when it blocks the lane.
    mesh.Box({.at = {0, 1.3f, 1.7f}, .size = {2.1f, 2.3f, 5}, .bevel = 0.12f, .material = Sandstone});
    mesh.Box({.at = {0, 1.3f, -0.6f}, .size = {2.3f, 2.5f, 0.5f}, .bevel = 0.08f, .material = Danger.Shaded(0.8f)});
    mesh.Box({.at = {0, 1.3f, 0.4f}, .size = {2.16f, 2.36f, 0.3f}, .material = Turquoise}).Repeat(3, AxisZ * 1.1f);
    mesh.Tube({.from = {-0.7f, 0.55f, -0.85f}, .to = {-0.7f, 0.55f, -1.55f}, .radius = 0.2f, .endRadius = 0.f, .material = Steel, .sides = 5})
        .Repeat(3, AxisX * 0.7f).Repeat(3, AxisY * 0.75f);
}

void RamHousing(MeshBuilder& mesh) {
    Masonry(mesh, {0, (4.2f - Footing) / 2, 5.9f}, {3.8f, 4.2f + Footing, 5.6f});
    // The dark mouth of 2.6 by 2.7 leaves a small margin round the ram's head, which is 2.3 by
    // 2.5.
    mesh.Box({.at = {0, 1.35f, 3.1f}, .size = {2.6f, 2.7f, 0.1f}, .material = Soot});
    mesh.Box({.at = {0, 4.4f, 5.8f}, .size = {4.2f, 0.5f, 6}, .taper = {1.1f, 1.05f}, .material = Turquoise});
    mesh.Ellipsoid({.at = {0, 3.4f, 3.1f}, .size = {1, 0.45f, 0.3f}, .material = {Rgb(0xff6a1e), 0, 1}});
    mesh.Box({.at = {0, 0, 0.5f}, .size = {2.6f, 0.05f, 5.2f}, .material = Danger.Shaded(0.7f)});
    mesh.Box({.at = {0, 0, 0.5f}, .size = {2.2f, 0.07f, 5}, .material = Umber.Shaded(0.75f)});
}

constexpr int Beams = 5;
// LaserHead and LaserBeamsMesh share these, so light and emitters coincide. The beams lie at
// heights of 0.35, 0.83, 1.31, 1.79 and 2.27.
constexpr Vec3 LowestBeam{0, 0.35f, -1.9f}, BeamStep{0, 0.48f, 0};

void LaserHead(MeshBuilder& mesh) {
    mesh.Box({.at = {0, 1.35f, 2.2f}, .size = {0.8f, 2.6f, 0.5f}, .bevel = 0.1f, .material = Rgb(0xe4e8ee)});
    mesh.Box({.at = {0, 2.7f, 0.2f}, .size = {0.3f, 0.2f, 4.4f}, .bevel = 0.05f, .material = Rgb(0xe4e8ee)});
    mesh.Box({.at = {0, 1.4f, LowestBeam.z}, .size = {0.1f, 2.5f, 0.1f}, .material = Iron});
    // The mirror comes before the repeat, so both ends of each beam get an emitter.
    mesh.Ellipsoid({.at = LowestBeam, .size = Vec3(0.2f), .material = RedLamp, .sides = 6}).MirrorZ().Repeat(Beams, BeamStep);
    // Flipping z gives the beam's other end. LaserBeamsMesh draws a wider tube along the same
    // line.
    mesh.Tube({.from = LowestBeam, .to = LowestBeam * Vec3(1, 1, -1), .radius = 0.04f, .material = RedLamp, .sides = 4}).Repeat(Beams, BeamStep);
}

void LiftingMast(MeshBuilder& mesh) { Mast(mesh, 6.8f, 1.2f); }
// clang-format on

struct TrapParts {
    void (*moving)(MeshBuilder&);
    void (*frame)(MeshBuilder&);
};

/// In the order of Trap.
constexpr std::array<TrapParts, 6> Parts{{{Pillar, PillarFrame},
                                          {Press, PressFrame},
                                          {SawArm, LiftingMast},
                                          {Spikes, SpikeBed},
                                          {Ram, RamHousing},
                                          {LaserHead, LiftingMast}}};

}  // namespace

// A new Trap needs its own row in Parts, at the enum's position, and a larger array size; at
// throws for a number past the end.
MeshPtr TrapMesh(Trap trap) {
    return Model(fmt::format("Trap {}", int(trap)), Parts.at(int(trap)).moving);
}

MeshPtr TrapFrameMesh(Trap trap) {
    return Model(fmt::format("Trap frame {}", int(trap)), Parts.at(int(trap)).frame);
}

// clang-format off
MeshPtr SawBladeMesh() {
    return Model("Saw blade", [](MeshBuilder& mesh) {
        mesh.Extrude({.outline = Star(1.12f, 1.4f, 18), .depth = 0.06f, .material = {Rgb(0xd8dee6), 0, 0.2f}}).Flat();
        mesh.Tube({.from = AxisZ * -0.12f, .to = AxisZ * 0.12f, .radius = 0.32f, .material = Danger, .sides = 6});
        mesh.Torus({.radius = 0.78f, .thickness = 0.12f, .arc = {0, 70}, .material = Iron, .sides = 4, .tubeSides = 4}).RepeatAround(3);
    });
}

MeshPtr LaserBeamsMesh() {
    return Model("Laser beams", [](MeshBuilder& mesh) {
        mesh.Tube({.from = LowestBeam, .to = LowestBeam * Vec3(1, 1, -1), .radius = 0.1f, .material = RedLamp, .sides = 6}).Repeat(Beams, BeamStep);
    });
}

MeshPtr BoulderMesh() {
    return Model("Boulder", [](MeshBuilder& mesh) {
        Rock(mesh, Vec3(0), Vec3(2.6f), Granite, 1);
        // The lumps climb as they go round: the first, at (0, 0.35, 0.55), is buried in the
        // boulder, while the last, at (0.5, 0.95, 0.55), breaks its outline.
        for (int i = 1; i < 6; ++i) Rock(mesh, {0.5f * (i % 3 - 1), 0.15f * i + 0.2f, 1.1f * (i % 2 - 0.5f)}, Vec3(0.9f), Granite.Shaded(0.85f), i);
    });
}

MeshPtr RockfallScarMesh() {
    return Model("Rockfall scar", [](MeshBuilder& mesh) {
        mesh.Extrude({.outline = Star(0.9f, 1.7f, 7), .depth = 0.05f, .turn = {90, 0, 0}, .material = Granite.Shaded(0.45f)});
        // Eight arcs of 35 degrees, one every 45, form a broken ring outside the star's points at
        // 1.7.
        mesh.Torus({.axis = AxisY, .radius = 1.85f, .thickness = 0.14f, .arc = {0, 35}, .material = {Danger, 0, 0.8f}, .sides = 2, .tubeSides = 4}).RepeatAround(8, AxisY);
        // The debris lies from x = -2.4 to 2.4 at z = 1.6 to 2, towards the far side of the lane.
        // Sizes cycle through 0.35, 0.75 and 0.55.
        for (int i = 0; i < 7; ++i) Rock(mesh, {0.8f * i - 2.4f, 0.1f, 1.6f + 0.2f * (i % 3)}, Vec3(0.35f + 0.2f * (i * 2 % 3)), Granite, i);
    });
}
// clang-format on

}  // namespace content
