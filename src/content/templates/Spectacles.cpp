/*
 * Assembles the large set pieces of a level from meshes, particles, sounds and trigger volumes.
 * Waves and liquids take their looks from tables indexed by kind, so the order of the rows has to
 * match the names in the header. The game components are given references to the parts built here
 * and run them later. Beacon beams, liquid surfaces and wave meshes cast no shadow.
 */
#include "content/templates/Spectacles.h"

#include <fmt/format.h>

#include "content/levels/Volumes.h"
#include "content/models/traps/SpectacleModels.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "engine/anim/PathTween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/decor/RotationObject.h"
#include "game/hazards/DropPlane.h"

namespace content {
using namespace engine;
using namespace KQ;
using enum ParticleLook;

namespace {

// One value of `glow` sets the brightness of the mesh, the spray and the debris, and also decides
// whether the wave gets a light of its own.
struct WaveLook {
    Color body;
    Color crest;
    float glow;
    float billows;  ///< metres across the puffs on its face
    ParticleLook debris;
    const char* sound;
};

struct LiquidLook {
    Material surface;
    // An alpha of zero means that nothing rises from the surface.
    Color vapour;
    const char* sound;  ///< may be null
};

// clang-format off
const std::array<WaveLook, WaveNames.size()> Waves{{
    {Rgb(0xff5a14), Rgb(0xffd45a), 1.0f,  4.5f, Spark, "Sounds/Fire"},
    {Rgb(0x1f8fc0), Rgb(0xf2fcff), 0.5f,  2.2f, Soft,  "Sounds/Water"},
    {Rgb(0x5a46ff), Rgb(0xbff4ff), 1.0f,  2.6f, Spark, "Sounds/Electric"},
    {Rgb(0x9cc8ea), Rgb(0xffffff), 0.5f,  4.0f, Chip,  "Sounds/Wind"},
    {Rgb(0x8c1c08), Rgb(0xffa424), 1.0f,  1.6f, Chip,  "Sounds/Sizzle"},
}};

// In the order of LiquidNames. The shading is missing here because AddLiquid sets it on each
// material it makes.
const std::array<LiquidLook, LiquidNames.size()> Liquids{{
    {{.color = Rgb(0x1c6f94), .gloss = 0.9f},                             Transparent,          "Sounds/Water"},
    {{.color = Rgb(0x1c4c0c), .emission = Rgb(0x2c7412), .gloss = 0.6f},  Rgb(0x9cf048, 0.4f),  "Sounds/Sizzle"},
    {{.color = Rgb(0x4a1408), .emission = Rgb(0xff6a10)},                 Rgb(0xff9a30, 0.6f),  "Sounds/Fire"},
    {{.color = Rgb(0x8f8e88), .gloss = 0.35f},                            Transparent,          nullptr},
}};

// Everything hangs on a child turned by 19 degrees, so the long boxes below lie along the front
// and the particles' directions turn with it.
void AddSpray(Object& wave, const WaveLook& look) {
    // Along the breaker's front, which slants.
    Object& front = wave.CreateChild("Front", {3.5f, 0, 7}).SetLocalEulerAngles({0, 19, 0});
    // The puffs scale with the look: billows of 4.5 m give sizes from 2.25 to 4.5 m. Their colours
    // run from the crest's to halfway between body and crest.
    const ParticleOptions billows{
        .look = Puff, .glow = 0.6f * look.glow, .rate = 45, .loop = true, .box = {2, 1.5f, 20}, .direction = {1, 0.4f, 0}, .cone = 50, .localSpace = true,
        .life = {0.5f, 0.9f}, .speed = {2, 5}, .gravity = 5, .size = {0.5f * look.billows, look.billows}, .endSize = 1.4f,
        .color = look.crest, .color2 = Lerp(look.body, look.crest, 0.5f), .fadeIn = 0.15f};
    AddParticles(front.CreateChild("Foot", AxisY * 0.6f), billows);
    AddParticles(front.CreateChild("Crest", AxisY * 6.f), billows);
    // Thrown far ahead, to tell of a wave that is still out of sight.
    AddParticles(front.CreateChild("Debris", AxisY * 5.f), {
        .look = look.debris, .glow = look.glow, .rate = 70, .loop = true, .box = {1, 4, 14}, .direction = {1, 0.35f, 0}, .cone = 18, .localSpace = true,
        .life = {0.9f, 1.5f}, .speed = {10, 26}, .gravity = 12, .size = {0.1f, 0.3f}, .color = look.crest});
}
// clang-format on

}  // namespace

// A `kind` outside the table throws from at() before anything has been added to the object.
DangerousWave& AddWave(Object& object, int kind) {
    const WaveLook& look = Waves.at(kind);
    AddMesh(object, BreakerMesh(look.body, look.crest, look.glow))._castsShadow = false;
    AddSpray(object, look);
    // Strictly above, so water and ice, which sit at exactly 0.5, get no light.
    if (look.glow > 0.5f)
        AddLight(object.CreateChild("Glare", {6, 4, 0}), {.color = look.crest, .intensity = 2, .range = 26});
    for (const char* sound : {look.sound, "Sounds/Rumble"})
        AddSound(object, sound, {.playOnEnable = true})._farRange = 130;

    // Kinematic, because the wave follows its path and must not be pushed or pulled down by the
    // physics.
    object.Add<Rigidbody>(BodyOptions{.isKinematic = true});
    auto& wave = AddBikeVolume(object, {12, 80, 40}, -AxisX * 5.f).Add<DangerousWave>();
    // The enum starts with `none`, so everything moves up by one: kind 0, the fireball, becomes 1.
    wave._dangerWaveText = static_cast<DangerousWave::DangerWaveText>(kind + 1);
    // Still without a path here; the wave has nowhere to go until the caller has laid one.
    wave._wavePath = object.Add<PathTween>();
    return wave;
}

// `depths` must run from the smaller z to the larger, since their difference becomes the width of
// both surface and basin.
void AddLiquid(Object& object, DeathLiquid::LiquidDeathType kind, float length, Vec2 depths) {
    const LiquidLook& look = Liquids.at(int(kind));
    // Shared by name, so all pools of one kind use a single material. The reference caught by the
    // lambda points into the constant table and therefore outlives the call.
    const MaterialPtr material =
        Resources<Material>::Share(fmt::format("Traps/{}", LiquidNames.at(int(kind))), [&look] {
            MaterialPtr surface = MakeMaterial(look.surface);
            surface->shading = Shading::Liquid;
            return surface;
        });
    // The surface is scaled about its middle. With a length of 20 and depths of -4 and 6 it sits
    // at x 10, z 1 and measures 20 by 10.
    Object& surface = object.CreateChild("Surface", {length / 2, 0, (depths.x + depths.y) / 2});
    AddMesh(surface.SetLocalScale({length, 1, depths.y - depths.x}), LiquidMesh(), {material})._castsShadow = false;

    const Color wall = kind == DeathLiquid::LiquidDeathType::lava ? Rgb(0x3a2c28) : Rgb(0x77736a);
    AddMesh(object.CreateChild("Basin", surface.LocalPosition()), BasinMesh({length, depths.y - depths.x}, wall))
        ._castsShadow = false;

    // The rider crashes as the frame goes under, though the sensor that tells of it is higher up.
    constexpr float Deep = 4, Splash = 0.7f;
    // Halfway along but at z 0, on the riding line, whatever the depths are. The volumes below are
    // 12 m wide for the same reason: they follow the lane and not the visible pool.
    Object& body = object.CreateChild("Liquid", AxisX * length / 2.f);
    // Lowered by half its height, which puts its top level with the surface.
    AddVolume(body, {length, Deep, 12}, -AxisY * Deep / 2.f).Add<DeathLiquid>()._liquidDeathType = kind;
    // Reaches from 3.3 m below the surface to 0.7 m above it. It has a child of its own so that
    // the tag does not also mark the liquid's volume.
    AddVolume(body.CreateChild("Drowning"), {length, Deep, 12}, AxisY * (Splash - Deep / 2)).SetTag(tags::KillZone);
    if (look.sound) AddSound(body, look.sound, {.volume = 0.5f, .playOnEnable = true});
    // Ends the function for water and concrete, so anything meant for all liquids has to come
    // before this line.
    if (look.vapour.a == 0) return;
    // One particle per second for each metre, up to 40. The range is counted from the middle,
    // hence the half length: a pool of 100 m shows its vapour from 110 m, which is 60 m before its
    // end.
    AddParticles(body, {.glow = 0.8f,
                        .rate = std::min(length, 40.f),
                        .loop = true,
                        .box = {length, 0, 9},
                        .life = {1, 2},
                        .speed = {0.8f, 2},
                        .size = {0.15f, 0.5f},
                        .color = look.vapour,
                        .fadeIn = 0.2f,
                        .visibleRange = 60 + length / 2});
}

// The exit volume spans from 2.2 to 4.2 m past the front of the hold, and from 30 m above the
// floor to 30 m below.
DropPlane& AddDropPlane(Object& object) {
    // Over the sill and down, so that a bike which only rolls off it passes through as well.
    auto& drop = AddVolume(object, {2, 60, 8}, AxisX * (PlaneHoldAhead + 3.2f)).Add<DropPlane>();
    // Propellers and the second engine sound are children of the plane and travel with it. The
    // floor hangs on `object` instead, so moving the plane does not drag the ground along under
    // the bike.
    Object& plane = AddMesh(object.CreateChild("Plane"), CargoPlaneMesh()).Owner();
    plane.Get<MeshRenderer>()->_castsShadow = false;  // or the rider would start in the dark
    // Mirrors the one mounting place across the plane's long axis.
    for (const float side : {-1, 1}) {
        Object& propeller =
            AddMesh(plane.CreateChild("Propeller", PlanePropeller * Vec3(1, 1, side)), PropellerMesh()).Owner();
        propeller.Add<RotationObject>()._rotation = {1300, 0, 0};
    }
    drop._plane = plane;
    drop._goOutPosition = object.CreateChild("Away", {-130, 30, 20});
    drop._planeIn = AddSound(object, "Sounds/Plane", {.spatial = false});
    drop._planeOut = AddSound(plane, "Sounds/Plane", {.pitch = 0.85f});
    // Blown forwards from 30 m behind the bike. In 2.4 s at 40 to 55 m/s a puff covers some 96 to
    // 132 m, enough to sweep past the whole hold.
    drop._clouds = AddEffect(object, "Clouds", {-30, 0, 18},
                             {.look = Puff,
                              .rate = 14,
                              .loop = true,
                              .box = {0, 18, 26},
                              .direction = AxisX,
                              .cone = 0,
                              .life = 2.4f,
                              .speed = {40, 55},
                              .size = {4, 9},
                              .color = White.WithAlpha(0.55f),
                              .fadeIn = 0.15f});

    // The origin is where the bike stands and not the middle of the hold, so the box is shifted by
    // half the difference of the two lengths. Being 0.4 m thick and centred at -0.2, its top lies
    // at height 0.
    drop._groundFromPlane = AddGround(object.CreateChild("Floor"), {PlaneHoldBehind + PlaneHoldAhead, 0.4f, 3.7f},
                                      {(PlaneHoldAhead - PlaneHoldBehind) / 2, -0.2f, 0});
    // Closes the hold at the back. Without friction, a wheel that touches it cannot climb up it.
    drop._groundFromPlane->CreateChild("Bulkhead", {-PlaneHoldBehind, 2, 0})
        .Add<BoxCollider>(Vec3(0.5f, 4, 4), ColliderOptions{.material = {.friction = 0}});
    return drop;
}

// The halo sits on the beams' own object, so switching the returned light on or off takes both
// along.
Object& AddBeacon(Object& object) {
    AddMesh(object, BeaconPostMesh());
    Object& light = AddBeams(object, BeaconBeamsMesh()).SetLocalPosition(BeaconPlace).SetActive(false);
    return light.Add<Halo>(Rgb(0xff3a24, 0.9f), 1.3f).Owner();
}

// Every caller shares this one material, so a change to it shows on all beams. Two-sided, because
// the beams are also seen from within or behind.
Object& AddBeams(Object& parent, MeshPtr mesh) {
    const MaterialPtr light = Resources<Material>::Share("Traps/Beam", [] {
        return MakeMaterial(
            {.color = White.WithAlpha(0.5f), .shading = Shading::Unlit, .blend = Blend::Additive, .twoSided = true});
    });
    MeshRenderer& beams = AddMesh(parent.CreateChild("Beams"), std::move(mesh), {light});
    beams._castsShadow = false;
    return beams.Owner();
}

// clang-format off
ParticleSystem& AddDustBurst(Object& parent, Vec3 patch) {
    // The grit is a child of the dust, so the one returned system leads to both.
    ParticleSystem& dust = AddEffect(parent, "Dust", AxisY * 0.2f, {
        .look = Puff, .burst = 16, .box = patch, .cone = 88, .life = {0.5f, 1}, .speed = {2, 7}, .drag = 3.5f, .size = {0.6f, 1.2f},
        .endSize = 1.9f, .color = Rgb(0xa8977c, 0.55f), .color2 = Rgb(0xd6c8ac, 0.5f)});
    // The largest chips grow with the height of the patch: 0.2 m for a flat one, 0.45 m for one
    // half a metre high.
    AddEffect(dust.Owner(), "Grit", Vec3(0), {
        .look = Chip, .burst = 18, .box = patch, .cone = 60, .life = {0.6f, 1.1f}, .speed = {3, 8}, .gravity = 12,
        .size = {0.08f, 0.2f + 0.5f * patch.y}, .color = Rgb(0x6e5540), .color2 = Rgb(0x9b7a58), .endTint = White});
    return dust;
}
// clang-format on

}  // namespace content
