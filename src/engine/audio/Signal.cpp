/*
 * Implements the operations on sampled sound: measuring, mixing, filtering, shaping, echo and
 * reverberation. The filters share one loop and differ in which of its outputs they keep, while
 * echoes and reverberation share one feedback delay. The chained operations work on copies and
 * leave their source as it was; Mix is the one that changes its own signal, growing it as needed.
 */
#include "engine/audio/Signal.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/Math.h"

namespace engine::synth {
namespace {

/// Far below hearing. Added inside feedback loops, it keeps them from decaying into slow denormal numbers.
constexpr float NoiseFloor = 1e-15f;
/// A sound has died away once it has fallen to this share, 60 dB down.
constexpr float DiedAway = 0.001f;

// What one step of the filter yields together; a pointer to member tells Filtered which one to
// write out.
struct FilterOutputs {
    float low;
    float band;
    float high;
};

/// A state-variable filter in trapezoidal form, which stays stable however fast its cutoff moves.
Signal Filtered(Signal signal, const Curve& cutoff, float resonance, float FilterOutputs::*output) {
    constexpr float HighestCutoff = 0.45f * SampleRate;
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    float step = 0;
    float scale = 0;
    for (size_t i = 0; i < signal.samples.size(); ++i) {
        // The curve and the tangent are costly, so the coefficients are renewed once per stride of
        // 16 samples and held in between.
        if (i % CurveReader::Stride == 0) {
            // The tangent shoots up towards half the sample rate, so the cutoff is kept within 1
            // Hz and 19845 Hz.
            step =
                std::tan(Pi * std::clamp(cutoff(static_cast<float>(i) / SampleRate), 1.f, HighestCutoff) / SampleRate);
            scale = 1 / (1 + step * (step + damping));
        }
        // The new high output depends on the band and low outputs that are computed from it. Scale
        // solves that loop directly, so the three must be worked out in this order, and from the
        // states the last sample left.
        const float high = (signal.samples[i] + NoiseFloor - (damping + step) * bandState - lowState) * scale;
        const float band = step * high + bandState;
        const float low = step * band + lowState;
        bandState = step * high + band + NoiseFloor;
        lowState = step * band + low;
        // At its centre the raw band output is louder by the resonance; multiplying by the damping
        // brings it back to level.
        signal.samples[i] = FilterOutputs{low, band * damping, high}.*output;
    }
    return signal;
}

/// The repeats of `dry`, each `delay` later, `feedback` quieter and a little duller than the one before.
void AddRepeats(const Signal& dry, float delay, float feedback, Signal& sum) {
    constexpr float Brightness = 0.55f;
    // A ring as long as the delay: 0.25 s takes 11025 slots. It has at least one, since the loop
    // reads a slot even for the shortest delay.
    std::vector<float> line(std::max<size_t>(1, SamplesIn(delay)));
    float dulled = 0;
    for (size_t i = 0, head = 0; i < sum.samples.size(); ++i) {
        // The slot at the head holds what went in one delay ago, so it must be read before it is
        // overwritten below. The smoothing sits inside the loop, so treble is lost again on every
        // round.
        dulled += (line[head] - dulled) * Brightness;
        sum.samples[i] += dulled * feedback;
        line[head] = (i < dry.samples.size() ? dry.samples[i] : 0) + dulled * feedback + NoiseFloor;
        if (++head == line.size()) head = 0;
    }
}

/// An all-pass filter, which smears each click into many without colouring the sound.
void Diffuse(Signal& signal, float delay) {
    constexpr float Smear = 0.6f;
    std::vector<float> line(SamplesIn(delay));
    size_t head = 0;
    for (float& sample : signal.samples) {
        // A single click of 1 comes out as -0.6 at once, 0.64 one delay later, then 0.384, and so
        // on, with its energy unchanged in total.
        const float fed = sample + Smear * line[head];
        sample = line[head] - Smear * fed;
        line[head] = fed;
        if (++head == line.size()) head = 0;
    }
}

}  // namespace

size_t SamplesIn(float seconds) {
    // Rounds to the nearest sample, so a time a hair under a whole sample does not lose one. Times
    // must not be negative, as the count is unsigned.
    return static_cast<size_t>(std::llround(static_cast<double>(seconds) * SampleRate));
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Signal::Loudness() const {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

void Signal::Mix(const Signal& other, float at, float gain) {
    const size_t start = SamplesIn(at);
    // The gap before a late start is filled with silence, and a signal that is already long enough
    // keeps its length.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

Signal Signal::LowPass(const Curve& cutoff, float resonance) const {
    return Filtered(*this, cutoff, resonance, &FilterOutputs::low);
}

Signal Signal::HighPass(const Curve& cutoff, float resonance) const {
    return Filtered(*this, cutoff, resonance, &FilterOutputs::high);
}

Signal Signal::BandPass(const Curve& centre, float resonance) const {
    return Filtered(*this, centre, resonance, &FilterOutputs::band);
}

Signal Signal::Drive(float amount) const {
    Signal driven = *this;
    // The amount is not divided out again, so it also sets the level: with 1, a sample of 1
    // becomes about 0.76.
    for (float& sample : driven.samples) sample = std::tanh(sample * amount);
    return driven;
}

Signal Signal::After(float seconds) const {
    Signal later;
    later.Mix(*this, seconds);
    return later;
}

Signal Signal::Trimmed(float seconds, float fadeIn, float fadeOut) const {
    Signal trimmed = *this;
    const size_t count = SamplesIn(seconds);
    trimmed.samples.resize(count);
    // Limited to the signal's length, so a fade longer than the sound still fits. Where the two
    // fades overlap, both apply.
    const size_t rise = std::min(count, SamplesIn(fadeIn));
    const size_t fall = std::min(count, SamplesIn(fadeOut));
    for (size_t i = 0; i < rise; ++i) trimmed.samples[i] *= static_cast<float>(i) / static_cast<float>(rise);
    for (size_t i = 0; i < fall; ++i)
        trimmed.samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fall);
    return trimmed;
}

Signal Signal::Echoes(float delay, float feedback) const {
    // Long enough for the feedback, multiplied up repeat by repeat, to reach DiedAway: 0.25 s at
    // 0.5 takes about 10 repeats, 2.5 s more. The feedback must lie between 0 and 1, both
    // excluded.
    Signal echoes(Seconds() + delay * std::log(DiedAway) / std::log(feedback));
    AddRepeats(*this, delay, feedback, echoes);
    return echoes;
}

Signal Signal::Reverberation(float seconds, float size) const {
    // No two of these delays share a rhythm, so their repeats blur instead of ringing.
    constexpr float Walls[] = {0.0253f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f};
    constexpr float Diffusers[] = {0.0126f, 0.005f, 0.0017f};
    Signal room(Seconds() + seconds);
    // A longer wall comes round less often, so it gets a lower feedback, and all fade over the
    // same time. For 1 s, the wall of 0.0253 s keeps about 0.84 per round.
    for (const float wall : Walls) AddRepeats(*this, wall * size, std::pow(DiedAway, wall * size / seconds), room);
    for (const float diffuser : Diffusers) Diffuse(room, diffuser * size);
    return room * (1.f / std::size(Walls));
}

Signal operator*(Signal signal, const Curve& gain) {
    CurveReader reader(gain);
    for (float& sample : signal.samples) sample *= reader.Next();
    return signal;
}

Signal operator*(Signal a, const Signal& b) {
    for (size_t i = 0; i < a.samples.size(); ++i) a.samples[i] *= i < b.samples.size() ? b.samples[i] : 0;
    return a;
}

Signal operator+(Signal a, const Signal& b) {
    a.Mix(b);
    return a;
}

}  // namespace engine::synth
