/*
 * Builds a bag in two stages: straps are laid along the surface of the chest, then the z of the
 * wearer's back, which AddStraps returns, places the parts of the bag. Depths are given as
 * distances behind that z, so one set of numbers serves both genders.
 */
#include "content/models/figure/Backpacks.h"

namespace content {
using namespace engine;
namespace {

constexpr Surface Webbing = Cloth(0x24252a);

/// Shoulder straps, loose enough to go over any suit. Returns the z of the wearer's back.
float AddStraps(MeshBuilder& mesh, Gender gender) {
    constexpr float Slack = 0.02f;
    const Tailor body(gender);
    // Height and angle round the chest, with 180 at the back: from behind the shoulder over its
    // top, down the front and under the arm to the back again.
    const Vec2 path[] = {{1.42f, 152}, {1.485f, 120}, {1.485f, 62}, {1.41f, 42}, {1.3f, 46}, {1.2f, 75}, {1.15f, 135}};
    shapes::Skin strap{.material = Webbing};
    for (const Vec2 place : path) {
        const auto at = [&](float turn, float lift) { return body.On(Bone::Chest, place.x, place.y + turn, lift); };
        // Over the shoulder the strap's width runs up the slope; elsewhere it runs round the body.
        const bool onTop = place.x > 1.45f;
        // On top, the edge towards the arm lies lower, as the shoulder does; below 1.25 the strap
        // slants while it turns round the ribs.
        const Vec3 half = onTop ? Vec3(0.02f, -0.007f, 0) : Vec3(0.016f, place.x < 1.25f ? 0.014f : 0, 0);
        const Vec3 inner = at(0, 0), outer = at(0, Slack) + (onTop ? AxisY * 0.016f : Vec3(0));
        strap.rings.push_back({inner - half, outer - half, outer + half, inner + half});
    }
    mesh.Skin(strap).Smooth(60).MirrorX();
    return body.On(Bone::Chest, 1.29f, 180).z;
}

}  // namespace

void AddSmallBag(MeshBuilder& mesh, Gender gender, Surface canvas) {
    const float back = AddStraps(mesh, gender);
    mesh.Loft({.sections = {{{0, 1.13f, back - 0.045f}, {0.09f, 0.2f}, 0.5f, 0, Webbing},
                            {{0, 1.17f, back - 0.06f}, {0.15f, 0.25f}, 0.6f},
                            {{0, 1.36f, back - 0.05f}, {0.14f, 0.235f}, 0.6f},
                            {{0, 1.44f, back - 0.025f}, {0.07f, 0.15f}, 0.3f}},
               .material = canvas});
    mesh.Box({.at = {0, 1.24f, back - 0.135f},
              .size = {0.16f, 0.12f, 0.05f},
              .bevel = 0.016f,
              .material = canvas.Shaded(0.75f)});
    mesh.Box({.at = {0, 1.335f, back - 0.118f}, .size = {0.15f, 0.016f, 0.014f}, .material = Glossy(0xe8ecf0)});
}

void AddLargeBag(MeshBuilder& mesh, Gender gender, Surface canvas) {
    constexpr Surface Can = Glossy(0xd02a20);
    const float back = AddStraps(mesh, gender);
    // The box is 0.2 deep and centred 0.085 behind the back, so it reaches 0.015 into the wearer
    // and leaves no gap.
    mesh.Box({.at = {0, 1.25f, back - 0.085f},
              .size = {0.31f, 0.42f, 0.2f},
              .bevel = 0.04f,
              .taper = {0.92f, 0.9f},
              .material = canvas})
        .Smooth(50);
    mesh.Box({.at = {0.165f, 1.17f, back - 0.09f},
              .size = {0.06f, 0.17f, 0.12f},
              .bevel = 0.018f,
              .material = canvas.Shaded(0.75f)})
        .MirrorX();
    // One end of the bedroll; the other is its mirror image in x. With a radius of 0.06 it reaches
    // down to 1.44, which is 0.02 below the top of the bag.
    const Vec3 roll(0.19f, 1.5f, back - 0.125f);
    mesh.Tube({.from = roll * Vec3(-1, 1, 1), .to = roll, .radius = 0.06f, .material = Cloth(0xb9b59a)});
    mesh.Tube({.from = roll - AxisX * 0.1f,
               .to = roll - AxisX * 0.075f,
               .radius = 0.064f,
               .material = Webbing,
               .ends = shapes::Ends::Open})
        .MirrorX();

    const Vec3 can(0, 1.22f, back - 0.22f);
    mesh.Box({.at = can, .size = {0.2f, 0.26f, 0.085f}, .bevel = 0.018f, .material = Can});
    mesh.Tube({.from = can + Vec3(0.055f, 0.12f, 0),
               .to = can + Vec3(0.065f, 0.165f, 0),
               .radius = 0.02f,
               .material = Glossy(0xf0c020),
               .sides = 6});
    // Shifted towards the bag, the belt reaches into it and still stands 0.005 out behind the can:
    // its far side is 0.2675 behind the back, the can's 0.2625.
    mesh.Box({.at = can + AxisZ * 0.015f, .size = {0.21f, 0.028f, 0.125f}, .material = Webbing});
}

}  // namespace content
