#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/Signal.h"

/// What the files of sounds share: how a recipe is registered, and the pieces that most are made of.
namespace content::sounds {

using namespace engine::synth;
using enum Wave;

/// A clip that is played once, with its highest sample at `peak`.
void Once(const std::string& path, float seconds, float peak, std::function<Signal()> recipe);
/// `count` variants of one sound, as `path` + "1" and so on. The recipe is given that number.
void Takes(const std::string& path, int count, float seconds, float peak, const std::function<Signal(int)>& recipe);
/// The loudness of a sound of the world that goes on, such as a machine or a vehicle: close by and at full volume, it
/// is still under the player's engine at full throttle.
inline constexpr float WorldLoop = 0.1f;
/// The same for the air, water and fire of a place, which only colour it.
inline constexpr float Ambience = 0.08f;

/// A clip that is played round and round. The recipe is asked for a little more than `seconds`, which is blended into
/// the start: its tones should fit a whole number of cycles into `seconds`, or they thin out at the join.
void Loop(const std::string& path, float seconds, float loudness, std::function<Signal(float)> recipe);

/// The dull knock of something heavy.
Signal Thump(float hertz, float decay);
/// A puff of noise around `hertz`, at about the level of a tone.
Signal Burst(float hertz, float decay, int seed = 1, float resonance = 0.8f);
Signal Clank(float hertz, float decay);
Signal Knock(float hertz);
/// The small, sharp sound of a mechanism.
Signal Tick(float hertz);
Signal Beep(float hertz, float seconds);
Signal Bell(float hertz, float decay);
/// A pattern of the sequencer on bells.
Signal Chime(std::string_view pattern, float stepSeconds, float decay);
/// Air rushing past, from one pitch to another.
Signal Whoosh(float seconds, float from, float to, int seed = 1);
/// Bits ringing around `hertz` as they fall, fewer and fewer.
Signal Debris(float seconds, float hertz, float resonance, int seed = 1);
/// Noise around `hertz` that goes on, at about the level of a tone.
Signal Rush(float seconds, const Curve& hertz, float resonance = 0.8f, int seed = 1);
/// Gunpowder: a crack that darkens into a boom. `size` is 1 for a pistol.
Signal Blast(float size, int seed = 1);
/// `dry` with the sound of a space around it.
Signal InRoom(const Signal& dry, float seconds, float amount);

void RegisterCues();
void RegisterEffects();
void RegisterEngines();
void RegisterMusic();
void RegisterRiding();
void RegisterVoices();

}  // namespace content::sounds
