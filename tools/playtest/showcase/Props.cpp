/*
 * Models the showcase's props in code from simple shapes. Pine, Bush, Rock, Fence and Mountain
 * return a bare mesh, which the caller can place many times over; the others dress an Object they
 * are given with meshes, and where needed with lights, trails and particles on child objects.
 * Models stand on y = 0, and those set on uneven ground reach below it so that no gap shows on a
 * slope.
 */
#include "playtest/showcase/Props.h"

#include "engine/geometry/MeshBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"

namespace playtest::props {

using namespace engine;

namespace {

constexpr Color Wood = Rgb(0x7a5538);
constexpr Color Needles = Rgb(0x3d7a48);
constexpr Color Steel = Rgb(0x3a404c);
constexpr Color LampLight = Rgb(0xffd08a);

// The number after the colour picks the material from the list that Buggy passes to AddMesh: 1 is
// paint, 2 chrome and 3 glass. Plain colours, such as the tyre's, use the first entry, 0.
// Reordering either side alone would put the wrong finish on the parts.
constexpr Surface Paint{Rgb(0xe8482c), 1};
constexpr Surface Chrome{Rgb(0xdfe4ea), 2};
constexpr Surface Glass{Rgb(0x9fd8ff), 3};

void Wheel(MeshBuilder& mesh) {
    // The tyre's outer radius is 0.32 + 0.24 / 2 = 0.44, the height at which BuggyMesh mounts the
    // wheel, so it just touches the ground. Change the two together.
    mesh.Torus({.radius = 0.32f, .thickness = 0.24f, .width = 0.32f, .material = Rgb(0x26262a), .sides = 18});
    mesh.Torus({.radius = 0.21f, .thickness = 0.05f, .width = 0.3f, .material = Chrome, .tubeSides = 4});
    mesh.Beam({.to = {0.21f, 0, 0}, .size = {0.26f, 0.04f}, .material = Chrome}).RepeatAround(6);
}

MeshPtr BuggyMesh() {
    MeshBuilder mesh;
    // The sections run from the tail at x = -1.4 to the nose at x = 1.6, so the buggy faces along
    // +x, the way it is driven.
    mesh.Loft({.sections = {{{-1.4f, 0.85f, 0}, {0.9f, 0.35f}, 0.7f},
                            {{-0.6f, 0.8f, 0}, {1.3f, 0.65f}, 0.6f},
                            {{0.6f, 0.75f, 0}, {1.2f, 0.55f}, 0.5f},
                            {{1.6f, 0.62f, 0}, {0.6f, 0.2f}, 0.4f}},
               .material = Paint,
               .sides = 20,
               .steps = 4});
    mesh.Ellipsoid({.at = {0.1f, 1.05f, 0}, .size = {1.5f, 0.8f, 0.85f}, .material = Glass, .sides = 16});
    mesh.Tube({.from = {-1.2f, 0.9f, 0.45f},
               .via = {{-0.75f, 1.6f, 0.38f}, {0.2f, 1.58f, 0.38f}},
               .to = {0.9f, 0.9f, 0.45f},
               .radius = 0.04f,
               .bend = 0.2f,
               .material = Chrome})
        .MirrorZ();
    mesh.Ellipsoid({.at = {-1.42f, 0.9f, 0.3f}, .size = Vec3(0.16f), .material = Surface(Rgb(0xff3020)).Glowing()})
        .MirrorZ();
    // One wheel is modelled and mirrored twice: front and back make two, left and right make four.
    mesh.Group(Wheel).Move({1, 0.44f, 0.78f}).MirrorX().MirrorZ();
    return mesh.BuildShaded();
}

}  // namespace

MeshPtr Pine() {
    MeshBuilder mesh;
    mesh.Tube({.from = {0, -1, 0},
               .to = {0, 1.6f, 0},
               .radius = 0.2f,
               .material = Wood,
               .ends = shapes::Ends::Open,
               .sides = 5});
    // Four cones, each 2.1 m high but only 1.1 m above the last, overlap by 1 m and hide the one
    // beneath's tip. Their radii shrink from 1.7 to 0.71, and the treetop is at 4.5 + 2.1 = 6.6 m.
    // The tier seeds the jitter, so the tiers are not dented alike.
    for (int tier = 0; tier < 4; ++tier) {
        const float y = 1.2f + 1.1f * tier;
        mesh.Tube({.from = {0, y, 0},
                   .to = {0, y + 2.1f, 0},
                   .radius = 1.7f - 0.33f * tier,
                   .endRadius = 0,
                   .material = Needles,
                   .sides = 7})
            .Jitter(0.15f, tier)
            .Gradient(White.Shaded(0.75f), White.Shaded(1.2f));
    }
    return mesh.Build();
}

MeshPtr Bush() {
    MeshBuilder mesh;
    // Each blob is 0.9 across and centred at 0.2, so it reaches 0.25 below the ground. Three of
    // them around the upright axis make the bush.
    mesh.Ellipsoid({.at = {0.3f, 0.2f, 0}, .size = Vec3(0.9f), .material = Rgb(0x69a048), .sides = 6})
        .RepeatAround(3, AxisY)
        .Jitter(0.12f)
        .Gradient(White.Shaded(0.6f), White);
    return mesh.Build();
}

MeshPtr Rock() {
    MeshBuilder mesh;
    // With no position given, the rock is centred on its origin and is half sunk where it is
    // placed.
    mesh.Ellipsoid({.size = {1.5f, 1.1f, 1.2f}, .material = Rgb(0x9c968e), .sides = 7}).Jitter(0.18f).Mottle(0.06f);
    return mesh.Build();
}

MeshPtr Fence() {
    MeshBuilder mesh;
    mesh.Box({.at = {0, 0.4f, 0}, .size = {0.14f, 1.4f, 0.14f}, .material = Wood});
    // The rails span x = 0 to 2 while the only post is at 0, so the post of the next panel closes
    // this one. Panels must therefore follow each other every 2 m, which is the FenceLength of the
    // landscape.
    mesh.Box({.at = {1, 0.5f, 0}, .size = {2, 0.12f, 0.05f}, .material = Wood.Shaded(1.25f)}).Repeat(2, {0, 0.4f, 0});
    return mesh.Build();
}

MeshPtr Mountain(int seed) {
    MeshBuilder mesh;
    // The profile lists radius and height, from a foot 90 wide to either side up to a peak at 80.
    // Faces whose centre is above 55 are painted white as a snow cap, after the jitter has moved
    // them.
    mesh.Lathe({.profile = {{90, 0}, {62, 22}, {38, 42}, {18, 64}, {0, 80}}, .material = Rgb(0x66788c), .sides = 11})
        .Jitter(9, seed)
        .Paint(White, [](Vec3 center, Vec3) { return center.y > 55; });
    return mesh.Build();
}

void Buggy(Object& object) {
    // The order of these materials is fixed by the numbers in Paint, Chrome and Glass, with the
    // plain finish first.
    AddMesh(object, BuggyMesh(),
            {MakeMaterial({.rim = 0.3f}), MakeMaterial({.gloss = 0.8f, .rim = 0.6f}),
             MakeMaterial({.gloss = 0.7f, .metal = 1}),
             MakeMaterial({.color = White.WithAlpha(0.55f), .gloss = 1, .blend = Blend::Transparent})});
    // Starts at the mirrored tail light, the one at z = -0.3 on the camera's side, so the streak
    // seems to come from the lamp.
    AddTrail(object.CreateChild("Tail", {-1.42f, 0.9f, -0.3f}),
             {.time = 0.25f, .width = 0.16f, .color = Rgb(0xff4020), .endColor = Rgb(0xff4020, 0)});
    Object& wheel = object.CreateChild("Dust", {-1.2f, 0.15f, -0.8f});
    // Dust and the chips below share one child behind the rear wheel nearest the camera. Dust is
    // slowed by drag and swells, while chips are pulled down by gravity.
    AddParticles(wheel, {.rate = 45,
                         .loop = true,
                         .direction = {-1, 0.7f, 0},
                         .life = {0.5f, 0.9f},
                         .speed = {1, 3},
                         .inheritVelocity = 0.6f,
                         .drag = 2,
                         .size = {0.5f, 0.8f},
                         .endSize = 3,
                         .color = Rgb(0xe6d2b0, 0.6f),
                         .color2 = Rgb(0xc4a87e, 0.6f)});
    AddParticles(wheel, {.look = ParticleLook::Chip,
                         .rate = 40,
                         .loop = true,
                         .direction = {-1, 1, 0},
                         .life = 0.6f,
                         .speed = {3, 6},
                         .inheritVelocity = 0.9f,
                         .gravity = 12,
                         .size = {0.06f, 0.14f},
                         .color = Wood,
                         .endTint = White});
}

// The arm bends towards -z, so a lamp must stand on the +z side of the road to hang over it. `lit`
// controls both the glow of the lamp head and the child that carries the light and the halo, so
// the two cannot disagree.
void StreetLamp(Object& object, bool lit) {
    MeshBuilder mesh;
    mesh.Tube({.via = {{0, 4.5f, 0}},
               .to = {0, 4.6f, -1.6f},
               .radius = 0.08f,
               .endRadius = 0.05f,
               .bend = 0.7f,
               .material = Steel,
               .sides = 6});
    mesh.Ellipsoid(
        {.at = {0, 4.5f, -1.7f}, .size = {0.35f, 0.22f, 0.6f}, .material = Surface(LampLight, 0, lit), .sides = 8});
    AddMesh(object, mesh.Build());
    Object& bulb = object.CreateChild("Bulb", {0, 4.4f, -1.7f}).SetActive(lit);
    AddLight(bulb, {.color = LampLight, .intensity = 1.6f, .range = 9});
    bulb.Add<Halo>(LampLight.WithAlpha(0.7f), 1.3f);
}

void BurningBarrel(Object& object) {
    MeshBuilder mesh;
    mesh.Lathe({.profile = {{0.36f, 0}, {0.4f, 0.3f}, {0.4f, 0.7f}, {0.36f, 1}}, .material = Rgb(0x3d6a96)});
    AddMesh(object, mesh.Build(), {MakeMaterial({.gloss = 0.4f})});
    // The fire sits just above the rim, which is at a height of 1. Light, flames and sparks share
    // this object, while smoke gets a child 0.7 m higher, so that it starts above the base of the
    // flames.
    Object& fire = object.CreateChild("Fire", {0, 1.1f, 0});
    AddLight(fire, {.color = Rgb(0xff8a30), .range = 5});
    AddParticles(fire.CreateChild("Smoke", {0, 0.7f, 0.1f}), {.look = ParticleLook::Puff,
                                                              .rate = 8,
                                                              .loop = true,
                                                              .cone = 14,
                                                              .life = {2, 3},
                                                              .speed = {1, 1.5f},
                                                              .size = {0.4f, 0.6f},
                                                              .endSize = 3,
                                                              .color = Rgb(0x55555c, 0.7f),
                                                              .color2 = Rgb(0x808088, 0.7f),
                                                              .fadeIn = 0.15f});
    AddParticles(fire, {.glow = 0.6f,
                        .rate = 50,
                        .loop = true,
                        .box = {0.4f, 0, 0.4f},
                        .cone = 10,
                        .life = {0.4f, 0.7f},
                        .speed = {1, 2},
                        .size = {0.7f, 1},
                        .endSize = 0.4f,
                        .color = Rgb(0xffc040),
                        .color2 = Rgb(0xff7a1c),
                        .endTint = Rgb(0xff2000, 0)});
    AddParticles(fire, {.look = ParticleLook::Spark,
                        .glow = 1,
                        .rate = 25,
                        .loop = true,
                        .cone = 35,
                        .speed = {3, 6},
                        .gravity = 7,
                        .size = 0.04f,
                        .color = Rgb(0xffd060)});
}

void MaterialSamples(Object& object) {
    const Material samples[] = {
        {.color = Rgb(0xd8d2c4), .grain = 1},
        {.color = Rgb(0x2a6fe0), .gloss = 0.8f, .rim = 0.6f},
        {.color = Rgb(0xffc83c), .gloss = 0.7f, .metal = 1},
        {.color = Rgb(0x301008), .emission = Rgb(0xff7010), .shading = Shading::Liquid},
        {.color = Rgb(0x30d0ff), .shading = Shading::Hologram},
        {.color = Rgb(0x40ff80, 0.5f), .shading = Shading::Unlit, .blend = Blend::Additive},
    };
    MeshBuilder builder;
    builder.Ellipsoid({.at = {0, 0.6f, 0}, .size = Vec3(1.2f), .sides = 20});
    const MeshPtr ball = builder.Build();
    for (const Material& sample : samples) {
        // ChildCount is read before the new child exists, so the balls land at 0, 1.6, 3.2 and on
        // to 8 m. They are 1.2 m wide, which leaves 0.4 m between them. The object must come
        // without children, or the row starts further along.
        AddMesh(object.CreateChild("Ball", AxisX * (1.6f * object.ChildCount())), ball, {MakeMaterial(sample)});
    }
}

}  // namespace playtest::props
