#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

/// The effects that many things share. Each makes a child of `parent` and returns the system that plays it all; none
/// plays by itself.
namespace content {

/// Flash, fireball, sparks, debris and smoke; `size` is about the fireball's radius in metres.
engine::ParticleSystem& AddExplosion(engine::Object& parent, float size, engine::Vec3 at = engine::Vec3(0));
engine::ParticleSystem& AddSparks(engine::Object& parent, engine::Vec3 at, engine::Vec3 direction = engine::AxisY);
/// These two go on until they are stopped.
engine::ParticleSystem& AddSmoke(engine::Object& parent, float size, engine::Vec3 at = engine::Vec3(0));
engine::ParticleSystem& AddFire(engine::Object& parent, float size, engine::Vec3 at = engine::Vec3(0));
engine::ParticleSystem& AddDirtPuff(engine::Object& parent, float size, engine::Vec3 at = engine::Vec3(0));
engine::ParticleSystem& AddFirework(engine::Object& parent, engine::Vec3 at, engine::Color color, float delay);

/// A child with a system that waits for Play.
engine::ParticleSystem& AddEffect(engine::Object& parent, std::string name, engine::Vec3 at,
                                  engine::ParticleOptions options);
/// Makes every layer of `effect` play whenever its object is shown.
void PlayWhenShown(engine::ParticleSystem& effect);
/// Makes a pooled object play `effect` whenever it is taken, and go back to its pool after `seconds`.
void PlayOnceWhenTaken(engine::Object& object, engine::ParticleSystem& effect, float seconds);

/// The pools "BikeSpark" and "GroundImpactSoil".
void RegisterEffects();

}  // namespace content
