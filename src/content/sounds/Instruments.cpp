/*
 * Builds one note at a time from raw tones, noise or the struck sounds of Recipes, then shapes it
 * with filters and envelopes. Nothing is kept between calls, so the sound depends on the Note
 * alone. Most of the sustained instruments run longer than `note.seconds` by the release time they
 * also give to Hold, which leaves the fade something to work on. Music.cpp calls them through one
 * type of function pointer, so even a drum that ignores its Note must take one.
 */
#include "content/sounds/Instruments.h"

#include "content/sounds/Recipes.h"

namespace content::sounds::instruments {
namespace {

/// Sets in only once the note has been held for a moment, as a player's does.
Curve Vibrato(float hertz, float depth) {
    // Taking 1 off the wobble leaves the bare swing, which the ramp can scale before 1 is put
    // back. Halfway up the ramp, at 0.26 s, a depth of 0.008 moves the pitch by only 0.004.
    return (Line({{0.12f, 0}, {0.4f, 1}}) * (Wobble(depth, 5.5f) + -1.f) + 1.f) * hertz;
}

/// Two saws a hair apart, which beat like a section of players.
Signal Section(float seconds, const Curve& hertz) {
    // For a note of 440 Hz these are about 438.7 and 441.8 Hz, which beat some three times a
    // second; higher notes beat faster.
    return (Tone(Saw, seconds, hertz * 0.997f) + Tone(Saw, seconds, hertz * 1.004f)) * 0.6f;
}

}  // namespace

Signal Kick(Note) {
    return (Thump(52, 0.08f) + Burst(2500, 0.004f) * 0.3f).Drive(1.5f);
}

Signal Snare(Note) {
    return Thump(175, 0.035f) * 0.6f + Burst(3200, 0.055f, 1, 0.5f);
}

Signal Rim(Note) {
    return Knock(780);
}

Signal Hat(Note note) {
    // A longer note rings on: 0.1 s gives a decay of 0.022 s, and 0.3 s one of 0.042 s.
    const float decay = 0.012f + note.seconds * 0.1f;
    return Noise(decay * 7).HighPass(7500) * Strike(decay);
}

Signal Cymbal(Note) {
    return Noise(2.5f, 2).HighPass(4500) * Strike(0.45f) + Clank(830, 0.3f) * 0.12f;
}

Signal HandDrum(Note note) {
    return note.hertz > 0 ? Thump(note.hertz, 0.09f) : Knock(620) * 0.6f + Burst(3800, 0.012f) * 0.4f;
}

Signal SynthBass(Note note) {
    const float seconds = note.seconds + 0.03f;
    const Signal growl = Tone(Saw, seconds, note.hertz).LowPass(Settle(2200, 380, 0.07f), 1.5f);
    return (growl + Tone(Sine, seconds, note.hertz) * -0.4f).Drive(1.3f) * Hold(0.004f, note.seconds * 0.8f, 0.05f);
}

Signal DoubleBass(Note note) {
    return Modulated(note.seconds + 0.1f, note.hertz, 1, Settle(2, 0.8f, 0.1f)) * Strike(0.6f, 0.006f) *
           Hold(0.001f, note.seconds, 0.1f);
}

Signal Twang(Note note) {
    const float seconds = note.seconds + 0.15f;
    const Curve pitch = Vibrato(note.hertz, 0.008f) * Settle(0.98f, 1, 0.02f);
    const Signal string = Tone(Saw, seconds, pitch) + Tone(Square, seconds, pitch * 0.5f) * 0.3f;
    // Strike comes before Drive, so the loud start of a note is distorted more than its fading
    // end. The second low-pass then dulls the overtones that Drive adds.
    return (string.LowPass(Settle(5200, 1500, 0.14f), 1.6f) * Strike(0.5f, 0.003f)).Drive(2).LowPass(4500) *
           Hold(0.001f, note.seconds, 0.15f);
}

Signal Lute(Note note) {
    const float seconds = note.seconds + 0.25f;
    return Section(seconds, note.hertz).LowPass(Settle(5500, 900, 0.07f)) * Strike(0.2f, 0.002f) *
           Hold(0.001f, note.seconds, 0.25f);
}

Signal Keys(Note note) {
    return Modulated(note.seconds + 0.3f, note.hertz, 1, Settle(1.5f, 0.4f, 0.3f)) * Strike(1.1f, 0.004f) *
           Hold(0.001f, note.seconds, 0.3f);
}

Signal Vibes(Note note) {
    return Ring(note.hertz, {{1, 0.9f, 0.3f + note.seconds * 0.4f}, {4, 0.25f, 0.12f}, {10, 0.05f, 0.03f}}) *
           Wobble(0.25f, 5);
}

Signal Brass(Note note) {
    const Curve lips = Line({{0, 700}, {0.05f, 3800}, {0.3f, 2300}});
    return Section(note.seconds + 0.12f, Vibrato(note.hertz, 0.006f)).LowPass(lips, 1.1f) *
           Hold(0.02f, note.seconds * 0.92f, 0.12f);
}

Signal Reed(Note note) {
    const float seconds = note.seconds + 0.1f;
    const Signal tone = Tone(Square, seconds, Vibrato(note.hertz, 0.014f) * Settle(0.95f, 1, 0.03f));
    return (tone.LowPass(2400) * 0.6f + tone.BandPass(1400, 3) * 0.6f + Rush(seconds, 2500) * 0.06f) *
           Hold(0.03f, note.seconds, 0.1f);
}

Signal Strings(Note note) {
    return Section(note.seconds + 0.5f, note.hertz).LowPass(1700) * Hold(0.25f, note.seconds, 0.5f);
}

}  // namespace content::sounds::instruments
