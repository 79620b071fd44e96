/*
 * Builds the shared particle effects out of layers and registers two pooled ones that come with a
 * sound. AddEffect makes the child object and its first system, AddLayer puts further systems
 * under that system's owner, and the first system is returned to stand for the whole. Both switch
 * playOnEnable off, so an effect waits to be played unless PlayWhenShown turns the flag on for all
 * its layers. PlayOnceWhenTaken builds on that for pooled objects.
 */
#include "content/templates/Effects.h"

#include "content/sounds/Sounds.h"
#include "engine/scene/Pools.h"
#include "game/decor/ReturnToPool.h"

namespace content {
using namespace engine;
using enum ParticleLook;

namespace {

constexpr Color Ember = Rgb(0xff7a1c);
constexpr Color Flame = Rgb(0xffd45a);
constexpr Color Soot = Rgb(0x2c2a2b, 0.8f);
constexpr Color Ash = Rgb(0x6a6664, 0.7f);

// The options are a copy, so forcing the flag here leaves the caller's own untouched and overrides
// whatever it had set.
void AddLayer(ParticleSystem& effect, ParticleOptions options) {
    options.playOnEnable = false;
    AddParticles(effect.Owner(), options);
}

}  // namespace

ParticleSystem& AddEffect(Object& parent, std::string name, Vec3 at, ParticleOptions options) {
    options.playOnEnable = false;
    return AddParticles(parent.CreateChild(std::move(name), at), options);
}

// clang-format off
ParticleSystem& AddExplosion(Object& parent, float size, Vec3 at) {
    // Smoke is the base layer because it lasts longest, up to 1.9 s. Negative gravity makes it
    // rise, and the fade-in lets the fireball show first. Its speed and size follow the explosion:
    // a size of 2 gives speeds from 2 to 4.8.
    ParticleSystem& smoke = AddEffect(parent, "Explosion", at, {
        .look = Puff, .burst = 9, .cone = 110, .life = {1.1f, 1.9f}, .speed = {size, 2.4f * size}, .inheritVelocity = 0.4f,
        .gravity = -1.5f, .drag = 2.2f, .size = {0.6f * size, size}, .endSize = 1.9f, .color = Soot, .color2 = Ash, .fadeIn = 0.15f});
    AddLayer(smoke, {
        .look = Puff, .glow = 0.6f, .burst = 12, .cone = 180, .life = {0.35f, 0.65f}, .speed = {size, 4 * size},
        .inheritVelocity = 0.6f, .drag = 4, .size = {0.5f * size, 0.95f * size}, .endSize = 1.5f, .color = Flame,
        .color2 = Ember, .endTint = Rgb(0xa02808, 0)});
    // The flash is a single particle that stands still for 0.16 s, 3.6 times as wide as size.
    AddLayer(smoke, {.glow = 1, .burst = 1, .life = 0.16f, .speed = 0, .size = 3.6f * size, .color = Rgb(0xfff0c0)});
    // Only the speed grows with size; the sparks themselves stay 0.06 wide in an explosion of any
    // scale.
    AddLayer(smoke, {
        .look = Spark, .glow = 1, .burst = 24, .cone = 180, .life = {0.4f, 0.9f}, .speed = {4 * size, 9 * size},
        .inheritVelocity = 0.6f, .gravity = 9, .drag = 1.5f, .size = 0.06f, .color = Flame, .color2 = Ember});
    // Chips keep a fixed range of sizes too, and only their top speed scales: a size of 2 gives 4
    // to 11.
    AddLayer(smoke, {
        .look = Chip, .burst = 12, .cone = 80, .life = {0.9f, 1.4f}, .speed = {4, 5 + 3 * size}, .inheritVelocity = 0.6f,
        .gravity = 12, .size = {0.08f, 0.2f}, .color = Rgb(0x242222), .color2 = Rgb(0x5a524c), .endTint = White});
    return smoke;
}

ParticleSystem& AddSparks(Object& parent, Vec3 at, Vec3 direction) {
    return AddEffect(parent, "Sparks", at, {
        .look = Spark, .glow = 1, .burst = 18, .direction = direction, .cone = 55, .life = {0.2f, 0.5f}, .speed = {3, 9},
        .inheritVelocity = 0.7f, .gravity = 9, .size = 0.04f, .stretch = 0.015f, .color = Flame, .color2 = Ember});
}

ParticleSystem& AddSmoke(Object& parent, float size, Vec3 at) {
    // Sixteen puffs a second that live 0.8 to 1.4 s keep about 18 in the air at once.
    return AddEffect(parent, "Smoke", at, {
        .look = Puff, .rate = 16, .loop = true, .life = {0.8f, 1.4f}, .speed = {size, 2 * size}, .inheritVelocity = 0.6f,
        .gravity = -1, .drag = 1.2f, .size = {0.5f * size, 0.8f * size}, .endSize = 2.6f, .color = Soot, .color2 = Ash,
        .fadeIn = 0.1f});
}

ParticleSystem& AddFire(Object& parent, float size, Vec3 at) {
    // Fire is smoke with a flame layer added, so the child is named "Smoke" and the returned
    // system is the smoke's.
    ParticleSystem& smoke = AddSmoke(parent, size, at);
    // The flames shrink to 0.3 of their size as they age, while the smoke above them swells to
    // 2.6. The box they start from scales with size.
    AddLayer(smoke, {
        .look = Puff, .glow = 0.7f, .rate = 26, .loop = true, .box = Vec3(0.6f, 0.1f, 0.6f) * size, .life = {0.35f, 0.6f},
        .speed = {1.2f * size, 2.2f * size}, .inheritVelocity = 0.9f, .size = {0.5f * size, 0.8f * size}, .endSize = 0.3f,
        .color = Flame, .color2 = Ember, .endTint = Rgb(0xff3808, 0.2f)});
    return smoke;
}

ParticleSystem& AddDirtPuff(Object& parent, float size, Vec3 at) {
    ParticleSystem& dust = AddEffect(parent, "Dirt", at, {
        .look = Puff, .burst = 6, .cone = 35, .life = {0.4f, 0.8f}, .speed = {2 * size, 5 * size}, .drag = 4,
        .size = {0.4f * size, 0.7f * size}, .endSize = 2, .color = Rgb(0x8a7254, 0.7f), .color2 = Rgb(0xc2aa84, 0.6f)});
    // The clods ignore size, so a small puff throws them as fast as a big one.
    AddLayer(dust, {
        .look = Chip, .burst = 8, .cone = 40, .life = {0.4f, 0.7f}, .speed = {3, 7}, .gravity = 12, .size = {0.04f, 0.1f},
        .color = Rgb(0x4e3c28), .endTint = White});
    return dust;
}

ParticleSystem& AddFirework(Object& parent, Vec3 at, Color color, float delay) {
    ParticleSystem& stars = AddEffect(parent, "Firework", at, {
        .look = Spark, .glow = 0.7f, .burst = 70, .delay = delay, .cone = 180, .life = {1, 1.6f}, .speed = {7, 9},
        .gravity = 3, .drag = 2, .size = 0.16f, .stretch = 0.09f, .color = color, .color2 = Lerp(color, White, 0.6f)});
    // It takes the same delay as the stars, or the flash would come apart from the burst.
    AddLayer(stars, {.glow = 1, .burst = 1, .delay = delay, .life = 0.3f, .speed = 0, .size = 6, .color = color});
    return stars;
}
// clang-format on

void PlayWhenShown(ParticleSystem& effect) {
    // Inactive objects are included, because a layer that is hidden now would otherwise keep its
    // flag off and stay silent when shown. This only sets the flag and starts nothing.
    for (const Ref<ParticleSystem>& layer : effect.Owner().GetAllInChildren<ParticleSystem>(Include::Inactive)) {
        layer->_options.playOnEnable = true;
    }
}

void PlayOnceWhenTaken(Object& object, ParticleSystem& effect, float seconds) {
    PlayWhenShown(effect);
    // The time must outlast the longest particle, or the effect vanishes in mid-air. The sparks
    // live up to 0.5 s and get 0.6; the dirt lives up to 0.8 s and gets 1.
    object.Add<KQ::ReturnToPool>()._timeToPool = seconds;
}

void RegisterEffects() {
    Pools::Register("BikeSpark", [](Object& spark) {
        PlayOnceWhenTaken(spark, AddSparks(spark, Vec3(0)), 0.6f);
        // The sound needs playOnEnable of its own, since PlayWhenShown reaches only particle
        // systems.
        AddSound(spark, "Sounds/BulletHit", {.playOnEnable = true});
    });
    Pools::Register("GroundImpactSoil", [](Object& puff) {
        PlayOnceWhenTaken(puff, AddDirtPuff(puff, 0.8f), 1);
        AddSound(puff, "Sounds/Ricochet", {.volume = 0.6f, .playOnEnable = true});
    });
}

}  // namespace content
