#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

/// Switches for the parts of a level object. Each skips a part that is not set.
namespace KQ {

using ObjectList = std::vector<engine::Ref<engine::Object>>;

void Show(const engine::Ref<engine::Object>& object, bool show);
void Show(const ObjectList& objects, bool show);

void Play(const engine::Ref<engine::AudioSource>& sound);
void Stop(const engine::Ref<engine::AudioSource>& sound);
/// Plays it from silence to full volume in a second.
void FadeIn(const engine::Ref<engine::AudioSource>& sound);

void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& effect);
void Hide(const engine::Ref<engine::ParticleSystem>& effect);

}  // namespace KQ
