/*
 * Makes the raw sounds that filters and envelopes then shape. Pitched sounds step a Phasor through
 * the cycle sample by sample and turn its phase into a wave, while noise and crackle draw from a
 * seeded generator. Ring builds on Tone, adding up decaying sines.
 */
#include <cmath>

#include "engine/audio/Signal.h"
#include "engine/scene/Random.h"

namespace engine::synth {
namespace {

/// Counts the cycles of a changing frequency.
class Phasor {
public:
    explicit Phasor(const Curve& hertz) : _hertz(hertz) {}

    /// The place in the cycle at the next sample, 0..1.
    float Next() {
        _step = _hertz.Next() / SampleRate;
        // Adding up steps, rather than multiplying time by frequency, keeps the wave unbroken
        // while the pitch moves. One subtraction is enough as long as the frequency stays below
        // the sample rate.
        _phase += _step;
        if (_phase >= 1) _phase -= 1;
        return static_cast<float>(_phase);
    }
    float Step() const { return _step; }

private:
    // Refers to the curve it was given, which must outlive the Phasor.
    CurveReader _hertz;
    double _phase = 0;
    float _step = 0;
};

float Sine(float phase) {
    return std::sin(2 * Pi * phase);
}

/// With the drop rounded over two samples, which keeps high notes from folding back as a whine.
float Saw(float phase, float step) {
    // Both sides of the drop are bent to meet at 0. With a step of 0.01, phase 0.005 gives -0.99 +
    // 0.25 = -0.74.
    const float ramp = 2 * phase - 1;
    const float sinceDrop = 1 - phase / step;
    const float untilDrop = 1 - (1 - phase) / step;
    if (sinceDrop > 0) return ramp + sinceDrop * sinceDrop;
    return untilDrop > 0 ? ramp - untilDrop * untilDrop : ramp;
}

float Sample(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return Sine(phase);
        case Wave::Triangle: return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
        // Two saws half a cycle apart cancel to a level: at phase 0.25 it is 0.5 + 0.5 = 1, at
        // 0.75 it is -1.
        case Wave::Square: return Saw(glm::fract(phase + 0.5f), step) - Saw(phase, step);
        case Wave::Saw: return Saw(phase, step);
    }
    return 0;
}

}  // namespace

Signal Tone(Wave wave, float seconds, const Curve& hertz) {
    Signal tone(seconds);
    Phasor phasor(hertz);
    for (float& sample : tone.samples) {
        // Fetched before the call below, because Step belongs to the latest Next and the order in
        // which arguments are evaluated is not fixed.
        const float phase = phasor.Next();
        sample = Sample(wave, phase, phasor.Step());
    }
    return tone;
}

Signal Modulated(float seconds, const Curve& hertz, float ratio, const Curve& depth) {
    Signal tone = Tone(Wave::Sine, seconds, hertz * ratio) * depth;
    Phasor carrier(hertz);
    // The sample still holds the modulator, in radians, until the carrier overwrites it.
    for (float& sample : tone.samples) sample = std::sin(2 * Pi * carrier.Next() + sample);
    return tone;
}

Signal Noise(float seconds, int seed) {
    Signal noise(seconds);
    RandomGenerator random(seed);
    for (float& sample : noise.samples) sample = random.Range(-1, 1);
    return noise;
}

Signal Crackle(float seconds, const Curve& rate, int seed) {
    Signal crackle(seconds);
    RandomGenerator random(seed);
    CurveReader clicksPerSecond(rate);
    for (float& sample : crackle.samples) {
        if (random.Chance(clicksPerSecond.Next() / SampleRate)) sample = random.Range(-1, 1);
    }
    return crackle;
}

Signal Ring(float hertz, const std::vector<Partial>& partials) {
    constexpr float AudibleDecays = 7;
    Signal ring;
    for (const auto [ratio, level, decay] : partials) {
        // A partial at or above half the sample rate would fold back as a wrong, lower pitch, so
        // it is left out.
        if (hertz * ratio >= SampleRate / 2.f) continue;
        ring.Mix(Tone(Wave::Sine, decay * AudibleDecays, hertz * ratio) * Strike(decay), 0, level);
    }
    return ring;
}

}  // namespace engine::synth
