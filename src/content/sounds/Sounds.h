#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"

namespace KQ {
class MotorBikeEngineSfx_v3;
class SoundManager;
class VoiceRider;
}  // namespace KQ

/// Everything the game can sound, and the wiring of the components that play it.
namespace content {

/// Registers every clip. Those for combat and level objects are "Sounds/" + a name of sounds/Effects.cpp.
void RegisterSounds();

enum class Music { Basecamp, Chapter1, Chapter2 };

/// A new root object with the scene's sound manager, fully wired.
KQ::SoundManager& AddSoundManager(Music music);
/// The engine voice of a catalogue category such as "cross", with its landings, skids and boost.
KQ::MotorBikeEngineSfx_v3& AddEngineSound(engine::Object& vehicle, std::string_view category);
KQ::VoiceRider& AddRiderVoice(engine::Object& rider, bool female);

struct SoundOptions {
    float volume = 1;
    float pitch = 1;
    bool playOnEnable = false;
    bool spatial = true;
};

/// A source of the clip at `path`, heard from where `object` is. It loops if the clip is made to.
engine::AudioSource& AddSound(engine::Object& object, std::string_view path, const SoundOptions& options = {});

}  // namespace content
