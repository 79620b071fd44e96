/*
 * Assembles weapons from simple solids laid out in the x-y side view and centred on z = 0. Slab,
 * Inlay and Round wrap the mesh builder and return the new piece, so that callers can repeat,
 * mirror or move it. The larger functions route their pieces into the draft's meshes: grip and
 * guard to the frame, trigger blade and barrel to the mechanism, rounds to the bullets, sights to
 * the scope. Sizes stay unscaled here; DressWeapon's build step later scales the meshes and the
 * muzzle point together.
 */
#include "content/models/weapons/WeaponKit.h"

namespace content::weapon {
using namespace engine;
namespace {

// Profile points are {radius, distance along x}, listed from the eye to the lens. The list must
// not be empty, as its first and last points place the two glowing discs.
void Optic(MeshBuilder& mesh, Vec2 at, const Outline& profile) {
    mesh.Lathe({.at = {at, 0}, .axis = AxisX, .profile = profile, .material = Polymer, .sides = 10});
    const Vec2 eye = profile.front(), lens = profile.back();
    // The discs reach 1 mm behind the eye end and 2 mm past the lens end, so that they stand clear
    // of the tube's end faces.
    Round(mesh, at.x + eye.y - 0.001f, at.x + eye.y, at.y, eye.x * 0.75f, Plasma);
    Round(mesh, at.x + lens.y - 0.004f, at.x + lens.y + 0.002f, at.y, lens.x * 0.85f, Plasma);
}

// `foot` is the front lower corner, and `top` is an absolute height, not a length above the foot.
void FrontPost(MeshBuilder& mesh, Vec2 foot, float top) {
    mesh.Extrude({.outline = {foot - Vec2(0.022f, 0), {foot.x - 0.006f, top}, {foot.x, top}, foot},
                  .depth = 0.006f,
                  .material = Polymer});
    // At 7 mm against the post's 6 mm, and 1 mm above its top, the bead shows on both sides and
    // from above.
    Inlay(mesh, {foot.x - 0.006f, top - 0.004f}, {foot.x - 0.001f, top + 0.001f}, 0.007f, Laser);
}

}  // namespace

// The bevel grows with the width up to 5 mm: a 31 mm grip gets 4.3 mm, and widths above about 36
// mm get the full 5.
Piece& Slab(MeshBuilder& mesh, const Outline& outline, float width, Surface material) {
    return mesh.Extrude(
        {.outline = outline, .depth = width, .bevel = std::min(width * 0.14f, 0.005f), .material = material});
}

// The corners can come in either order, because the size is an absolute difference.
Piece& Inlay(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, Surface material) {
    return mesh.Box({.at = {(from + to) / 2.f, 0}, .size = {glm::abs(to - from), width}, .material = material});
}

Piece& Round(MeshBuilder& mesh, float fromX, float toX, float y, float radius, Surface material) {
    return mesh.Tube({.from = {fromX, y, 0},
                      .to = {toX, y, 0},
                      .radius = radius,
                      .material = material,
                      .sides = radius > 0.015f ? 10 : 8});
}

Piece& Cartridge(MeshBuilder& mesh, float length, float radius, Surface hull, Surface tip) {
    // The paint test below compares x with the neck, which works because the case still starts at
    // x = 0; callers move it afterwards. For a length of 0.1 the tip colour starts beyond 0.07.
    const float neck = length * 0.7f;
    return mesh
        .Lathe({.axis = AxisX,
                .profile = {{radius, 0}, {radius, neck}, {radius * 0.45f, length}},
                .material = hull,
                .sides = 6})
        .Paint(tip, [=](Vec3 at, Vec3) { return at.x > neck; });
}

void Chambers(Draft& draft, float fromX, float toX, float radius, Surface material) {
    constexpr int Count = 6;
    const float pitch = radius * 0.62f, length = toX - fromX;
    // The axle lies one pitch below the bore, so the tube drawn at bore height becomes the top
    // chamber. A radius of 0.02 gives a pitch of 0.0124 and an axle at y = 0.0576.
    const Vec3 axle(0, Bore - pitch, 0);
    Round(draft.magazine, fromX, toX, Bore, radius * 0.38f, material).RepeatAround(Count, AxisX, axle);
    // Pitch plus tube radius is 0.62 + 0.38 = 1 radius, so this collar at 1.02 encloses the
    // chambers at the rear. Further forward, the thinner dark core leaves flutes between them.
    Round(draft.magazine, fromX - 0.001f, fromX + length * 0.3f, axle.y, radius * 1.02f, material);
    Round(draft.magazine, fromX, toX - 0.002f, axle.y, radius * 0.8f, material.Shaded(0.5f));
    // The rounds start 0.12 lengths behind the cylinder and end 0.24 lengths ahead of it.
    Cartridge(draft.bullets, length * 1.36f, radius * 0.27f)
        .Move({fromX - length * 0.12f, Bore, 0})
        .RepeatAround(Count, AxisX, axle);
}

void PistolGrip(Draft& draft, Surface material) {
    Slab(draft.frame,
         {{-0.032f, 0.045f},
          {0.03f, 0.045f},
          {0.026f, 0.005f},
          {0.018f, -0.01f},
          {0.019f, -0.022f},
          {0.008f, -0.06f},
          {-0.042f, -0.058f},
          {-0.036f, -0.02f},
          {-0.02f, 0.022f}},
         0.031f, material);
    // 2 mm wider than the grip, the panel stands out 1 mm on each side.
    draft.frame.Extrude({.outline = {{-0.013f, 0.012f}, {0.014f, 0.01f}, {0.001f, -0.048f}, {-0.031f, -0.047f}},
                         .depth = 0.033f,
                         .material = material.Shaded(0.65f)});
}

void Trigger(Draft& draft, Surface guard) {
    // A floor strip and a front upright; the strip's rear end is buried in the outline that
    // PistolGrip draws.
    draft.frame.Extrude({.outline = {{0.02f, 0.002f},
                                     {0.064f, 0.002f},
                                     {0.076f, 0.014f},
                                     {0.078f, 0.044f},
                                     {0.071f, 0.044f},
                                     {0.069f, 0.016f},
                                     {0.061f, 0.008f},
                                     {0.02f, 0.008f}},
                         .depth = 0.012f,
                         .material = guard});
    draft.mechanism.Extrude(
        {.outline = {{0.036f, 0.044f}, {0.038f, 0.024f}, {0.052f, 0.012f}, {0.045f, 0.026f}, {0.047f, 0.044f}},
         .depth = 0.007f,
         .material = Nickel});
}

void Barrel(Draft& draft, float fromX, float toX, float radius, Muzzle muzzle, Surface material) {
    MeshBuilder& mesh = draft.mechanism;
    Round(mesh, fromX, toX, Bore, radius, material);
    // `end` follows the front of whatever is fitted, because the bore disc and the muzzle point
    // are placed there. With toX = 0.2 it is 0.2 when plain, 0.24 with a brake and 0.34 with a
    // suppressor.
    float end = toX;
    if (muzzle == Muzzle::Brake) {
        end += 0.04f;
        Round(mesh, toX, end, Bore, radius + 0.005f, Steel);
        Inlay(mesh, {toX + 0.008f, Bore - 0.005f}, {toX + 0.015f, Bore + 0.005f}, 2 * radius + 0.011f)
            .Repeat(2, AxisX * 0.015f);
    } else if (muzzle == Muzzle::Suppressor) {
        end += 0.14f;
        Round(mesh, toX, end, Bore, radius + 0.01f, Polymer);
        Round(mesh, toX + 0.008f, toX + 0.018f, Bore, radius + 0.011f, Steel).Repeat(2, AxisX * 0.11f);
    }
    Round(mesh, end, end + 0.001f, Bore, radius * 0.72f, Recess);
    draft.muzzle = {end, Bore, 0};
}

void Sights(Draft& draft, Sight sight, Vec2 rear, Vec2 front) {
    MeshBuilder& mesh = draft.scope;
    // Dot and Scope do not use `front`, and Ladder does not use `rear`.
    switch (sight) {
        case Sight::Irons:
            Inlay(mesh, rear, rear + Vec2(0.014f, 0.011f), 0.018f, Polymer);
            FrontPost(mesh, front, rear.y + 0.011f);
            break;
        case Sight::Dot:
            Inlay(mesh, rear + Vec2(0.008f, 0), rear + Vec2(0.044f, 0.012f), 0.02f, Steel);
            Optic(mesh, rear + Vec2(0, 0.023f), {{0.013f, 0}, {0.013f, 0.03f}, {0.017f, 0.052f}});
            break;
        case Sight::Scope:
            // The mounts span x 0.03 to 0.044 and 0.085 to 0.099 from `rear`, both within the
            // tube's narrow part, which runs from 0.025 to 0.105. Change the profile and the
            // mounts together.
            Inlay(mesh, rear + Vec2(0.03f, 0), rear + Vec2(0.044f, 0.046f), 0.027f, Steel).Repeat(2, AxisX * 0.055f);
            Inlay(mesh, rear + Vec2(0.057f, 0.03f), rear + Vec2(0.072f, 0.054f), 0.015f, Blued);
            Optic(mesh, rear + Vec2(-0.015f, 0.031f),
                  {{0.018f, 0}, {0.018f, 0.025f}, {0.012f, 0.04f}, {0.012f, 0.12f}, {0.022f, 0.15f}, {0.022f, 0.185f}});
            break;
        case Sight::Handle:
            Slab(mesh,
                 {{0, 0},
                  {0.005f, 0.048f},
                  {0.03f, 0.048f},
                  {0.16f, 0.036f},
                  {0.175f, 0},
                  {0.155f, 0},
                  {0.148f, 0.022f},
                  {0.03f, 0.026f},
                  {0.028f, 0}},
                 0.02f, Blued)
                .Move({rear, 0});
            FrontPost(mesh, front, rear.y + 0.04f);
            break;
        case Sight::Ladder:
            mesh.Group([](MeshBuilder& ladder) {
                    Inlay(ladder, {0, 0}, {0.008f, 0.07f}, 0.005f, Steel).Move(AxisZ * 0.012f).MirrorZ();
                    Inlay(ladder, {-0.002f, 0}, {0.01f, 0.006f}, 0.03f, Signal).Repeat(4, AxisY * 0.022f);
                })
                .Move({front.x - 0.12f, front.y, 0});
            FrontPost(mesh, front, front.y + 0.022f);
            break;
    }
}

}  // namespace content::weapon
