/*
 * Registers clips and builds the sounds that the recipes share. Once and Loop wrap a recipe in a
 * function that renders it, removes what is too low to hear, trims it to length and sets its level
 * last, so a recipe need not care how loud it comes out; Takes calls Once for each variant. The
 * other functions return plain signals and build on each other: Tick is a short Clank, and Clank
 * ends in a Burst, which is a Rush under an envelope.
 */
#include "content/sounds/Recipes.h"

#include <algorithm>

#include "engine/audio/Sequencer.h"
#include "engine/audio/Track.h"

namespace content::sounds {
namespace {

using engine::Track;

/// Below this a loudspeaker only wastes its travel.
constexpr float LowestHertz = 30;
/// A struck sound is made for this many of its decay times, by when it is 60 dB down.
constexpr float Decays = 7;

Signal AtPeak(const Signal& signal, float peak) {
    // The floor keeps a silent signal from dividing by zero; it simply stays silent.
    return signal * (peak / std::max(signal.Peak(), 1e-6f));
}

}  // namespace

void Once(const std::string& path, float seconds, float peak, std::function<Signal()> recipe) {
    engine::RegisterClip(path, {.seconds = seconds}, [=, recipe = std::move(recipe)](Track& track) {
        constexpr float FadeIn = 0.0005f;
        constexpr float FadeOutShare = 0.25f;
        // Whatever the recipe returns is cut to `seconds`, and the last quarter of that fades:
        // 0.45 s of a clip of 1.8 s.
        track.Mix(recipe().HighPass(LowestHertz).Trimmed(seconds, FadeIn, seconds * FadeOutShare));
        track.SetPeak(peak);
    });
}

void Takes(const std::string& path, int count, float seconds, float peak, const std::function<Signal(int)>& recipe) {
    for (int take = 1; take <= count; ++take) {
        // The capture copies `recipe`, so each take owns its own and the caller's may go. Numbers
        // start at 1, and a count of 0 registers nothing.
        Once(path + std::to_string(take), seconds, peak, [=] { return recipe(take); });
    }
}

void Loop(const std::string& path, float seconds, float loudness, std::function<Signal(float)> recipe) {
    engine::RegisterClip(path, {.seconds = seconds, .seamless = true}, [=, recipe = std::move(recipe)](Track& track) {
        constexpr float Blend = 0.04f;
        // A loop of 2 s asks for 2.04 s and fades 0.04 s at both ends, so that the end fades out
        // over the start as that fades in.
        track.Mix(recipe(seconds + Blend).HighPass(LowestHertz).Trimmed(seconds + Blend, Blend, Blend));
        track.SetLoudness(loudness);
    });
}

Signal Thump(float hertz, float decay) {
    // The pitch drops from 2.5 times `hertz`, which gives the attack its punch: a kick at 52 Hz
    // starts at 130.
    return Tone(Sine, decay * Decays, Settle(hertz * 2.5f, hertz, decay * 0.25f)) * Strike(decay);
}

Signal Burst(float hertz, float decay, int seed, float resonance) {
    return Rush(decay * Decays, hertz, resonance, seed) * Strike(decay);
}

Signal Clank(float hertz, float decay) {
    return Ring(hertz, {{1, 0.4f, decay},
                        {1.59f, 0.3f, decay * 0.8f},
                        {2.76f, 0.3f, decay * 0.6f},
                        {4.13f, 0.2f, decay * 0.45f},
                        {5.4f, 0.15f, decay * 0.3f},
                        {8.93f, 0.1f, decay * 0.2f}}) +
           Burst(hertz * 5, 0.006f) * 0.6f;
}

Signal Knock(float hertz) {
    return Ring(hertz, {{1, 0.7f, 0.035f}, {2.3f, 0.45f, 0.02f}, {3.9f, 0.25f, 0.012f}}) +
           Burst(hertz * 4, 0.005f) * 0.5f;
}

Signal Tick(float hertz) {
    return Clank(hertz, 0.012f);
}

Signal Beep(float hertz, float seconds) {
    constexpr float Release = 0.04f;
    return Modulated(seconds + Release, hertz, 2, 0.7f) * Hold(0.004f, seconds, Release);
}

Signal Bell(float hertz, float decay) {
    return Ring(
        hertz,
        {{1, 0.7f, decay}, {2, 0.25f, decay * 0.6f}, {3.01f, 0.12f, decay * 0.35f}, {5.43f, 0.06f, decay * 0.15f}});
}

Signal Chime(std::string_view pattern, float stepSeconds, float decay) {
    return Sequence(pattern, stepSeconds, [decay](Note note) { return Bell(note.hertz, decay); });
}

Signal Whoosh(float seconds, float from, float to, int seed) {
    const Curve swell = Line({{0, 0}, {seconds * 0.4f, 1}, {seconds, 0}});
    // Multiplying by the swell twice squares it, so halfway up the level is only a quarter.
    return Rush(seconds, Glide(from, to, seconds), 1.6f, seed) * swell * swell;
}

Signal Debris(float seconds, float hertz, float resonance, int seed) {
    Signal bits;
    for (const float ratio : {0.62f, 1.f, 1.47f, 2.2f}) {
        // Each band gets a crackle with a seed of its own, so the bits do not all land at once.
        bits.Mix(Crackle(seconds, Glide(160, 6, seconds), seed++ * 7).BandPass(hertz * ratio, resonance));
    }
    return AtPeak(bits * Glide(1, 0.15f, seconds), 1);
}

Signal Rush(float seconds, const Curve& hertz, float resonance, int seed) {
    constexpr float Level = 0.4f;
    const Signal band = Noise(seconds, seed).BandPass(hertz, resonance).LowPass(hertz * 4.f);
    // A narrow band passes far less noise than a wide one. Dividing by the measured loudness
    // brings either to 0.4, so callers can change `resonance` without a new gain.
    return band * (Level / band.Loudness());
}

Signal Blast(float size, int seed) {
    const float decay = 0.05f * size;
    // A larger size is longer, darker and deeper: size 4 has a decay of 0.2 s against 0.05 s, and
    // a cutoff that settles at 450 Hz against 900.
    const Signal gas = Noise(decay * Decays, seed).LowPass(Settle(7000, 900 / std::sqrt(size), decay * 0.6f));
    return (gas * Strike(decay) * 2.5f + Thump(120 / std::cbrt(size), decay) + Burst(3500, 0.006f, seed)).Drive(1.8f);
}

Signal InRoom(const Signal& dry, float seconds, float amount) {
    return dry + dry.Reverberation(seconds) * amount;
}

}  // namespace content::sounds
